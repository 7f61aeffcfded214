/*
 * Passes texts from the frame to one worker thread and brings their audio back, keyed by ticket.
 * Speak adds a pending result and a job, Work takes jobs in order, Run synthesizes and stores the
 * outcome, and Take removes it. The mutex guards the queue, the results and the running ticket;
 * cancelRunning_ is atomic because the backend reads it without the lock.
 */
#include "engine/speech/speech_service.h"

#include "engine/core/log.h"

namespace engine {

SpeechService::~SpeechService() { Stop(); }

void SpeechService::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Work clears this flag only after seeing stopping_ false under the same lock, so this request
    // cannot be overwritten.
    cancelRunning_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // The worker uses the backend without the lock, so it must be joined before the backend is
  // destroyed.
  synthesizer_.reset();
  results_.clear();
}

void SpeechService::Use(std::unique_ptr<SpeechSynthesizer> synthesizer) {
  Stop();
  std::lock_guard<std::mutex> lock(mutex_);
  // A new worker would return at once if the flag from Stop were still set.
  stopping_ = false;
  cancelRunning_ = false;
  voices_ = SpeechVoices::Unknown;
  toldNoVoices_ = false;
  synthesizer_ = std::move(synthesizer);
  if (synthesizer_) worker_ = std::thread(&SpeechService::Work, this);
}

SpeechVoices SpeechService::voices() {
  SpeechVoices now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now = synthesizer_ ? voices_ : SpeechVoices::None;
  }
  if (now == SpeechVoices::None && !toldNoVoices_) {
    toldNoVoices_ = true;
    Debug::Log("Speech: no voices are installed, so texts are not read aloud");
  }
  return now;
}

SpeechTicket SpeechService::Speak(const std::string& text, const std::string& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  const SpeechTicket ticket = next_++;
  if (!synthesizer_) {
    results_[ticket].state = SpeechState::Failed;
    results_[ticket].error = "no speech backend";
    return ticket;
  }
  // Creates a Pending entry. Without it Take would answer Unknown and Run would drop the audio as
  // cancelled.
  results_[ticket];
  queue_.push_back(Job{ticket, text, voice});
  wake_.notify_all();
  return ticket;
}

SpeechState SpeechService::Take(SpeechTicket ticket, std::shared_ptr<AudioClip>* clip) {
  Result done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = results_.find(ticket);
    if (it == results_.end()) return SpeechState::Unknown;
    if (it->second.state == SpeechState::Pending) return SpeechState::Pending;
    // Moved out under the lock, so building the clip and logging do not hold up the worker.
    done = std::move(it->second);
    results_.erase(it);
  }
  if (done.state == SpeechState::Failed) {
    Debug::LogWarning("Speech: text " + std::to_string(ticket) + " was not read aloud: " + done.error);
    return SpeechState::Failed;
  }
  *clip = AudioClip::Create("speech " + std::to_string(ticket), std::move(done.audio.samples), 1,
                            done.audio.frequency);
  return SpeechState::Ready;
}

// Works at whatever stage the ticket is: a queued job is removed, a finished result is dropped,
// and a running synthesis is signalled to stop, its outcome discarded by Run because the entry is
// gone.
void SpeechService::Cancel(SpeechTicket ticket) {
  std::lock_guard<std::mutex> lock(mutex_);
  results_.erase(ticket);
  std::erase_if(queue_, [&](const Job& job) { return job.ticket == ticket; });
  if (running_ == ticket) cancelRunning_ = true;
}

void SpeechService::Work() {
  const bool has = synthesizer_->HasVoices();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_ = has ? SpeechVoices::Available : SpeechVoices::None;
  }
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      running_ = job.ticket;
      // Reset together with running_ under the lock, so a cancel meant for the previous text
      // cannot stop this one.
      cancelRunning_ = false;
    }
    Run(job);
  }
}

// Synthesizes outside the lock, so the frame can queue, take and cancel meanwhile.
void SpeechService::Run(const Job& job) {
  Result result;
  const bool ok = synthesizer_->Synthesize(job.text, job.voice, cancelRunning_, &result.audio, &result.error);
  result.state = ok && !result.audio.samples.empty() && result.audio.frequency > 0 ? SpeechState::Ready
                                                                                    : SpeechState::Failed;
  if (ok && result.state == SpeechState::Failed) result.error = "the backend gave no samples";
  std::lock_guard<std::mutex> lock(mutex_);
  running_ = 0;
  auto it = results_.find(job.ticket);
  if (it != results_.end()) it->second = std::move(result);  // else cancelled meanwhile
}

}  // namespace engine
