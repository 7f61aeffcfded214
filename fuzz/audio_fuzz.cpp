// Sound files through the public clip loading, as content reaches it. ORRERY_FUZZ_OGG keeps the inputs
// that start like an Ogg stream, otherwise those are skipped, so the WAV reader and the Ogg decoder are
// fuzzed apart and a fault in one does not hide the other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool ogg = bytes.substr(0, 4) == "OggS";
#ifdef ORRERY_FUZZ_OGG
  if (!ogg) return 0;
#else
  if (ogg) return 0;
#endif
  std::string error;
  auto clip = engine::AudioClip::FromBytes(bytes, "fuzz", &error);
  return 0;
}
