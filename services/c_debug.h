#pragma once
// Debug lines of the scene components outside the framework (music, quests, camera). They reach the
// platform log only in a development build and cost nothing in a release build; they are never
// captured into the console store.
//
//   CDebug::Log("track started: " + name, this);
//   CDebug::DrawLine(from, to, engine::Color{1, 0, 0, 1});
#include <string_view>

#include "engine/core/math.h"

namespace engine { class Object; }

class CDebug {
 public:
  // `context` is the object the line is about (may be null); the line's text is the message alone.
  static void Log(std::string_view message, const engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);
  // A line drawn in the 3D world by every camera for `duration` seconds of game time (0: this frame);
  // kept only in a development build (engine/core/debug_lines.h). DrawRay's line ends at start + dir.
  static void DrawLine(const engine::Vec3& start, const engine::Vec3& end,
                       const engine::Color& color = engine::Color::White(), float duration = 0);
  static void DrawRay(const engine::Vec3& start, const engine::Vec3& dir,
                      const engine::Color& color = engine::Color::White(), float duration = 0);
};
