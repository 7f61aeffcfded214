#include "engine/audio/clip_decoding.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/audio/vorbis_stream.h"
#include "engine/audio/wav_header.h"

namespace engine {

bool LooksLikeWav(std::string_view bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

bool LooksLikeOgg(std::string_view bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

namespace {

// SDL's converter may need a buffer several times the input; it converts in place.
bool ConvertToFloat(const SDL_AudioSpec& layout, const Uint8* buf, Uint32 len, ClipData& out, std::string* error) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq, AUDIO_F32SYS, layout.channels,
                                layout.freq);
  if (built < 0) {
    *error = std::string("unsupported sample format: ") + SDL_GetError();
    return false;
  }
  std::vector<Uint8> work(size_t(len) * size_t(cvt.len_mult));
  if (len > 0) std::memcpy(work.data(), buf, len);
  cvt.buf = work.data();
  cvt.len = int(len);
  if (built == 1 && SDL_ConvertAudio(&cvt) < 0) {
    *error = std::string("sample conversion failed: ") + SDL_GetError();
    return false;
  }
  size_t bytesOut = built == 1 ? size_t(cvt.len_cvt) : size_t(len);
  out.pcm.resize(bytesOut / sizeof(float));
  if (!out.pcm.empty()) std::memcpy(out.pcm.data(), work.data(), out.pcm.size() * sizeof(float));
  return true;
}

}  // namespace

std::shared_ptr<ClipData> DecodeWav(std::string_view bytes, std::string* error) {
  if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
    *error = "file too large";
    return nullptr;
  }
  WavLayout header;
  if (!ReadWavLayout(bytes, &header, error)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_AudioSpec layout;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &layout, &buf, &len)) {
    *error = std::string("not a readable WAV file: ") + SDL_GetError();
    return nullptr;
  }
  auto data = std::make_shared<ClipData>();
  data->channels = layout.channels;
  data->frequency = layout.freq;
  bool ok = ConvertToFloat(layout, buf, len, *data, error);
  SDL_FreeWAV(buf);
  if (!ok) return nullptr;
  if (data->channels != header.channels || data->frequency != header.rate) {
    *error = "WAV decoder disagrees with the header about channels or sample rate";
    return nullptr;
  }
  data->frames = int64_t(data->pcm.size() / size_t(data->channels));
  data->pcm.resize(size_t(data->frames) * size_t(data->channels));
  return data;
}

namespace {

// Decodes up to the length the stream claims; damage on the way keeps the frames before it.
bool DecodeAllFrames(VorbisStream& s, ClipData& data, std::string* error, std::string* warning) {
  data.pcm.resize(size_t(data.frames) * size_t(data.channels));
  int64_t done = 0;
  std::string damage;
  while (done < data.frames && damage.empty()) {
    int want = int(std::min<int64_t>(data.frames - done, 4096));
    int got = s.Read(data.pcm.data() + done * data.channels, want, &damage);
    if (got <= 0) break;
    done += got;
  }
  if (done == 0) {
    *error = "no audio could be decoded" + (damage.empty() ? std::string() : ": " + damage);
    return false;
  }
  if (warning && !damage.empty()) {
    char at[32];
    std::snprintf(at, sizeof at, "%.1f s", double(done) / data.frequency);
    *warning = "damaged after " + std::string(at) + " (" + damage + "); the clip ends there";
  }
  // A stream that ends early (truncated last page) keeps what was decoded.
  data.frames = done;
  data.pcm.resize(size_t(done) * size_t(data.channels));
  return true;
}

}  // namespace

std::shared_ptr<ClipData> DecodeOgg(std::string_view bytes, double streamAboveSeconds, std::string* error,
                                    std::string* warning) {
  auto stream = VorbisStream::Open(bytes, error);
  if (!stream) return nullptr;
  auto data = std::make_shared<ClipData>();
  data->channels = stream->channels();
  data->frequency = stream->rate();
  data->frames = stream->frames();
  if (data->length() > streamAboveSeconds) {
    data->ogg.assign(bytes.data(), bytes.size());
    return data;
  }
  return DecodeAllFrames(*stream, *data, error, warning) ? data : nullptr;
}

}  // namespace engine
