#pragma once
// Reading content JSON files: comments allowed, every failure turned into a message (never an exception).
//
//   Json doc;
//   std::string why;
//   if (!ReadJsonFile(path, &doc, &why)) Debug::LogError(display + ": " + why);
#include <string>

#include "engine/content/read_context.h"

namespace engine {

// Parses the file at `path`; false with `*why` ("not found", "line 3, column 7: ...") on failure.
bool ReadJsonFile(const std::string& path, Json* out, std::string* why);
// The same for text already in memory.
bool ParseJsonText(const std::string& text, Json* out, std::string* why);
// `path` relative to the data folder when it lies inside it ("scenes/menu.scene.json"), for messages.
std::string DisplayPath(const std::string& path);

}  // namespace engine
