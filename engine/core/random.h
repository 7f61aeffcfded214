#pragma once
// The runtime's one source of random numbers. Every random choice of the application (orbit phases,
// shuffles, track picks) draws from it, so a run started with a fixed seed (`--seed N`, or
// Random::InitState in a test) repeats exactly. Unseeded, it starts from the system's entropy.
//
//   engine::Random::InitState(42);                     // tests: fixed sequence
//   float phase = engine::Random::Range(0.0f, 360.0f);   // inclusive of both ends
//   int pick = engine::Random::Range(0, int(list.size()));  // [0, size): max excluded
//   std::shuffle(v.begin(), v.end(), engine::Random::Engine());
#include <cstdint>
#include <random>

#include "engine/core/runtime.h"

namespace engine {

class RandomSource : public Service {
 public:
  RandomSource() : engine_(std::random_device{}()) {}
  void Seed(uint64_t seed) {
    engine_.seed(seed);
    seeded_ = true;
  }
  bool seeded() const { return seeded_; }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
  bool seeded_ = false;
};

struct Random {
  static RandomSource& Source() { return Runtime::Current().GetService<RandomSource>(); }
  static void InitState(uint64_t seed) { Source().Seed(seed); }
  static std::mt19937_64& Engine() { return Source().engine(); }
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // An int in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A float in [0, 1].
  static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
