#pragma once
// Line segments drawn in the 3D world for finding faults: kept for `duration` seconds of game time
// (0: the current frame only), and only in a development build — elsewhere Add keeps nothing, so
// calls can stay in shipped code. The renderer draws them with every camera.
//
//   Runtime::Current().GetService<DebugLines>().Add(from, to, Color{1, 0, 0, 1}, 2.0f);
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace engine {

class DebugLines : public Service {
 public:
  struct Line {
    Vec3 start, end;
    Color color;
    double until;  // game time after which the line goes at the end of a frame
  };

  void Add(const Vec3& start, const Vec3& end, const Color& color, float duration);
  const std::vector<Line>& lines() const { return lines_; }

  // Drops the lines whose time is over, after the frame that drew them.
  void OnFrameEnd() override;

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
