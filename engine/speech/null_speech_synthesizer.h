#pragma once
// A speech backend for tests: a short tone per text instead of speech, with voices or without, and an
// optional gate that holds each synthesis until the test opens it (to see the frame go on meanwhile).
//
//   auto synth = std::make_unique<engine::NullSpeechSynthesizer>();
//   synth->holdUntilOpened = true;
//   auto* raw = synth.get();
//   service.Use(std::move(synth));
//   ...; raw->Open();                    // the held synthesis finishes
//   raw->texts();                        // every text asked for, with its voice: "en: Hello"
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/speech/speech_synthesizer.h"

namespace engine {

class NullSpeechSynthesizer : public SpeechSynthesizer {
 public:
  bool hasVoices = true;
  bool holdUntilOpened = false;
  float seconds = 1.0f;  // length of the tone
  static constexpr int kFrequency = 16000;

  bool HasVoices() override { return hasVoices; }
  bool Synthesize(const std::string& text, const std::string& voice, const std::atomic<bool>& cancel,
                  SpeechAudio* out, std::string* error) override;

  void Open();
  std::vector<std::string> texts();
  std::thread::id lastThread();  // the thread of the latest synthesis
  int finished();                // syntheses that returned

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  std::vector<std::string> texts_;
  std::thread::id thread_;
  int finished_ = 0;
};

}  // namespace engine
