#pragma once
// Checks a RIFF WAV file's chunks before SDL decodes it: every chunk within the file, one format
// chunk with a layout inside audio_limits and a block alignment that fits its sample format, and a
// data chunk no larger than the bytes after it.
//
//   engine::WavLayout layout;
//   std::string error;
//   if (!engine::ReadWavLayout(bytes, &layout, &error)) ...   // "data chunk claims 1600000000 bytes ..."
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct WavLayout {
  int format = 0;  // the format tag (1 PCM, 3 float, 0xFFFE extensible ...)
  int channels = 0;
  int rate = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
  uint32_t dataBytes = 0;
};

bool ReadWavLayout(std::string_view bytes, WavLayout* layout, std::string* error);

}  // namespace engine
