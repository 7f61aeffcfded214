#include "services/c_debug.h"

#include "engine/core/debug_lines.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

void CDebug::Log(std::string_view message, const engine::Object*) {
  if (engine::Debug::isDebugBuild()) engine::Debug::Log(message);
}

void CDebug::LogWarning(std::string_view message, const engine::Object*) {
  if (engine::Debug::isDebugBuild()) engine::Debug::LogWarning(message);
}

void CDebug::LogError(std::string_view message, const engine::Object*) {
  if (engine::Debug::isDebugBuild()) engine::Debug::LogError(message);
}

// Outside a development build nothing is kept, and no runtime means nobody would draw it.
void CDebug::DrawLine(const engine::Vec3& start, const engine::Vec3& end, const engine::Color& color, float duration) {
  engine::Runtime* rt = engine::Runtime::TryCurrent();
  if (!rt || !engine::Debug::isDebugBuild()) return;
  rt->GetService<engine::DebugLines>().Add(start, end, color, duration);
}

void CDebug::DrawRay(const engine::Vec3& start, const engine::Vec3& dir, const engine::Color& color, float duration) {
  DrawLine(start, start + dir, color, duration);
}
