#pragma once
// The samples behind an AudioClip, shared read-only between the clip and the voices that play it
// (the mixer may still be reading them on the audio thread after the clip itself is gone).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ClipData {
  int channels = 0;
  int frequency = 0;       // frames per second
  int64_t frames = 0;      // frames per channel
  std::vector<float> pcm;  // interleaved, when the clip is decoded in memory
  std::string ogg;         // the compressed Ogg Vorbis bytes, when the clip is decoded while it plays
  std::string source;      // the file it came from, for warnings about damage found while playing
  // Set by the first report of damage found while playing, so a clip warns once however many voices play it.
  mutable std::atomic<bool> damageReported{false};

  bool streamed() const { return pcm.empty() && !ogg.empty(); }
  double length() const { return frequency > 0 ? double(frames) / frequency : 0.0; }
};

}  // namespace engine
