#pragma once
// The software mixer: sums every playing voice into interleaved stereo float frames, resampling
// each clip linearly to the output rate, and moves voice positions on. A device either pulls
// mixed frames (Mix, on its audio thread) or moves positions without sound (Advance, the silent
// device), which still decodes what streamed clips pass over so damage shows in headless runs too.
// Damage met while decoding waits in TakeProblems for the main thread.
//
//   auto voice = std::make_shared<Voice>();
//   mixer.Add(voice);
//   { std::lock_guard lock(mixer.mutex()); voice->SetClip(clip->data()); voice->Play(); }
//   mixer.Advance(1.0 / 60);          // or, on the device thread: mixer.Mix(out, 1024, 48000);
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

class Mixer {
 public:
  // Held while touching any voice; the device thread holds it while mixing.
  std::mutex& mutex() { return mutex_; }

  void Add(std::shared_ptr<Voice> v);
  void Remove(const std::shared_ptr<Voice>& v);

  // Writes `frames` stereo frames at `rate` frames per second into `out` (2 × frames floats).
  void Mix(float* out, int frames, int rate);
  // Moves every playing voice on by `seconds` without producing sound.
  void Advance(double seconds);

  // The listener's global pause (nothing advances or sounds) and master volume; these lock by themselves.
  void SetPaused(bool p);
  bool paused();
  void SetVolume(float v);
  float volume();

  size_t voiceCount();

  // Damage found while decoding since the last call: the clip and the reason.
  using Problem = std::pair<std::shared_ptr<const ClipData>, std::string>;
  std::vector<Problem> TakeProblems();

 private:
  void MixVoice(Voice& v, float* out, int frames, int rate);
  void DropEndedOneShots();
  void DecodeAhead(Voice& v, double frames);
  void CollectProblem(Voice& v);

  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<Problem> problems_;
  bool paused_ = false;
  float volume_ = 1;
};

}  // namespace engine
