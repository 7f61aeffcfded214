#include "services/c_debug.h"

#include "engine/core/log.h"

void CDebug::Log(std::string_view message, const engine::Object*) {
  if (engine::Debug::isDebugBuild()) engine::Debug::Log(message);
}

void CDebug::LogWarning(std::string_view message, const engine::Object*) {
  if (engine::Debug::isDebugBuild()) engine::Debug::LogWarning(message);
}

void CDebug::LogError(std::string_view message, const engine::Object*) {
  if (engine::Debug::isDebugBuild()) engine::Debug::LogError(message);
}

// The renderer has no debug-line pass yet, so lines are accepted and dropped in every build.
void CDebug::DrawLine(const engine::Vec3&, const engine::Vec3&, const engine::Color&, float) {}

void CDebug::DrawRay(const engine::Vec3&, const engine::Vec3&, const engine::Color&, float) {}
