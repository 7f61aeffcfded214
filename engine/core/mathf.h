#pragma once
// Scalar and vector helpers for per-frame motion: interpolation, easing toward a goal, clamping and
// wrapping. Angles are in degrees. Factors of the Lerp family are clamped to 0..1, so a damping
// factor × frame time that overshoots on a long frame lands on the goal instead of passing it.
//
//   y = Lerp(y, wanted, HeightDamping * Time::deltaTime());
//   yaw = LerpAngle(yaw, targetYaw, RotationDamping * Time::deltaTime());   // the shorter way round
//   x = SmoothDamp(x, goal, &velocity, 0.3f, Time::deltaTime());            // critically damped
#include <limits>

#include "engine/core/math.h"

namespace engine {

float Clamp01(float t);
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
// t unclamped: extrapolates beyond a and b.
float LerpUnclamped(float a, float b, float t);
// 0..1 position of `value` between a and b (clamped); 0 when a == b.
float InverseLerp(float a, float b, float value);
// t wrapped into [0, length): Repeat(370, 360) == 10, Repeat(-10, 360) == 350.
float Repeat(float t, float length);
// The shortest signed difference from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp between angles along the shorter way round.
float LerpAngle(float a, float b, float t);
// Moves `current` toward `target` by at most `maxDelta` (never past it).
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
// `v` shortened to at most `maxLength` (unchanged when shorter).
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
// Critically damped spring toward `target`, reaching it in about `smoothTime` seconds; `velocity` is
// the caller's state between calls. maxSpeed limits the speed; deltaTime <= 0 returns `current`.
float SmoothDamp(float current, float target, float* velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3* velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
