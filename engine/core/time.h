#pragma once
// Frame time of the current runtime. Scaled values follow timeScale; unscaled ones do not.
//
//   transform()->Rotate({0, speed * Time::deltaTime(), 0});
//   Time::set_timeScale(0);    // stops scaled time, WaitForSeconds and FixedUpdate
namespace engine {

struct TimeState {
  double deltaTime = 0;            // scaled, this frame
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double time = 0;                 // scaled seconds since start-up, at the start of this frame
  double unscaledTime = 0;
  double realtimeSinceStartup = 0; // unscaled seconds, including the current frame
  double levelLoadTime = 0;        // `time` when the last scene finished loading
  double fixedAccumulator = 0;
  double fixedTime = 0;
  long frameCount = 0;
  bool inFixedStep = false;
};

struct Time {
  static float deltaTime();          // the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float timeScale();
  static void set_timeScale(float s);
  static float fixedDeltaTime();
  static void set_fixedDeltaTime(float s);
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float timeSinceLevelLoad();
  static long frameCount();
};

}  // namespace engine
