#include "engine/audio/clip_cursor.h"

#include <cstdio>
#include <utility>

#include "engine/audio/vorbis_stream.h"

namespace engine {

namespace {

std::string Seconds(int64_t frame, int rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", rate > 0 ? double(frame) / rate : 0.0);
  return text;
}

}  // namespace

ClipCursor::ClipCursor(std::shared_ptr<const ClipData> clip) : clip_(std::move(clip)) {}

ClipCursor::~ClipCursor() = default;

void ClipCursor::Frame(int64_t i, float* left, float* right) {
  *left = *right = 0;
  const ClipData& c = *clip_;
  if (i < 0 || i >= c.frames || c.channels <= 0) return;
  const float* f = nullptr;
  if (!c.streamed()) {
    f = c.pcm.data() + i * c.channels;
  } else {
    if ((i < chunkStart_ || i >= chunkStart_ + chunkFrames_) && !Fill(i)) return;
    f = chunk_.data() + (i - chunkStart_) * c.channels;
  }
  *left = f[0];
  *right = c.channels > 1 ? f[1] : f[0];
}

void ClipCursor::Sample(double position, bool loop, float* left, float* right) {
  const int64_t frames = clip_->frames;
  const int64_t i = int64_t(position);
  auto next = [&](int64_t k) { return k + 1 < frames ? k + 1 : (loop ? 0 : k); };
  if (i != pairIndex_) {
    if (i == pairIndex_ + 1 && next(pairIndex_) == i) {
      pair_[0] = pair_[2];
      pair_[1] = pair_[3];
    } else {
      Frame(i, &pair_[0], &pair_[1]);
    }
    Frame(next(i), &pair_[2], &pair_[3]);
    pairIndex_ = i;
  }
  const float t = float(position - double(i));
  *left = pair_[0] + (pair_[2] - pair_[0]) * t;
  *right = pair_[1] + (pair_[3] - pair_[1]) * t;
}

void ClipCursor::DecodeThrough(int64_t from, int64_t to) {
  if (!clip_->streamed()) return;
  if (to > clip_->frames) to = clip_->frames;
  for (int64_t k = from < 0 ? 0 : from; k < to;) {
    if (k >= chunkStart_ && k < chunkStart_ + chunkFrames_)
      k = chunkStart_ + chunkFrames_;
    else if (!Fill(k))
      return;
  }
}

std::string ClipCursor::TakeProblem() { return std::exchange(problem_, {}); }

bool ClipCursor::OpenDecoder() {
  if (decoder_) return true;
  if (decoderFailed_) return false;
  std::string error;
  decoder_ = VorbisStream::Open(clip_->ogg, &error);
  decoderNext_ = 0;
  if (!decoder_) {
    decoderFailed_ = true;
    problem_ = error;
  }
  return decoder_ != nullptr;
}

void ClipCursor::StopAt(int64_t frame, const std::string& why) {
  if (frame < decodeEnd_) decodeEnd_ = frame;
  decoder_.reset();
  problem_ = "damaged after " + Seconds(frame, clip_->frequency) + " (" + why + "); silent from there on";
}

bool ClipCursor::Fill(int64_t i) {
  if (i >= decodeEnd_ || !OpenDecoder()) return false;
  const int ch = clip_->channels;
  if (i != decoderNext_ && !decoder_->Seek(i)) {
    StopAt(i, "cannot seek there");
    return false;
  }
  chunk_.resize(size_t(kChunkFrames) * size_t(ch));
  std::string damage;
  int got = decoder_->Read(chunk_.data(), kChunkFrames, &damage);
  chunkStart_ = i;
  chunkFrames_ = got > 0 ? got : 0;
  decoderNext_ = i + chunkFrames_;
  if (!damage.empty())
    StopAt(decoderNext_, damage);
  else if (got <= 0)
    StopAt(i, "the stream ends before its stated length");
  return chunkFrames_ > 0;
}

}  // namespace engine
