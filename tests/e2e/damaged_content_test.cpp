// Damaged shipped content on the real executable: a broken sound leaves the run going with one
// warning, and every truncated, bit-flipped or retyped content file either runs on (exit 0) or
// quits with status 1 and an error naming the file; never a signal or a hang.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>

#include "tests/e2e/run_orrery.h"

namespace fs = std::filesystem;

namespace {

const std::string kAssets = std::string(ORRERY_SOURCE_DIR) + "/assets";

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the assets, removed afterwards.
struct DataCopy {
  std::string dir = TempDir("data");
  DataCopy() { fs::copy(kAssets, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing); }
  ~DataCopy() { fs::remove_all(dir); }
};

int CountLines(const OrreryRun& r, const std::string& kind, const std::string& text) {
  int n = 0;
  for (const std::string& l : r.log) n += l.rfind(kind + " ", 0) == 0 && l.find(text) != std::string::npos;
  return n;
}

TEST(DamagedContentTest, ABrokenSoundEffectLeavesTheRunGoingWithOneWarning) {
  DataCopy data;
  fs::copy_file(std::string(ORRERY_SOURCE_DIR) + "/tests/engine_audio/fixtures/ogg_cut_to_270_bytes.ogg",
                data.dir + "/resources/Sounds/win_1.ogg", fs::copy_options::overwrite_existing);
  OrreryRun r = RunOrrery("--frames 150 --data " + data.dir);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_GE(r.Find("info Scene loaded: menu"), 0) << r.output;
  EXPECT_EQ(CountLines(r, "warning", "win_1.ogg"), 1) << r.output;
  EXPECT_EQ(CountLines(r, "error", ""), 0) << r.output;
}

// One damaged copy of a content file.
struct Variant {
  std::string what;
  std::string bytes;
  bool cut = false;  // a truncation: never harmless, so it must always be reported naming the file
};

// Truncations, single bit flips (fixed seed) and a value of the wrong type, where the text has one.
std::vector<Variant> Mutations(const std::string& original) {
  std::vector<Variant> out;
  for (size_t part : {2, 10})
    out.push_back({"cut to 1/" + std::to_string(part), original.substr(0, original.size() / part), true});
  const size_t last = original.find_last_not_of(" \t\r\n");
  if (last != std::string::npos) out.push_back({"last byte but blanks cut", original.substr(0, last), true});
  std::mt19937 rng(20240611);
  for (int i = 0; i < 4; ++i) {
    std::string flipped = original;
    size_t at = std::uniform_int_distribution<size_t>(0, flipped.size() - 1)(rng);
    int bit = std::uniform_int_distribution<int>(0, 7)(rng);
    flipped[at] = char(flipped[at] ^ (1 << bit));
    out.push_back({"bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped", flipped});
  }
  // A string where a number stands, a number where a string stands, a list where an object stands.
  const std::pair<std::string, std::string> retypes[] = {{": 0", ": \"0"}, {": 1", ": \"1"}, {": \"", ": 7, \""},
                                                         {": {", ": [{"}, {"=\"", "=\"\"\""}};
  for (auto& [from, to] : retypes)
    if (size_t at = original.find(from); at != std::string::npos) {
      std::string retyped = original;
      retyped.replace(at, from.size(), to);
      out.push_back({"'" + from + "' made '" + to + "'", retyped});
    }
  return out;
}

struct DamagedFile : ::testing::TestWithParam<const char*> {};

TEST_P(DamagedFile, GivesAClearErrorOrRunsOnNeverASignal) {
  const std::string rel = GetParam();
  const std::string name = fs::path(rel).filename().string();
  DataCopy data;
  const std::string original = ReadAll(data.dir + "/" + rel);
  ASSERT_FALSE(original.empty()) << rel;
  // Runs that went on without a line naming the file: harmless where a flip hit a comment or a
  // string's text, worth a look otherwise; counted, not failed.
  int quit = 0, ran = 0, unremarked = 0;
  for (const Variant& v : Mutations(original)) {
    SCOPED_TRACE(rel + ": " + v.what);
    WriteAll(data.dir + "/" + rel, v.bytes);
    OrreryRun r = RunOrrery("--frames 60 --data " + data.dir, "timeout 120");
    ASSERT_NE(r.status, 124) << "hang";
    ASSERT_TRUE(r.status == 0 || r.status == 1) << "status " << r.status << "\n" << r.output;
    const int named = CountLines(r, "error", name) + CountLines(r, "warning", name) + CountLines(r, "exception", name);
    if (v.cut) {
      EXPECT_GT(named, 0) << "a cut file passed without a line naming it\n" << r.output;
    }
    if (r.status == 1) {
      EXPECT_GT(CountLines(r, "error", name) + CountLines(r, "exception", name), 0) << r.output;
      ++quit;
    } else {
      ++ran;
      if (named == 0) {
        ++unremarked;
        std::cout << rel << ": ran on without a word: " << v.what << "\n";
      }
    }
  }
  WriteAll(data.dir + "/" + rel, original);
  std::cout << rel << ": " << ran << " variants ran on (" << unremarked << " without a line naming the file), " << quit
            << " quit with status 1\n";
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, DamagedFile,
                         ::testing::Values("scenes/menu.scene.json", "resources/UI/MenuCanvas.prefab.json",
                                           "resources/WindowAssets/Start.asset.json", "resources/loc.xml",
                                           "kiv_project.txt"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           std::string n = fs::path(param.param).filename().string();
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
