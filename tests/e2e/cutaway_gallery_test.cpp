#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/run_orrery.h"

namespace {

// Places on a 1280x720 screen, counted from the top-left as in a screenshot: the information button, the
// gallery button at the information panel's foot, the third thumbnail of the strip, the middle of the viewer.
constexpr const char* kInfoButton = "1232 672";
constexpr const char* kGalleryButton = "1181 540";
constexpr const char* kThirdThumbnail = "467 622";

std::string WriteScript(const std::string& dir, const std::string& text) {
  std::string path = dir + "/input.txt";
  std::ofstream(path) << text;
  return path;
}

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool NoErrors(const OrreryRun& r) {
  for (const std::string& line : r.log)
    if (line.rfind("error ", 0) == 0 || line.rfind("exception ", 0) == 0) return false;
  return true;
}

// Earth cut open from its information panel: the clock stops (two frames far apart are the same picture,
// though the Moon and the planets move whenever the clock runs) and starts again when the cutaway closes.
TEST(CutawayGalleryTest, EarthsCutawayStopsTheClockUntilItCloses) {
  std::string dir = TempDir("cutaway");
  std::string script = WriteScript(dir, std::string("at 100 tap-object Earth\n"
                                                    "at 220 tap ") + kInfoButton + "\n"
                                                    "at 260 tap-text Look inside\n"
                                                    "at 300 screenshot " + dir + "/a.png\n"
                                                    "at 340 screenshot " + dir + "/b.png\n"
                                                    "at 360 tap-text Back to the outside\n"
                                                    "at 400 screenshot " + dir + "/c.png\n");
  OrreryRun r = RunOrrery("--development --screen 1280x720 --frames 420 --scene solar_system --input " + script);
  ASSERT_EQ(r.status, 0) << r.output;
  int open = r.Find("SpaceObjectCutawayView: earth cut open, time scale 0");
  int close = r.Find("SpaceObjectCutawayView: earth whole again, time scale 1");
  ASSERT_GE(open, 0) << r.output;
  EXPECT_GT(close, open);
  std::string a = Bytes(dir + "/a.png"), b = Bytes(dir + "/b.png");
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "nothing moves while the cutaway is shown";
  EXPECT_TRUE(NoErrors(r)) << r.output;
  std::filesystem::remove_all(dir);
}

// The third thumbnail opens the viewer on photo 2; swipes to the right step back past the first photo to the
// last, one to the left steps on past the last to the first, and a short drag steps nowhere.
TEST(CutawayGalleryTest, TheGalleryOpensAtTheTappedThumbnailAndSwipesWrapRound) {
  std::string dir = TempDir("gallery");
  std::string script = WriteScript(dir, std::string("at 100 tap-object Earth\n"
                                                    "at 220 tap ") + kInfoButton + "\n"
                                                    "at 260 tap " + kGalleryButton + "\n"
                                                    "at 300 tap " + kThirdThumbnail + "\n"
                                                    "at 330 drag 500 360 800 360 10\n"
                                                    "at 350 drag 500 360 800 360 10\n"
                                                    "at 370 drag 500 360 800 360 10\n"
                                                    "at 390 drag 800 360 500 360 10\n"
                                                    "at 410 drag 600 360 660 360 10\n");
  OrreryRun r = RunOrrery("--development --screen 1280x720 --frames 440 --scene solar_system --input " + script);
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> shown;
  std::string count;
  for (const std::string& line : r.log) {
    const std::string head = "BigPhotoViewController: photo ";
    auto at = line.find(head);
    if (at == std::string::npos) continue;
    std::string rest = line.substr(at + head.size());
    shown.push_back(rest.substr(0, rest.find(' ')));
    count = rest.substr(rest.rfind(' ') + 1);
  }
  ASSERT_FALSE(count.empty()) << r.output;
  const std::string last = std::to_string(std::stoi(count) - 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0", last, "0"}));
  EXPECT_TRUE(NoErrors(r)) << r.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
