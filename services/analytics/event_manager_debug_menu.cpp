// The analytics developer menu: fixed test reports, one button each, and a random generator of them.
#include "engine/core/coroutine.h"
#include "engine/core/random.h"
#include "services/analytics/event_manager.h"

namespace Tallyon {

namespace {

using Menu = PluginDebugMenu;

// The static map lives until the program ends, so returning a reference is fine. LogEvent and
// LogTimedEvent take an optional map and so receive a copy.
const StringMap& TestKeys() {
  static const StringMap keys{{"key1", "value1"}, {"key2", "value2"}};
  return keys;
}

}  // namespace

// The kinds are the strings used in listGenerateEvents and by the menu buttons. An unknown kind
// does nothing, so a new one needs a branch here as well as its list entry.
void EventManager::SendTestReport(const std::string& kind) {
  if (kind == "StartScene") StartScene(404, "TestScene");
  else if (kind == "ButtonClick") ButtonClick("TestClick");
  else if (kind == "GameOver") GameOver("TestMode");
  else if (kind == "StartLevel") StartLevel("TestLevel", "TestMode");
  else if (kind == "LevelWin") LevelWin("TestLevel", "TestMode");
  else if (kind == "LevelLose") LevelLose("TestLevel", "TestMode");
  else if (kind == "LootConsume") LootConsume("TestLoot", 666, "waste_of_money");
  else if (kind == "LootAppend") LootAppend("TestLoot", 777);
  else if (kind == "LogEvent") LogEvent("LogEventName", TestKeys());
}

// Folders are linked by text: each Menu::Folder title is also a key of f, so both must be renamed
// together. Buttons that capture this rely on the menu being a member of the manager.
PluginDebugMenu EventManager::BuildDebugMenu() {
  std::map<std::string, std::vector<Menu::Item>> f;
  f["Main"] = {Menu::Action("Set Custom\nData",
                            [] { SetCustomData(StringMap{{"player_name", "username"}, {"player_level", "11"}, {"own_gold", "1000"}}); }),
               Menu::Folder("Generate Events"), Menu::Folder("Custom Events"), Menu::Folder("Inner Events")};
  f["Generate Events"] = {Menu::Back(), Menu::Action("Generate Events\nStart", [this] { StartGenerateEvents(); }),
                          Menu::Action("Generate Events\nStop", [this] { StopGenerateEvents(); })};
  // The timed event's start and end buttons must use the same name, or the end would not match the
  // start.
  f["Custom Events"] = {Menu::Back(), Menu::Action("Log Event", [] { LogEvent("LogEvent", TestKeys()); }),
                        Menu::Action("Log Timed Event", [] { LogTimedEvent("TestTimedEvent", TestKeys()); }),
                        Menu::Action("End Timed Event", [] { EndTimedEvent("TestTimedEvent"); })};
  f["Inner Events"] = {Menu::Back(), Menu::Folder("Regular Events"), Menu::Folder("Level Events"), Menu::Folder("Loot Events")};
  f["Regular Events"] = {Menu::Back(), Menu::Action("Start Scene", [this] { SendTestReport("StartScene"); }),
                         Menu::Action("Button Click", [this] { SendTestReport("ButtonClick"); }),
                         Menu::Action("Game Over", [this] { SendTestReport("GameOver"); })};
  f["Level Events"] = {Menu::Back(), Menu::Action("Start Level", [this] { SendTestReport("StartLevel"); }),
                       Menu::Action("Level Win", [this] { SendTestReport("LevelWin"); }),
                       Menu::Action("Level Lose", [this] { SendTestReport("LevelLose"); })};
  f["Loot Events"] = {Menu::Back(), Menu::Action("Loot Consume", [this] { SendTestReport("LootConsume"); }),
                      Menu::Action("Loot Append", [this] { SendTestReport("LootAppend"); })};
  return PluginDebugMenu("Tallyon", std::move(f));
}

void EventManager::StartGenerateEvents() {
  // Ends a running generator first, so that pressing Start twice does not leave two running. It
  // also clears isGenerateEvent, which is why the flag is set afterwards and before the coroutine
  // starts.
  StopGenerateEvents();
  isGenerateEvent = true;
  generator_ = StartCoroutine(GenerateEvents());
}

// Can be called with no generator running, since the handle is tested first and reset last.
void EventManager::StopGenerateEvents() {
  isGenerateEvent = false;
  if (generator_) StopCoroutine(generator_);
  generator_.reset();
}

engine::Coroutine EventManager::GenerateEvents() {
  co_await engine::WaitForSeconds{0.3f};
  // Checked again after every wait, because the flag and the list may change in between. The empty
  // check also protects size() - 1 below, which would wrap around for an empty list.
  while (isGenerateEvent && !listGenerateEvents.empty()) {
    // Both bounds are inclusive: the nine default names give indexes 0 to 8. It is rebuilt each
    // round to follow the current list size.
    std::uniform_int_distribution<size_t> pick(0, listGenerateEvents.size() - 1);
    SendTestReport(listGenerateEvents[pick(engine::Random::Engine())]);
    co_await engine::WaitForSeconds{0.1f};
  }
}

}  // namespace Tallyon
