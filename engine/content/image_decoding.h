#pragma once
// Reading PNG and JPEG picture files into RGBA8 pixels, the only picture formats content may use.
// Every failure gives a reason in `error` (never empty); malformed, truncated or oversized files are
// refused before any pixel memory is allocated, and nothing is printed or aborted by the decoders.
//
//   DecodedImage img;
//   std::string error;
//   if (!DecodeImage(bytes.data(), bytes.size(), &img, &error)) Debug::LogWarning("'" + file + "': " + error);
//   int w, h;
//   if (ReadImageSize(bytes.data(), bytes.size(), &w, &h, &error)) ...   // header only
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Larger pictures are refused: no texture of the application needs more, and a damaged header must not
// make us reserve gigabytes.
inline constexpr int kMaxImageSide = 16384;
inline constexpr uint64_t kMaxImagePixels = uint64_t(8192) * 8192;

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first as stored in the file
};

enum class ImageFormat { Png, Jpeg, Unknown };
ImageFormat SniffImageFormat(const uint8_t* bytes, size_t size);

// Decodes a whole picture; `out` is left untouched on failure. `error` may be nullptr.
bool DecodeImage(const uint8_t* bytes, size_t size, DecodedImage* out, std::string* error);
// Reads only the size from the picture's header, with the same checks on the size as DecodeImage.
bool ReadImageSize(const uint8_t* bytes, size_t size, int* width, int* height, std::string* error);

}  // namespace engine
