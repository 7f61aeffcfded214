#include "engine/render/screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// libpng's simplified writer contains its own errors and reports them in `message`.
bool EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels, std::vector<uint8_t>* out,
               std::string* why) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PngFormatFor(channels);
  png_alloc_size_t size = 0;
  bool ok = png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr);
  if (ok) {
    out->resize(size);
    ok = png_image_write_to_memory(&image, out->data(), &size, 0, pixels.data(), 0, nullptr);
    out->resize(size);
  }
  if (!ok) *why = image.message;
  png_image_free(&image);
  return ok;
}

// Writes under a temporary name in the same folder and renames it over `path` only once every byte is on
// disk, so a full disk or a crash never leaves a cut-off picture under the real name. A device or pipe
// (not a regular file) is written directly: it cannot be renamed over.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
  struct stat st {};
  const bool special = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  const std::string temp = special ? path : path + ".part-" + std::to_string(getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return *why = std::strerror(errno), false;
  size_t done = 0;
  int err = 0;
  while (done < bytes.size() && err == 0) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += size_t(n);
    else if (n == 0) err = ENOSPC;
    else if (errno != EINTR) err = errno;
  }
  if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) err = errno;  // EINVAL: a device that cannot sync
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && !special && std::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    if (!special) ::unlink(temp.c_str());
    *why = std::strerror(err);
    return false;
  }
  return true;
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
  std::vector<uint8_t> png;
  std::string why;
  if (!EncodePng(width, height, channels, pixels, &png, &why)) {
    if (error) *error = "screenshot '" + path + "': cannot encode the picture (" + why + ")";
    return false;
  }
  if (!WriteWholeFile(path, png, &why)) {
    if (error) *error = "screenshot '" + path + "': cannot write the file (" + why + "); free some space or choose another folder";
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
