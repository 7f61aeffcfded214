#pragma once
// Writing pictures of frames (and pictures made by tests and tools) to PNG files.
//
//   std::string error;
//   if (!WritePng("out.png", w, h, rgb, &error)) Debug::LogError(error);
//   WritePng("icon.png", 2, 2, 4, rgba, &error);          // RGBA, or 1 (grey) to 4 channels
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGB rows, top row first. Creates missing parent folders. The file is written whole or not at all (a
// full disk leaves no cut-off picture behind). False with `error` naming the path and the reason.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string* error);
// Rows of `channels` bytes a pixel (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA), top row first.
bool WritePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels,
              std::string* error);
// A default name for a screenshot taken now: "<folder>/<product>-YYYYMMDD-HHMMSS.png".
std::string TimestampedScreenshotPath(const std::string& folder, const std::string& product);

}  // namespace engine
