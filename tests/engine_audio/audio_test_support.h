#pragma once
// Shared pieces of the audio tests: a runtime with captured log lines and clips made in code.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace audio_test {

struct LogLine {
  std::string message;
  engine::LogType type;
};

// Records every log entry of `rt` (echo off).
inline std::shared_ptr<std::vector<LogLine>> CaptureLog(engine::Runtime& rt) {
  auto lines = std::make_shared<std::vector<LogLine>>();
  rt.log.set_echo(false);
  rt.log.messageReceived.Add([lines](const std::string& m, const std::string&, engine::LogType t) {
    lines->push_back({m, t});
  });
  return lines;
}

inline bool Logged(const std::vector<LogLine>& lines, engine::LogType type, const std::string& part) {
  for (auto& l : lines)
    if (l.type == type && l.message.find(part) != std::string::npos) return true;
  return false;
}

// A mono clip holding `value` in every frame.
inline std::shared_ptr<engine::AudioClip> ConstantClip(double seconds, int rate = 44100, float value = 0.5f) {
  return engine::AudioClip::Create("constant", std::vector<float>(size_t(seconds * rate), value), 1, rate);
}

inline std::string SourceDir() { return ORRERY_SOURCE_DIR; }

}  // namespace audio_test
