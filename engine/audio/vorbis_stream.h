#pragma once
// One Ogg Vorbis decoder over bytes in memory (libvorbisfile). Opening checks the headers against
// audio_limits before any sample is decoded; a stream whose links change layout is refused. Reads
// give interleaved float frames; a damaged page ends the stream there (Read returns 0 with the reason).
//
//   std::string error;
//   auto s = engine::VorbisStream::Open(bytes, &error);      // nullptr + error when unreadable
//   std::vector<float> buf(1024 * s->channels());
//   int got = s->Read(buf.data(), 1024, &error);             // 0: the end, or damage when error is set
//   s->Seek(44100);                                          // false when the stream cannot seek there
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <vorbis/vorbisfile.h>

namespace engine {

class VorbisStream {
 public:
  // `bytes` must outlive the stream.
  static std::unique_ptr<VorbisStream> Open(std::string_view bytes, std::string* error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  int64_t frames() const { return frames_; }  // as the last page's position claims it

  // Up to `maxFrames` interleaved frames into `out` (maxFrames × channels floats). 0 at the end of
  // the stream or on damage; then *error holds the reason, or stays empty at a clean end.
  int Read(float* out, int maxFrames, std::string* error);
  // Moves to a frame; false (and the stream is best not read further) when it cannot.
  bool Seek(int64_t frame);

 private:
  struct Memory {
    std::string_view bytes;
    size_t at = 0;
  };
  VorbisStream() = default;
  bool CheckHeaders(std::string* error);

  Memory memory_;
  OggVorbis_File file_{};
  bool opened_ = false;
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
};

// Readable text for libvorbisfile's error codes (OV_EBADHEADER ...).
std::string VorbisErrorText(int code);

}  // namespace engine
