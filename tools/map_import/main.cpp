// Brings a map picture from an installed package into the build's resources:
//
//   map_import <source.jpg|png> <target.jpg|png> <max width> <max height>
//
// A picture that already fits and keeps its format is copied byte for byte; a larger one is scaled
// down (keeping its proportions) and written in the target's format (JPEG at quality 90).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fs = std::filesystem;

namespace {

std::string Extension(const std::string& file) {
  std::string ext = fs::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".jpeg" ? ".jpg" : ext;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: map_import <source> <target> <max width> <max height>\n");
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  const int maxW = std::atoi(argv[3]), maxH = std::atoi(argv[4]);
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(source.c_str(), &w, &h, &channels)) {
    std::fprintf(stderr, "map_import: %s: not a picture (%s)\n", source.c_str(), stbi_failure_reason());
    return 1;
  }
  std::error_code ec;
  fs::create_directories(fs::path(target).parent_path(), ec);
  const std::string ext = Extension(target);
  if (w <= maxW && h <= maxH && Extension(source) == ext) {
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "map_import: %s: %s\n", target.c_str(), ec.message().c_str());
    return ec ? 1 : 0;
  }
  unsigned char* pixels = stbi_load(source.c_str(), &w, &h, &channels, 0);
  if (!pixels) {
    std::fprintf(stderr, "map_import: %s: %s\n", source.c_str(), stbi_failure_reason());
    return 1;
  }
  const double scale = std::min({1.0, double(maxW) / w, double(maxH) / h});
  const int nw = std::max(1, int(w * scale + 0.5)), nh = std::max(1, int(h * scale + 0.5));
  std::vector<unsigned char> out(size_t(nw) * nh * channels);
  const int alpha = (channels == 2 || channels == 4) ? channels - 1 : STBIR_ALPHA_CHANNEL_NONE;
  stbir_resize_uint8_srgb(pixels, w, h, 0, out.data(), nw, nh, 0, channels, alpha, 0);
  stbi_image_free(pixels);
  int ok = ext == ".png" ? stbi_write_png(target.c_str(), nw, nh, channels, out.data(), nw * channels)
                         : stbi_write_jpg(target.c_str(), nw, nh, channels, out.data(), 90);
  if (!ok) std::fprintf(stderr, "map_import: cannot write %s\n", target.c_str());
  return ok ? 0 : 1;
}
