#pragma once
// Where the running program lives, for finding what travels with it (data folder, fonts, the build's
// generated pictures) without any path compiled in: an installed copy, an unpacked package and a build
// folder all carry their files at fixed places relative to the executable.
//
//   std::string fonts = FindNearExecutable("assets/fonts");   // "" when no folder above has one
#include <string>

namespace engine {

// The folder of the running executable, or "" when the system does not tell.
std::string ExecutableFolder();
// `relative` (a folder) inside the executable's folder or the nearest folder above it that has one,
// or "". Test binaries deep inside a build folder find the build's own files this way.
std::string FindNearExecutable(const std::string& relative);

}  // namespace engine
