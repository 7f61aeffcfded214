#pragma once
// Opens a web address in the system's browser. Addresses often come from outside (a plugin, a
// content file), so only http:// and https:// addresses without blanks or control characters are
// accepted, and the browser is started directly (fork/exec of the opener found on PATH, no shell).
//
//   engine::OpenURL("https://example.org/privacy");   // false, with an error logged, when refused
//   rt.GetService<engine::SystemBrowser>().launcher = [&](const std::string& u) { opened = u; return true; };
#include <functional>
#include <string>

#include "engine/core/runtime.h"

namespace engine {

// True for an http:// or https:// address (scheme in any case) with a host and no blank or control character.
bool IsWebAddress(const std::string& url);

// Per-runtime starter of the browser; tests replace `launcher`.
class SystemBrowser : public Service {
 public:
  SystemBrowser();
  // Starts the browser on an already checked address; false when it could not be started.
  std::function<bool(const std::string& url)> launcher;
};

// Starts the platform's opener ("xdg-open", "open" on macOS) with the address as its only argument,
// without a shell and without waiting for it; false when the process cannot be started.
bool LaunchBrowserProcess(const std::string& url);

// Checks the address and hands it to the current runtime's SystemBrowser.
bool OpenURL(const std::string& url);

}  // namespace engine
