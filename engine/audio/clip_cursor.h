#pragma once
// Reads the frames of one clip for one voice: straight from memory for a decoded clip, or through
// a private decoder for a streamed one (reads in order decode ahead; a jump seeks sample-exactly).
// Damage found while decoding silences the clip from there on; the decoder that met it is dropped,
// never seeked, and a jump back before the damage opens a fresh one. The reason waits in
// TakeProblem for the main thread to log (cursors run on the audio thread).
//
//   ClipCursor c(clip->data());
//   float l, r;
//   c.Frame(44100, &l, &r);               // the frame at one second; mono gives the same value on both sides
//   c.Sample(10.5, /*loop=*/false, &l, &r);  // halfway between frames 10 and 11
//   c.DecodeThrough(0, 48000);            // decodes without sounding, as the silent device plays
//   std::string why = c.TakeProblem();    // "damaged after 12.3 s: ..." once, then empty
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip_data.h"

namespace engine {

class VorbisStream;

class ClipCursor {
 public:
  explicit ClipCursor(std::shared_ptr<const ClipData> clip);
  ~ClipCursor();
  ClipCursor(const ClipCursor&) = delete;
  ClipCursor& operator=(const ClipCursor&) = delete;

  // Channels 0 and 1 of frame `i`; silence outside the clip or where the stream cannot be decoded.
  void Frame(int64_t i, float* left, float* right);

  // Linear interpolation at a fractional frame; past the last frame a looping clip blends into
  // its first frame and a non-looping one holds its last.
  void Sample(double position, bool loop, float* left, float* right);

  // Decodes frames [from, to) of a streamed clip without using them; nothing for a decoded clip.
  void DecodeThrough(int64_t from, int64_t to);

  // What went wrong while decoding since the last call, or empty.
  std::string TakeProblem();

  const std::shared_ptr<const ClipData>& clip() const { return clip_; }

 private:
  static constexpr int kChunkFrames = 2048;
  bool Fill(int64_t i);
  bool OpenDecoder();
  void StopAt(int64_t frame, const std::string& why);

  std::shared_ptr<const ClipData> clip_;
  std::unique_ptr<VorbisStream> decoder_;
  bool decoderFailed_ = false;
  int64_t decodeEnd_ = std::numeric_limits<int64_t>::max();  // frames from here on are silent (damage)
  std::string problem_;
  std::vector<float> chunk_;
  int64_t chunkStart_ = 0;
  int64_t chunkFrames_ = 0;
  int64_t decoderNext_ = 0;  // the frame the decoder gives next
  // The two frames around the last sampled position, so reads stay in order across chunk ends.
  int64_t pairIndex_ = -2;
  float pair_[4] = {};
};

}  // namespace engine
