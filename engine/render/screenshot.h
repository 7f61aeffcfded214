#pragma once
// Writing pictures of frames to PNG files.
//
//   std::string error;
//   if (!WritePng("out.png", w, h, rgb, &error)) Debug::LogError(error);
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGB rows, top row first. Creates missing parent folders. False with `error` naming the path.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string* error);
// A default name for a screenshot taken now: "<folder>/<product>-YYYYMMDD-HHMMSS.png".
std::string TimestampedScreenshotPath(const std::string& folder, const std::string& product);

}  // namespace engine
