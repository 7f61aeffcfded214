#include "engine/audio/voice.h"

#include <cmath>

namespace engine {

void Voice::SetClip(std::shared_ptr<const ClipData> c) {
  if (c == clip) return;
  clip = std::move(c);
  Stop();
}

void Voice::Seek(double frame) {
  if (!clip || !std::isfinite(frame)) return;
  const double end = double(clip->frames);
  if (frame < 0) frame = 0;
  if (frame >= end) frame = (loop && end > 0) ? std::fmod(frame, end) : end;
  position = frame;
}

void Voice::AdvanceBy(double frames) {
  if (state != State::Playing || !clip) return;
  position += frames;
  WrapOrEnd();
}

void Voice::WrapOrEnd() {
  const double end = double(clip->frames);
  if (position < end) return;
  if (loop && end > 0)
    position = std::fmod(position, end);
  else
    Stop();
}

}  // namespace engine
