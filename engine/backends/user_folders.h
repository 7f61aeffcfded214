#pragma once
// The user's pictures folder, where F12 screenshots go.
#include <string>

namespace engine {

// XDG_PICTURES_DIR from the user's folder settings, else ~/Pictures when it exists, else `fallback`.
std::string PicturesFolder(const std::string& fallback);

}  // namespace engine
