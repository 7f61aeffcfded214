#include "engine/audio/mixer.h"

#include <algorithm>

namespace engine {

void Mixer::Add(std::shared_ptr<Voice> v) {
  std::lock_guard lock(mutex_);
  voices_.push_back(std::move(v));
}

void Mixer::Remove(const std::shared_ptr<Voice>& v) {
  std::lock_guard lock(mutex_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), v), voices_.end());
}

void Mixer::Mix(float* out, int frames, int rate) {
  std::fill(out, out + 2 * size_t(std::max(frames, 0)), 0.0f);
  std::lock_guard lock(mutex_);
  if (paused_ || frames <= 0 || rate <= 0) return;
  for (auto& v : voices_)
    if (v->playing()) MixVoice(*v, out, frames, rate);
  DropEndedOneShots();
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i] * volume_, -1.0f, 1.0f);
}

namespace {

void EnsureCursor(Voice& v) {
  if (!v.cursor || v.cursor->clip() != v.clip) v.cursor = std::make_unique<ClipCursor>(v.clip);
}

}  // namespace

void Mixer::MixVoice(Voice& v, float* out, int frames, int rate) {
  const ClipData& clip = *v.clip;
  EnsureCursor(v);
  const double step = double(clip.frequency) / rate;
  const float g = std::clamp(v.volume, 0.0f, 1.0f) * v.gain;
  for (int n = 0; n < frames && v.playing(); ++n) {
    float l, r;
    v.cursor->Sample(v.position, v.loop, &l, &r);
    out[2 * n] += g * l;
    out[2 * n + 1] += g * r;
    v.AdvanceBy(step);
  }
  CollectProblem(v);
}

void Mixer::DecodeAhead(Voice& v, double frames) {
  if (!v.clip->streamed()) return;
  EnsureCursor(v);
  const int64_t from = int64_t(v.position), to = int64_t(v.position + frames) + 1;
  v.cursor->DecodeThrough(from, to);
  if (to > v.clip->frames && v.loop) v.cursor->DecodeThrough(0, to - v.clip->frames);
  CollectProblem(v);
}

void Mixer::CollectProblem(Voice& v) {
  if (std::string why = v.cursor->TakeProblem(); !why.empty()) problems_.emplace_back(v.clip, std::move(why));
}

std::vector<Mixer::Problem> Mixer::TakeProblems() {
  std::lock_guard lock(mutex_);
  return std::exchange(problems_, {});
}

void Mixer::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  if (paused_ || seconds <= 0) return;
  for (auto& v : voices_) {
    if (!v->playing()) continue;
    const double frames = seconds * v->clip->frequency;
    DecodeAhead(*v, frames);
    v->AdvanceBy(frames);
  }
  DropEndedOneShots();
}

void Mixer::DropEndedOneShots() {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const std::shared_ptr<Voice>& v) { return v->oneShot && !v->playing(); }),
                voices_.end());
}

void Mixer::SetPaused(bool p) {
  std::lock_guard lock(mutex_);
  paused_ = p;
}

bool Mixer::paused() {
  std::lock_guard lock(mutex_);
  return paused_;
}

void Mixer::SetVolume(float v) {
  std::lock_guard lock(mutex_);
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

float Mixer::volume() {
  std::lock_guard lock(mutex_);
  return volume_;
}

size_t Mixer::voiceCount() {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

}  // namespace engine
