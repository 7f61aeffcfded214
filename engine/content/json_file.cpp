#include "engine/content/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/runtime.h"

namespace engine {

bool ParseJsonText(const std::string& text, Json* out, std::string* why) {
  try {
    *out = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    return true;
  } catch (const Json::parse_error& e) {
    // nlohmann reports a byte offset; a line and column are what a person editing the file needs.
    size_t line = 1, col = 1;
    for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    std::string msg = e.what();
    if (auto p = msg.find("syntax error"); p != std::string::npos) msg = msg.substr(p);
    *why = "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + msg;
  } catch (const std::exception& e) {
    *why = std::string("malformed JSON: ") + e.what();
  }
  return false;
}

bool ReadJsonFile(const std::string& path, Json* out, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = "file not found";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseJsonText(text.str(), out, why);
}

std::string DisplayPath(const std::string& path) {
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) return path;
  std::string root = rt->app.dataPath;
  if (root.empty()) return path;
  if (root.back() != '/') root += '/';
  return path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
}

}  // namespace engine
