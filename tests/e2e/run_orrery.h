#pragma once
// Runs the real executable headless and collects its exit status and log lines.
#include <string>
#include <vector>

struct OrreryRun {
  int status = -1;
  std::vector<std::string> log;  // "KIND MESSAGE" lines of --log
  std::string output;            // stdout and stderr
  bool HasLine(const std::string& line) const;
  // Index of the first log line containing `text`, or -1.
  int Find(const std::string& text) const;
};

// `args` are appended to "orrery --headless --log <tmp>"; `env` is prefixed ("A=1 B=2").
OrreryRun RunOrrery(const std::string& args, const std::string& env = "");
// A fresh temporary folder for one test.
std::string TempDir(const std::string& tag);
// Writes an input script into `dir` and returns its path.
std::string WriteScript(const std::string& dir, const std::string& text);
// The caption of `key` in one language of the shipped string tables (the element named by its code, "de");
// "" when the key or the language is missing. Scripts tap controls by the caption the run will show.
std::string Caption(const std::string& key, const std::string& code);
