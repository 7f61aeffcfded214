#include "engine/core/debug_lines.h"

#include <algorithm>

namespace engine {

void DebugLines::Add(const Vec3& start, const Vec3& end, const Color& color, float duration) {
  if (!Debug::isDebugBuild()) return;
  lines_.push_back({start, end, color, double(Time::time()) + double(std::max(0.0f, duration))});
}

void DebugLines::OnFrameEnd() {
  double now = double(Time::time());
  std::erase_if(lines_, [now](const Line& l) { return now >= l.until; });
}

}  // namespace engine
