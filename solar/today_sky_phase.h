#pragma once
// Puts a planet where it really is today when the "planets where they really are today" setting is on: at
// start it turns its object's offset from the centre it orbits (its local position), at the same distance
// in the orbit's x–z plane, to the planet's mean longitude for the current date. When the setting is off the scene's own phase stays.
// The date comes from a clock that tests replace.
//
//   phase->bodyId = "mars";                                  // set by the scene generator
//   TodaySkyPhase::clock = [] { return std::time_t{1700000000}; };   // tests: a fixed date
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/component.h"

class TodaySkyPhase : public engine::Component {
 public:
  TodaySkyPhase() { wantsUpdate = false; }

  std::string bodyId;                       // row id of the facts table ("mars")

  inline static std::function<std::time_t()> clock = [] { return std::time(nullptr); };

  void Start() override;
};
