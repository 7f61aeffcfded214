#include "engine/audio/clip_decoding.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/vorbis_errors.h"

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
  if (data->channels <= 0 || data->frequency <= 0) {
    *error = "WAV header gives no channels or no sample rate";
    return nullptr;
  }
  data->frames = int64_t(data->pcm.size() / size_t(data->channels));
  data->pcm.resize(size_t(data->frames) * size_t(data->channels));
  return data;
}

namespace {

bool DecodeAllFrames(stb_vorbis* v, ClipData& data, std::string* error) {
  data.pcm.resize(size_t(data.frames) * size_t(data.channels));
  int64_t done = 0;
  while (done < data.frames) {
    int64_t want = std::min<int64_t>(data.frames - done, 65536);
    int got = stb_vorbis_get_samples_float_interleaved(v, data.channels, data.pcm.data() + done * data.channels,
                                                       int(want * data.channels));
    if (got <= 0) break;
    done += got;
  }
  if (done == 0 && data.frames > 0) {
    *error = std::string("no audio could be decoded: ") + VorbisErrorText(stb_vorbis_get_error(v));
    return false;
  }
  // A stream that ends early (truncated last page) keeps what was decoded.
  data.frames = done;
  data.pcm.resize(size_t(done) * size_t(data.channels));
  return true;
}

}  // namespace

std::shared_ptr<ClipData> DecodeOgg(std::string_view bytes, double streamAboveSeconds, std::string* error) {
  if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
    *error = "file too large";
    return nullptr;
  }
  int err = 0;
  stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &err,
                                         nullptr);
  if (!v) {
    *error = std::string("not a readable Ogg Vorbis file: ") + VorbisErrorText(err);
    return nullptr;
  }
  stb_vorbis_info info = stb_vorbis_get_info(v);
  auto data = std::make_shared<ClipData>();
  data->channels = info.channels;
  data->frequency = int(info.sample_rate);
  data->frames = stb_vorbis_stream_length_in_samples(v);
  bool ok = true;
  if (data->channels <= 0 || data->frequency <= 0 || data->frames <= 0) {
    *error = std::string("Ogg Vorbis stream has no length: ") + VorbisErrorText(stb_vorbis_get_error(v));
    ok = false;
  } else if (data->length() > streamAboveSeconds) {
    data->ogg.assign(bytes.data(), bytes.size());
  } else {
    ok = DecodeAllFrames(v, *data, error);
  }
  stb_vorbis_close(v);
  return ok ? data : nullptr;
}

}  // namespace engine
