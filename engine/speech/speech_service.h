#pragma once
// Reads texts aloud without holding up a frame: a worker thread asks the backend for voices, then
// synthesizes each queued text into a mono clip the frame picks up when it is done. Without a backend
// chosen there are no voices. The first time the frame learns there are none it logs one info line.
//
//   auto& speech = rt.GetService<engine::SpeechService>();
//   speech.Use(std::make_unique<engine::EspeakSpeechSynthesizer>());   // the application does it at start
//   if (speech.voices() == engine::SpeechVoices::Available) ...
//   engine::SpeechTicket t = speech.Speak("Earth is the third planet.", "en");
//   std::shared_ptr<engine::AudioClip> clip;
//   if (speech.Take(t, &clip) == engine::SpeechState::Ready) source->clip = clip;
//   speech.Cancel(t);                          // the text is no longer wanted: dropped or cut short
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"
#include "engine/speech/speech_synthesizer.h"

namespace engine {

enum class SpeechVoices { Unknown, Available, None };
enum class SpeechState { Pending, Ready, Failed, Unknown };
using SpeechTicket = std::uint64_t;

class SpeechService : public Service {
 public:
  SpeechService() = default;
  ~SpeechService() override;
  SpeechService(const SpeechService&) = delete;
  SpeechService& operator=(const SpeechService&) = delete;

  // Replaces the backend (ending the previous worker and forgetting its texts) and starts a worker.
  void Use(std::unique_ptr<SpeechSynthesizer> synthesizer);
  // Unknown until the worker has asked the backend.
  SpeechVoices voices();

  SpeechTicket Speak(const std::string& text, const std::string& voice);
  // Ready hands over the clip (once); Failed has logged a warning; Unknown: no such ticket (taken, cancelled).
  SpeechState Take(SpeechTicket ticket, std::shared_ptr<AudioClip>* clip);
  void Cancel(SpeechTicket ticket);

 private:
  struct Job {
    SpeechTicket ticket = 0;
    std::string text, voice;
  };
  struct Result {
    SpeechState state = SpeechState::Pending;
    SpeechAudio audio;
    std::string error;
  };

  void Stop();
  void Work();
  void Run(const Job& job);

  std::unique_ptr<SpeechSynthesizer> synthesizer_;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::map<SpeechTicket, Result> results_;  // every ticket not yet taken or cancelled
  SpeechTicket running_ = 0;                // the ticket the worker synthesizes now
  std::atomic<bool> cancelRunning_{false};
  bool stopping_ = false;
  SpeechVoices voices_ = SpeechVoices::Unknown;
  SpeechTicket next_ = 1;
  bool toldNoVoices_ = false;
};

}  // namespace engine
