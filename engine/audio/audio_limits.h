#pragma once
// What a sound file may declare before we believe it. Headers are checked against these before
// anything is allocated for them, so a damaged or hostile file is refused with a reason instead of
// asking for gigabytes. The mixer plays the first two channels; up to 8 (7.1) are accepted so
// surround recordings still load.
#include <cstdint>
#include <string>

namespace engine::audio_limits {

inline constexpr int kMaxChannels = 8;
inline constexpr int kMinRate = 8000;
inline constexpr int kMaxRate = 192000;
inline constexpr double kMaxSeconds = 30 * 60;

// Empty when the layout is within the limits, else the reason ("sample rate 2147483648 Hz is outside 8000–192000").
std::string CheckLayout(int64_t channels, int64_t rate);
// Empty when `frames` at `rate` is no longer than kMaxSeconds.
std::string CheckLength(int64_t frames, int64_t rate);

}  // namespace engine::audio_limits
