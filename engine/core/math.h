#pragma once
// Vector, quaternion and colour types shared by the whole engine.
// Coordinates: +x right, +y up, +z forward. Euler angles are in degrees and apply
// z first, then x, then y (q = qy * qx * qz), so "yaw" is y, "pitch" is x, "roll" is z.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Quaternion from Euler angles in degrees (z, then x, then y).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), such that QuatFromEuler gives the same rotation.
Vec3 EulerFromQuat(const Quat& q);
// Rotation by `degrees` about `axis` (normalized here).
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation that turns +z to `forward` keeping +y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

}  // namespace engine
