#include "engine/audio/audio_limits.h"

namespace engine::audio_limits {

std::string CheckLayout(int64_t channels, int64_t rate) {
  if (channels < 1 || channels > kMaxChannels)
    return std::to_string(channels) + " channels (1 to " + std::to_string(kMaxChannels) + " are accepted)";
  if (rate < kMinRate || rate > kMaxRate)
    return "sample rate " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinRate) + "-" +
           std::to_string(kMaxRate) + " Hz";
  return {};
}

std::string CheckLength(int64_t frames, int64_t rate) {
  if (frames < 0) return "a negative length";
  if (rate > 0 && double(frames) / double(rate) > kMaxSeconds)
    return "a length of " + std::to_string(frames / rate) + " s (at most " + std::to_string(int(kMaxSeconds)) +
           " s are accepted)";
  return {};
}

}  // namespace engine::audio_limits
