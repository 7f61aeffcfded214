#pragma once
// A fresh runtime with the service layer's process-wide state reset, its log captured, and a
// temporary data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "services/kiv_logger_console.h"
#include "services/kiv_parse_json_config.h"

namespace services_test {

namespace fs = std::filesystem;

struct LogLine {
  std::string text;
  engine::LogType type;
  bool operator==(const LogLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const LogLine& l) {
  return os << int(l.type) << " '" << l.text << "'";
}

struct ServiceTest : ::testing::Test {
  engine::Runtime rt;
  std::vector<LogLine> lines;
  fs::path data;

  ServiceTest() {
    rt.log.set_echo(false);
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, engine::LogType t) {
      lines.push_back({m, t});
    });
    KivParseJsonConfig::ResetForTests();
    KivLoggerConsole::ResetForTests();
    static int counter = 0;
    data = fs::temp_directory_path() / ("services-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(data);
    rt.app.dataPath = data.string();
  }
  ~ServiceTest() override {
    KivParseJsonConfig::ResetForTests();
    KivLoggerConsole::ResetForTests();
    std::error_code ec;
    fs::remove_all(data, ec);
  }

  void Write(const std::string& name, const std::string& text) { std::ofstream(data / name, std::ios::binary) << text; }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.type == engine::LogType::Error) out.push_back(l.text);
    return out;
  }
};

// Valid files, the starting point the validation cases change one key of.
inline const char* kBuildFile = R"({"build_params": [{"bundle": "org.orrery.test", "innerID": "orrery",
  "platform": "linux", "language": ["US", "RU"], "has_banner": true, "build_type": "release"}]})";
inline const char* kProjectFile = R"({"project_info": {"available_languages": ["US", "RU", "DE"],
  "banner_method": "none", "banner_position": {"x": "center", "y": "bottom"}, "orientation": "ll",
  "resolutions": ["1280x720", "1920x1080"]}})";

}  // namespace services_test
