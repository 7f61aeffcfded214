#include "engine/audio/wav_header.h"

#include "engine/audio/audio_limits.h"

namespace engine {

namespace {

uint32_t U32(std::string_view b, size_t at) {
  auto u = [&](size_t i) { return uint32_t(uint8_t(b[at + i])); };
  return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}
uint16_t U16(std::string_view b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

constexpr int kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

bool ReadFormat(std::string_view chunk, WavLayout* l, std::string* error) {
  if (chunk.size() < 16) {
    *error = "WAV format chunk is " + std::to_string(chunk.size()) + " bytes (16 at least)";
    return false;
  }
  l->format = U16(chunk, 0);
  l->channels = U16(chunk, 2);
  const uint32_t rate = U32(chunk, 4);
  l->blockAlign = U16(chunk, 12);
  l->bitsPerSample = U16(chunk, 14);
  if (l->format == kExtensible && chunk.size() >= 26) l->format = U16(chunk, 24);  // the sub-format's tag
  if (std::string why = audio_limits::CheckLayout(l->channels, rate); !why.empty()) {
    *error = "WAV header declares " + why;
    return false;
  }
  l->rate = int(rate);
  if (l->blockAlign == 0) {
    *error = "WAV header declares a block alignment of 0";
    return false;
  }
  if (l->format == kPcm || l->format == kFloat) {
    const int expected = l->channels * ((l->bitsPerSample + 7) / 8);
    if (l->bitsPerSample == 0 || l->bitsPerSample > 64 || l->blockAlign != expected) {
      *error = "WAV header declares a block alignment of " + std::to_string(l->blockAlign) + " bytes for " +
               std::to_string(l->channels) + " channels of " + std::to_string(l->bitsPerSample) +
               " bits (expected " + std::to_string(expected) + ")";
      return false;
    }
  } else if (l->blockAlign % l->channels != 0) {
    *error = "WAV header declares a block alignment of " + std::to_string(l->blockAlign) +
             " bytes, not a multiple of its " + std::to_string(l->channels) + " channels";
    return false;
  }
  return true;
}

}  // namespace

bool ReadWavLayout(std::string_view bytes, WavLayout* layout, std::string* error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    *error = "not a RIFF WAV file";
    return false;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t size = U32(bytes, at + 4);
    const uint64_t room = bytes.size() - at - 8;
    if (size > room) {
      *error = "WAV chunk '" + std::string(id) + "' claims " + std::to_string(size) + " bytes but the file holds " +
               std::to_string(room) + " after it";
      return false;
    }
    const std::string_view body = bytes.substr(at + 8, size_t(size));
    if (id == "fmt ") {
      if (!ReadFormat(body, layout, error)) return false;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        *error = "WAV data chunk comes before any format chunk";
        return false;
      }
      layout->dataBytes = uint32_t(size);
      const int64_t frames = int64_t(size / uint64_t(layout->blockAlign));
      if (std::string why = audio_limits::CheckLength(frames, layout->rate); !why.empty()) {
        *error = "WAV data chunk holds " + why;
        return false;
      }
      return true;
    }
    at += 8 + size_t(size) + (size & 1);  // chunks are padded to an even length
  }
  *error = haveFormat ? "WAV file without a data chunk" : "WAV file without a format chunk";
  return false;
}

}  // namespace engine
