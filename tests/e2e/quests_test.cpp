#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/run_orrery.h"

namespace {

// The menu's quest panel to the first mass quest, solved by taps on the bodies' buttons: the win panel's
// report, then a second run with the same store shows the second level open.
TEST(QuestsTest, SolveTheFirstMassQuestAndFindTheNextOneOpenAfterARestart) {
  std::string dir = TempDir("quests");
  std::string script = dir + "/solve.txt";
  std::ofstream(script) << "at 120 tap-text Quests\n"
                           "at 160 tap-text Order by mass\n"
                           "at 200 tap-text Level 1: Put the bodies in order by mass: the lightest on the left, the "
                           "heaviest on the right.\n"
                           "at 430 tap-text Mercury\nat 440 tap-text Earth\nat 450 tap-text Jupiter\n"
                           "at 480 tap-text Check\nat 520 tap-text All quests\n";
  OrreryRun first = RunOrrery("--frames 700 --prefs " + dir + "/prefs.sqlite --input " + script);
  ASSERT_EQ(first.status, 0) << first.output;
  int chosen = first.Find("LogEvent, with name: choose_task, data: {\"source \":\"order_mass\"}");
  int won = first.Find("LogEvent, with name: task_complete, data: {\"arrange\":\"1\"}");
  ASSERT_GE(chosen, 0) << first.output;
  EXPECT_GT(won, chosen) << first.output;
  EXPECT_GT(first.Find("info Scene loaded: game_quest"), chosen);

  std::string again = dir + "/next.txt";
  std::ofstream(again) << "at 120 tap-text Quests\nat 160 tap-text Order by mass\n"
                          "at 200 tap-text Level 2: Put the bodies in order by mass: the lightest on the left, the "
                          "heaviest on the right.\n"
                          "at 400 quit\n";
  OrreryRun second = RunOrrery("--frames 420 --prefs " + dir + "/prefs.sqlite --input " + again);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_GE(second.Find("info Scene loaded: game_quest"), 0) << "level 2 is unlocked and opens";
  std::filesystem::remove_all(dir);
}

// A stored quest id that names no quest opens the quest scene's way back instead of an empty scene.
TEST(QuestsTest, AnUnknownStoredQuestIsReported) {
  OrreryRun r = RunOrrery("--frames 200 --scene game_quest");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_GE(r.Find("QuestGameController: no quest has the id ''"), 0) << r.output;
}

}  // namespace

namespace {

const char* const kTeacherFile =
    R"({"types": [{"type": "class_heavy", "rule": "ArrangeObjectbyMassRules", "title": "Our class: heavy and light",)"
    R"( "task": "Lightest first.", "levels": [["earth", "jupiter"]]}]})";
const char* const kBrokenFile =
    R"({"types": [{"type": "class_broken", "rule": "ArrangeObjectbyMassRules", "title": "Broken",)"
    R"( "task": "Lightest first.", "levels": [["earth", "vulcan"]]}]})";
const char* const kBrokenMessage =
    "broken.json: types[0].levels[0][1]: unknown element 'vulcan'; use a body of the catalogue (earth, mars, ...) or "
    "one of the file's \"elements\"";

// A user folder with a teacher's file and a broken one.
std::string TeacherHome(const std::string& tag, bool withBroken) {
  std::string home = TempDir(tag);
  std::filesystem::create_directories(home + "/orrery/quests");
  std::ofstream(home + "/orrery/quests/class.json") << kTeacherFile;
  if (withBroken) std::ofstream(home + "/orrery/quests/broken.json") << kBrokenFile;
  return home;
}

// The teacher's type is listed and its quest opens; the broken file is named once and skipped.
TEST(QuestsTest, ATeachersFileInTheUserFolderIsListedAndABrokenOneIsSkipped) {
  std::string home = TeacherHome("teacher", true);
  std::string script = home + "/play.txt";
  // The teacher's type comes after the shipped ones, below the fold: the list is scrolled up first.
  std::ofstream(script) << "at 120 tap-text Quests\nat 130 drag 640 650 640 150 10\nat 160 tap-text Our class: heavy and light\n"
                           "at 200 tap-text 1. Lightest first.\nat 400 quit\n";
  OrreryRun r = RunOrrery("--frames 420 --prefs " + home + "/prefs.sqlite --input " + script, "XDG_DATA_HOME=" + home);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_GE(r.Find(std::string("error Quest file skipped: ")), 0) << r.output;
  EXPECT_GE(r.Find(kBrokenMessage), 0) << r.output;
  EXPECT_GE(r.Find("Quest type 'class_heavy' loaded from"), 0) << r.output;
  EXPECT_GE(r.Find("info Scene loaded: game_quest"), 0) << r.output;
  EXPECT_LT(r.Find("QuestGameController: no quest has the id"), 0) << r.output;
  std::filesystem::remove_all(home);
}

TEST(QuestsTest, CheckQuestsPrintsOneLineABadFileAndItsStatus) {
  std::string good = TeacherHome("check_good", false), bad = TeacherHome("check_bad", true);
  OrreryRun ok = RunOrrery("--check-quests " + good + "/orrery/quests");
  EXPECT_EQ(ok.status, 0) << ok.output;
  EXPECT_NE(ok.output.find("/orrery/quests: every quest file is valid"), std::string::npos) << ok.output;
  OrreryRun fail = RunOrrery("--check-quests " + bad + "/orrery/quests");
  EXPECT_EQ(fail.status, 1) << fail.output;
  EXPECT_NE(fail.output.find(kBrokenMessage), std::string::npos) << fail.output;
  EXPECT_EQ(fail.output.find("class.json"), std::string::npos) << fail.output;
  std::filesystem::remove_all(good);
  std::filesystem::remove_all(bad);
}

}  // namespace
