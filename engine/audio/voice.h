#pragma once
// One sound being played by the mixer: a clip, where it stands, how loud, whether it loops.
// Every field and method is guarded by the mixer's mutex (see Mixer::mutex()).
#include <memory>

#include "engine/audio/clip_cursor.h"
#include "engine/audio/clip_data.h"

namespace engine {

struct Voice {
  enum class State { Stopped, Playing, Paused };

  std::shared_ptr<const ClipData> clip;
  double position = 0;  // in frames of the clip, always within [0, frames]
  float volume = 1;     // the owning source's volume
  float gain = 1;       // the extra factor of a one-shot
  bool loop = false;
  bool oneShot = false;  // the mixer drops it when it ends
  State state = State::Stopped;
  std::unique_ptr<ClipCursor> cursor;  // reader for the mixing thread, made on first use

  bool playing() const { return state == State::Playing; }
  double seconds() const { return clip && clip->frequency > 0 ? position / clip->frequency : 0.0; }

  // A new clip stops the voice at its start.
  void SetClip(std::shared_ptr<const ClipData> c);
  void Play() { state = clip ? State::Playing : State::Stopped; }
  void Stop() {
    state = State::Stopped;
    position = 0;
  }
  // Moves to a frame: a looping voice wraps, others clamp to [0, end] (the end stops it on the next advance).
  void Seek(double frame);
  // Moves a playing voice on by `frames`; at the end it wraps when looping and stops otherwise.
  void AdvanceBy(double frames);
  // Applies the end rule to the current position.
  void WrapOrEnd();
};

}  // namespace engine
