#include "engine/audio/clip_cursor.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

ClipCursor::ClipCursor(std::shared_ptr<const ClipData> clip) : clip_(std::move(clip)) {}

ClipCursor::~ClipCursor() {
  if (decoder_) stb_vorbis_close(decoder_);
}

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

bool ClipCursor::OpenDecoder() {
  if (decoder_) return true;
  if (decoderFailed_) return false;
  int err = 0;
  decoder_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip_->ogg.data()), int(clip_->ogg.size()),
                                    &err, nullptr);
  decoderFailed_ = decoder_ == nullptr;
  decoderNext_ = 0;
  return decoder_ != nullptr;
}

bool ClipCursor::Fill(int64_t i) {
  if (!OpenDecoder()) return false;
  const int ch = clip_->channels;
  if (i != decoderNext_) {
    if (!stb_vorbis_seek(decoder_, unsigned(i))) return false;
    decoderNext_ = i;
  }
  chunk_.resize(size_t(kChunkFrames) * size_t(ch));
  int got = stb_vorbis_get_samples_float_interleaved(decoder_, ch, chunk_.data(), kChunkFrames * ch);
  chunkStart_ = i;
  chunkFrames_ = got > 0 ? got : 0;
  decoderNext_ = i + chunkFrames_;
  return chunkFrames_ > 0;
}

}  // namespace engine
