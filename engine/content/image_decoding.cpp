#include "engine/content/image_decoding.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

bool StartsWith(const uint8_t* bytes, size_t size, const char* magic, size_t n) {
  return size >= n && std::memcmp(bytes, magic, n) == 0;
}

// Formats people save pictures in by mistake, named so the warning says what to convert.
const char* OtherFormatName(const uint8_t* bytes, size_t size) {
  if (size >= 2 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '7') return "a PPM/PGM/PBM picture";
  if (StartsWith(bytes, size, "GIF8", 4)) return "a GIF picture";
  if (StartsWith(bytes, size, "BM", 2)) return "a BMP picture";
  if (StartsWith(bytes, size, "II*\0", 4) || StartsWith(bytes, size, "MM\0*", 4)) return "a TIFF picture";
  if (StartsWith(bytes, size, "RIFF", 4) && size >= 12 && std::memcmp(bytes + 8, "WEBP", 4) == 0) return "a WebP picture";
  return nullptr;
}

bool CheckSize(uint64_t width, uint64_t height, std::string* error) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width == 0 || height == 0) {
    *error = "the picture is " + size + " pixels: it has no pixels";
    return false;
  }
  if (width > uint64_t(kMaxImageSide) || height > uint64_t(kMaxImageSide) || width * height > kMaxImagePixels) {
    *error = "the picture claims " + size + " pixels, more than the " + std::to_string(kMaxImageSide) +
             " a side and " + std::to_string(kMaxImagePixels) + " in all that are accepted";
    return false;
  }
  return true;
}

// PNG through libpng's simplified interface, which contains libpng's errors itself (its own setjmp)
// and reports them in `message`.
struct PngReader {
  png_image image{};
  PngReader() { image.version = PNG_IMAGE_VERSION; }
  ~PngReader() { png_image_free(&image); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  std::string Failure() const { return std::string("damaged PNG: ") + (image.message[0] ? image.message : "unknown error"); }
};

bool DecodePng(const uint8_t* bytes, size_t size, DecodedImage* pixels, int* width, int* height, std::string* error) {
  PngReader png;
  if (!png_image_begin_read_from_memory(&png.image, bytes, size)) {
    *error = png.Failure();
    return false;
  }
  if (!CheckSize(png.image.width, png.image.height, error)) return false;
  *width = int(png.image.width);
  *height = int(png.image.height);
  if (!pixels) return true;
  png.image.format = PNG_FORMAT_RGBA;
  pixels->rgba.resize(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, pixels->rgba.data(), 0, nullptr)) {
    *error = png.Failure();
    return false;
  }
  pixels->width = *width;
  pixels->height = *height;
  return true;
}

// JPEG through libjpeg, whose default error handler exits the process: ours jumps back to the decoder
// instead, and collects the first warning, since libjpeg only warns about damaged or truncated data.
struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  char warning[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  errors->base.format_message(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

void JpegWarn(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  if (!errors->warning[0]) errors->base.format_message(cinfo, errors->warning);
}

struct JpegReader {
  jpeg_decompress_struct cinfo{};
  JpegErrors errors{};
  JpegReader() {
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegFail;
    errors.base.output_message = JpegWarn;
  }
  ~JpegReader() { jpeg_destroy_decompress(&cinfo); }  // safe on a never-created or half-read decoder
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
};

// Only `jpeg` (reached through its address) changes between setjmp and a longjmp, so nothing the
// error path reads is left indeterminate.
bool DecodeJpeg(const uint8_t* bytes, size_t size, DecodedImage* pixels, int* width, int* height, std::string* error) {
  JpegReader jpeg;
  if (setjmp(jpeg.errors.jump)) {
    *error = std::string("damaged JPEG: ") + jpeg.errors.message;
    return false;
  }
  jpeg_create_decompress(&jpeg.cinfo);
  jpeg_mem_src(&jpeg.cinfo, bytes, static_cast<unsigned long>(size));
  jpeg_read_header(&jpeg.cinfo, TRUE);
  if (!CheckSize(jpeg.cinfo.image_width, jpeg.cinfo.image_height, error)) return false;
  *width = int(jpeg.cinfo.image_width);
  *height = int(jpeg.cinfo.image_height);
  if (!pixels) return true;
  jpeg.cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg.cinfo);
  const size_t row = size_t(*width) * 4;
  pixels->rgba.resize(row * size_t(*height));
  while (jpeg.cinfo.output_scanline < jpeg.cinfo.output_height) {
    JSAMPROW line = pixels->rgba.data() + row * jpeg.cinfo.output_scanline;
    jpeg_read_scanlines(&jpeg.cinfo, &line, 1);
  }
  jpeg_finish_decompress(&jpeg.cinfo);
  if (jpeg.errors.base.num_warnings > 0) {
    *error = std::string("damaged JPEG: ") + jpeg.errors.warning;
    return false;
  }
  pixels->width = *width;
  pixels->height = *height;
  return true;
}

bool Read(const uint8_t* bytes, size_t size, DecodedImage* pixels, int* width, int* height, std::string* error) {
  if (!bytes || size == 0) {
    *error = "no picture data";
    return false;
  }
  try {
    switch (SniffImageFormat(bytes, size)) {
      case ImageFormat::Png: return DecodePng(bytes, size, pixels, width, height, error);
      case ImageFormat::Jpeg: return DecodeJpeg(bytes, size, pixels, width, height, error);
      case ImageFormat::Unknown: break;
    }
  } catch (const std::bad_alloc&) {
    *error = "out of memory for the picture's " + std::to_string(*width) + "x" + std::to_string(*height) + " pixels";
    return false;
  }
  const char* other = OtherFormatName(bytes, size);
  *error = other ? std::string(other) + ": only PNG and JPEG pictures are read"
                 : "not a readable PNG or JPEG picture (unknown signature)";
  return false;
}

}  // namespace

ImageFormat SniffImageFormat(const uint8_t* bytes, size_t size) {
  if (StartsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) return ImageFormat::Png;
  if (StartsWith(bytes, size, "\xFF\xD8\xFF", 3)) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

bool DecodeImage(const uint8_t* bytes, size_t size, DecodedImage* out, std::string* error) {
  std::string reason;
  DecodedImage decoded;
  int width = 0, height = 0;
  if (!Read(bytes, size, &decoded, &width, &height, &reason)) {
    if (error) *error = reason;
    return false;
  }
  *out = std::move(decoded);
  return true;
}

bool ReadImageSize(const uint8_t* bytes, size_t size, int* width, int* height, std::string* error) {
  std::string reason;
  int w = 0, h = 0;
  if (!Read(bytes, size, nullptr, &w, &h, &reason)) {
    if (error) *error = reason;
    return false;
  }
  *width = w;
  *height = h;
  return true;
}

}  // namespace engine
