#pragma once
// Counts application launches in the stored integer "SessionCount": the first counter created in a
// run adds one and saves at once; any later one (the scene holding it loaded again) removes itself.
// Place one on its own object in the first scene of the build.
#include "engine/core/component.h"

namespace Analytics {

class SessionDataCounter : public engine::Component {
 public:
  static constexpr const char* SESSION_COUNT_KEY = "SessionCount";

  static int NumberOfLaunches();

  SessionDataCounter() { wantsUpdate = false; }
  void Awake() override;

  static void ResetForTests() { countedThisRun = false; }

 private:
  inline static bool countedThisRun = false;
};

}  // namespace Analytics
