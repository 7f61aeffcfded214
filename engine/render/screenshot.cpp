#include "engine/render/screenshot.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string* error) {
  if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3) {
    if (error) *error = "screenshot '" + path + "': no picture to write";
    return false;
  }
  std::filesystem::path p(path);
  std::error_code ec;
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    if (error) *error = "screenshot '" + path + "': cannot write the file";
    return false;
  }
  return true;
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
