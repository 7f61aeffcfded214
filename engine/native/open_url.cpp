#include "engine/native/open_url.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

const char* OpenerProgram() {
#if defined(__APPLE__)
  return "open";
#else
  return "xdg-open";
#endif
}

// The program's full path from PATH, found before forking: a forked child of a threaded process may
// only make async-signal-safe calls, and a PATH search is not one of them.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    std::string full = (dir.empty() ? "." : dir) + "/" + name;
    if (access(full.c_str(), X_OK) == 0) return full;
    start = end + 1;
  }
  return "";
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  size_t rest;
  if (StartsWithNoCase(url, "http://")) rest = 7;
  else if (StartsWithNoCase(url, "https://")) rest = 8;
  else return false;
  if (url.size() == rest || url[rest] == '/') return false;  // no host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

SystemBrowser::SystemBrowser() : launcher(LaunchBrowserProcess) {}

bool LaunchBrowserProcess(const std::string& url) {
  const char* program = OpenerProgram();
  std::string full = FindProgram(program);
  if (full.empty()) {
    Debug::LogError(std::string("OpenURL: ") + program + " was not found on PATH");
    return false;
  }
  // Everything exec needs is prepared before forking.
  std::string prog(program), arg(url);
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t child = fork();
  if (child < 0) {
    Debug::LogError(std::string("OpenURL: cannot start ") + program + ": " + std::strerror(errno));
    return false;
  }
  if (child == 0) {
    // The intermediate child exits at once, so the opener is adopted by init and never left a zombie.
    pid_t opener = fork();
    if (opener == 0) {
      execv(full.c_str(), argv);
      _exit(127);
    }
    _exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Debug::LogError(std::string("OpenURL: cannot start ") + program);
    return false;
  }
  return true;
}

bool OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Debug::LogError("OpenURL: refused '" + url + "': only http:// and https:// addresses are opened");
    return false;
  }
  auto& browser = Runtime::Current().GetService<SystemBrowser>();
  if (!browser.launcher) return false;
  return browser.launcher(url);
}

}  // namespace engine
