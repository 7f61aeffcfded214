#include "tests/e2e/run_orrery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

bool OrreryRun::HasLine(const std::string& line) const {
  for (auto& l : log)
    if (l == line) return true;
  return false;
}

int OrreryRun::Find(const std::string& text) const {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].find(text) != std::string::npos) return int(i);
  return -1;
}

std::string TempDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("orrery-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

OrreryRun RunOrrery(const std::string& args, const std::string& env) {
  OrreryRun run;
  std::string dir = TempDir("run");
  std::string logFile = dir + "/log.txt";
  // A private home keeps the user's preferences out of tests.
  std::string cmd = "env HOME=" + dir + " XDG_DATA_HOME=" + dir + "/data " + env + " " + ORRERY_EXE +
                    " --headless --log " + logFile + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
  int raw = pclose(p);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  std::ifstream in(logFile);
  std::string line, entry;
  // Multi-line messages continue on lines that do not start with a kind.
  while (std::getline(in, line)) {
    bool starts = line.rfind("info ", 0) == 0 || line.rfind("warning ", 0) == 0 || line.rfind("error ", 0) == 0 ||
                  line.rfind("exception ", 0) == 0;
    if (starts || run.log.empty()) run.log.push_back(line);
    else run.log.back() += "\n" + line;
  }
  std::filesystem::remove_all(dir);
  return run;
}

std::string WriteScript(const std::string& dir, const std::string& text) {
  std::string path = dir + "/input.txt";
  std::ofstream(path) << text;
  return path;
}

std::string Caption(const std::string& key, const std::string& code) {
  std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/assets/resources/loc.xml");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string xml = ss.str();
  size_t line = xml.find("<Line text=\"" + key + "\">");
  size_t open = xml.find("<" + code + ">", line);
  if (line == std::string::npos || open == std::string::npos) return "";
  open += code.size() + 2;
  return xml.substr(open, xml.find("</" + code + ">", open) - open);
}
