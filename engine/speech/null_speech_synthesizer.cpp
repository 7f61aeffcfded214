/*
 * Records each request, optionally waits at a gate, then writes a 440 Hz sine at half amplitude.
 * One mutex guards the records and the gate, so another thread can read the records or open the
 * gate while a synthesis is held.
 */
#include "engine/speech/null_speech_synthesizer.h"

#include <cmath>

namespace engine {

bool NullSpeechSynthesizer::Synthesize(const std::string& text, const std::string& voice,
                                       const std::atomic<bool>& cancel, SpeechAudio* out, std::string* error) {
  std::unique_lock<std::mutex> lock(mutex_);
  texts_.push_back(voice + ": " + text);
  thread_ = std::this_thread::get_id();
  // Waiting releases the mutex, so Open can get in. Setting cancel does not end the wait: call
  // Open before joining this thread. The gate then stays open for later texts.
  if (holdUntilOpened) opened_.wait(lock, [&] { return open_; });
  // Counts cancelled syntheses too.
  ++finished_;
  if (cancel) {
    *error = "cancelled";
    return false;
  }
  const int n = int(seconds * kFrequency);
  out->frequency = kFrequency;
  out->samples.resize(size_t(n));
  for (int i = 0; i < n; ++i) out->samples[size_t(i)] = 0.5f * std::sin(float(i) * 2.0f * 3.14159265f * 440 / kFrequency);
  return true;
}

void NullSpeechSynthesizer::Open() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = true;
  opened_.notify_all();
}

std::vector<std::string> NullSpeechSynthesizer::texts() {
  std::lock_guard<std::mutex> lock(mutex_);
  return texts_;
}

std::thread::id NullSpeechSynthesizer::lastThread() {
  std::lock_guard<std::mutex> lock(mutex_);
  return thread_;
}

int NullSpeechSynthesizer::finished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

}  // namespace engine
