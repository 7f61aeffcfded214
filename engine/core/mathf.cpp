#include "engine/core/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0;
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length <= 0) return 0;
  float r = t - std::floor(t / length) * length;
  return std::clamp(r, 0.0f, length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistanceDelta || len == 0) return target;
  return current + d / len * maxDistanceDelta;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  float len = glm::length(v);
  if (len <= maxLength || len == 0) return v;
  return v * (maxLength / len);
}

float SmoothDamp(float current, float target, float* velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (deltaTime <= 0) return current;
  // A critically damped spring, integrated with the usual rational approximation of exp(-x).
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  float goal = current - change;
  float temp = (*velocity + omega * change) * deltaTime;
  *velocity = (*velocity - omega * temp) * decay;
  float out = goal + (change + temp) * decay;
  // Never overshoot the real target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    *velocity = (out - target) / deltaTime;
  }
  return out;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3* velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  Vec3 out;
  for (int i = 0; i < 3; ++i) out[i] = SmoothDamp(current[i], target[i], &(*velocity)[i], smoothTime, deltaTime, maxSpeed);
  return out;
}

}  // namespace engine
