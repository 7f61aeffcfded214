// PNG and JPEG decoding, header first as texture loading does, then the whole picture.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/image_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  int w = 0, h = 0;
  (void)engine::ReadImageSize(data, size, &w, &h, &error);
  engine::DecodedImage image;
  if (engine::DecodeImage(data, size, &image, &error) &&
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();  // the decoder's promise to callers
  return 0;
}
