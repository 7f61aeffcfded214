#include "engine/core/math.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quat QuatFromEuler(const Vec3& d) {
  Vec3 r = glm::radians(d);
  Quat qx = glm::angleAxis(r.x, kRight);
  Quat qy = glm::angleAxis(r.y, kUp);
  Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

static float Wrap360(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0;
  return w;
}

Vec3 EulerFromQuat(const Quat& qin) {
  // Rotation matrix of qy*qx*qz; read x from m[2][1] (row 1, column 2 in math notation).
  Quat q = glm::normalize(qin);
  glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold roll into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  float len = glm::length(axis);
  if (len < 1e-12f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  float len = glm::length(forward);
  if (len < 1e-12f) return Quat(1, 0, 0, 0);
  Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
