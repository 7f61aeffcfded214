#pragma once
// A text-to-speech backend: turns a text into mono PCM in a named voice. The speech service calls
// every method on its one worker thread, never on the frame's, so a backend may block and need not be
// thread-safe.
//
//   SpeechAudio audio;
//   std::string error;
//   if (synth.HasVoices() && synth.Synthesize("Hello", "en", cancel, &audio, &error)) ... audio.samples
#include <atomic>
#include <string>
#include <vector>

namespace engine {

struct SpeechAudio {
  std::vector<float> samples;  // mono, -1..1
  int frequency = 0;
};

class SpeechSynthesizer {
 public:
  virtual ~SpeechSynthesizer() = default;
  // Whether any voice can be spoken; the service asks once, before the first text.
  virtual bool HasVoices() = 0;
  // False with *error set when the text cannot be spoken; stops early (returning false) once `cancel` is set.
  virtual bool Synthesize(const std::string& text, const std::string& voice, const std::atomic<bool>& cancel,
                          SpeechAudio* out, std::string* error) = 0;
};

}  // namespace engine
