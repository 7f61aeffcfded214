#pragma once
// The offline speech backend: espeak-ng, speaking into memory (never to a sound device of its own).
// The library is initialised on the first call, from the speech service's worker thread; its state
// is process-wide, so one instance at a time.
//
//   service.Use(std::make_unique<engine::EspeakSpeechSynthesizer>());
#include "engine/speech/speech_synthesizer.h"

namespace engine {

class EspeakSpeechSynthesizer : public SpeechSynthesizer {
 public:
  static constexpr int kWordsPerMinute = 150;  // a little slower than the library's default, for children

  ~EspeakSpeechSynthesizer() override;
  bool HasVoices() override;
  bool Synthesize(const std::string& text, const std::string& voice, const std::atomic<bool>& cancel,
                  SpeechAudio* out, std::string* error) override;

 private:
  bool Initialise();

  bool tried_ = false;
  int frequency_ = 0;  // 0: the library or its voice data is missing
};

}  // namespace engine
