#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/run_orrery.h"

namespace {

// From the menu into the universe, down to a planet of TRAPPIST-1 and back up by the trail: every choice on
// an object button is reported with its place, crumbs report nothing, a crumb cuts the trail back (TRAPPIST-1
// e can no longer be tapped), the first crumb opens the chooser, and back on a constellation shows the exit
// view, whose Menu button leaves for the menu.
TEST(UniverseTest, MenuToTrappistOneEAndBackByTheTrail) {
  std::string dir = TempDir("universe");
  std::string script = dir + "/input.txt";
  std::ofstream(script) << "at 150 tap-text Universe\n"
                           "at 300 tap-text Aquarius\n"
                           "at 330 tap-text TRAPPIST-1\n"
                           "at 360 tap-text TRAPPIST-1\n"
                           "at 390 tap-text TRAPPIST-1 e\n"
                           "at 420 tap-text Aquarius\n"
                           "at 450 tap-text TRAPPIST-1 e\n"
                           "at 480 tap-text Universe\n"
                           "at 510 tap-text Aquarius\n"
                           "at 540 tap-text Back\n"
                           "at 570 tap-text Menu\n";
  OrreryRun r = RunOrrery("--frames 700 --prefs " + dir + "/prefs.sqlite --input " + script);
  ASSERT_EQ(r.status, 0) << r.output;
  int scene = r.Find("info Scene loaded: universe");
  ASSERT_GE(scene, 0) << r.output;
  std::vector<std::string> events;
  for (int i = scene; i < int(r.log.size()); ++i) {
    auto at = r.log[i].find("LogEvent, with name: choose_");
    if (at != std::string::npos) events.push_back(r.log[i].substr(at + 21));
  }
  EXPECT_EQ(events, (std::vector<std::string>{
                        "choose_constellation , data: {\"name:\":\"obj_constellation_aqr_name\"}",
                        "choose_StarSystem , data: {\"name:\":\"obj_trappist-1-system_name\"}",
                        "choose_StarSystem , data: {\"name:\":\"obj_trappist-1_name\"}",
                        "choose_planet, data: {\"name:\":\"obj_trappist-1-e_name\", \"place\":\"universe\"}",
                        "choose_constellation , data: {\"name:\":\"obj_constellation_aqr_name\"}"}))
      << r.output;
  int gone = r.Find("no interactable control shows the text 'TRAPPIST-1 e'");
  EXPECT_GT(gone, scene) << "the crumb cut the trail back to Aquarius";
  int menu = -1;
  for (int i = scene; i < int(r.log.size()); ++i)
    if (r.log[i] == "info Scene loaded: menu") menu = i;
  EXPECT_GT(menu, scene) << "the exit view's Menu button leads to the menu";
  int errors = 0;
  for (const std::string& line : r.log)
    if ((line.rfind("error ", 0) == 0) && line.find("line 7") == std::string::npos) ++errors;
  EXPECT_EQ(errors, 0) << r.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
