#include "engine/render/screenshot.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include <png.h>

namespace engine {

namespace {

png_uint_32 PngFormatFor(int channels) {
  switch (channels) {
    case 1: return PNG_FORMAT_GRAY;
    case 2: return PNG_FORMAT_GA;
    case 3: return PNG_FORMAT_RGB;
    default: return PNG_FORMAT_RGBA;
  }
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string* error) {
  return WritePng(path, width, height, 3, rgb, error);
}

bool WritePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels,
              std::string* error) {
  if (width <= 0 || height <= 0 || channels < 1 || channels > 4 ||
      pixels.size() != size_t(width) * size_t(height) * size_t(channels)) {
    if (error) *error = "screenshot '" + path + "': no picture to write";
    return false;
  }
  std::filesystem::path p(path);
  std::error_code ec;
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  // libpng's simplified writer contains its own errors and reports them in `message`.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PngFormatFor(channels);
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  if (!ok && error) *error = "screenshot '" + path + "': cannot write the file (" + image.message + ")";
  png_image_free(&image);
  return ok;
}

std::string TimestampedScreenshotPath(const std::string& folder, const std::string& product) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  return folder + "/" + product + "-" + stamp + ".png";
}

}  // namespace engine
