// Writing a picture is all or nothing: a file that cannot be written whole is an error, and neither a
// cut-off picture nor the temporary file is left behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/render/screenshot.h"

namespace {

namespace fs = std::filesystem;

// Noise does not compress: its PNG is larger than the picture's pixel count.
std::vector<uint8_t> Noise(size_t bytes) {
  std::mt19937 rng(7);
  std::vector<uint8_t> v(bytes);
  for (auto& b : v) b = uint8_t(rng());
  return v;
}

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  return out;
}

// A full disk, as a file-size limit in a child process (SIGXFSZ ignored, so writes fail with EFBIG).
TEST(ScreenshotWriteTest, FullDiskLeavesNoFileAndSaysWhy) {
  const fs::path dir = fs::temp_directory_path() / ("orrery-shot-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "shot.png").string();
  const std::vector<uint8_t> rgb = Noise(64 * 64 * 3);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool ok = engine::WritePng(path, 64, 64, rgb, &error);
    const bool named = error.find("screenshot '" + path + "': cannot write the file (File too large)") == 0;
    _exit(ok ? 1 : named ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success; 2: the error does not name the file and the cause";
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{}) << "no partial picture and no temporary file";

  std::string error;
  ASSERT_TRUE(engine::WritePng(path, 64, 64, rgb, &error)) << error;
  EXPECT_GT(fs::file_size(path), rgb.size());
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"shot.png"});
  fs::remove_all(dir);
}

TEST(ScreenshotWriteTest, UnwritableDeviceIsAnError) {
  std::string error;
  EXPECT_FALSE(engine::WritePng("/dev/full", 2, 2, std::vector<uint8_t>(12, 0), &error));
  EXPECT_EQ(error.rfind("screenshot '/dev/full': cannot write the file (", 0), 0u) << error;
}

}  // namespace
