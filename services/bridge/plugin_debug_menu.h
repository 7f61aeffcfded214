#pragma once
// The on-screen developer menu of a native plugin service: folders of buttons, "Main" first. The
// window stands at the top edge from the screen's middle, 3 button widths (screen width / 6) by 5 button
// heights (screen height / 8); the title fills the first row and the buttons a 3-column grid below.
//
//   PluginDebugMenu menu("Kiv Events", {
//       {"Main", {PluginDebugMenu::Folder("AD API")}},
//       {"AD API", {PluginDebugMenu::Back(), PluginDebugMenu::Action("Show", [] { ... })}}});
//   void OnGUI() override { menu.Draw(); }
#include <functional>
#include <map>
#include <string>
#include <vector>

class PluginDebugMenu {
 public:
  struct Item {
    std::string label;
    std::string folder;            // opens this folder when set
    std::function<void()> action;  // runs when set
    bool back = false;             // returns to the folder before
  };
  static Item Folder(std::string name) { return {name, name, nullptr, false}; }
  static Item Action(std::string label, std::function<void()> fn) { return {std::move(label), "", std::move(fn), false}; }
  static Item Back() { return {"Back", "", nullptr, true}; }

  PluginDebugMenu(std::string pluginName, std::map<std::string, std::vector<Item>> folders);

  // One immediate-mode GUI pass: the window, its title and the current folder's buttons.
  void Draw();
  // What a click on the current folder's button with that label does; false when there is none.
  bool Press(const std::string& label);
  // Back to "Main".
  void Close() { stack_.assign(1, "Main"); }

  const std::string& current() const { return stack_.back(); }
  std::vector<std::string> Labels() const;
  // "Custom Code Debug Menu\nPlugin: <name>\nCurrent Position: <folder>"
  std::string Title() const;

 private:
  const std::vector<Item>& Items() const;

  std::string pluginName_;
  std::map<std::string, std::vector<Item>> folders_;
  std::vector<std::string> stack_{"Main"};
};
