#include "services/bridge/plugin_debug_menu.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/gui/gui.h"

PluginDebugMenu::PluginDebugMenu(std::string pluginName, std::map<std::string, std::vector<Item>> folders)
    : pluginName_(std::move(pluginName)), folders_(std::move(folders)) {}

const std::vector<PluginDebugMenu::Item>& PluginDebugMenu::Items() const {
  static const std::vector<Item> none;
  auto it = folders_.find(current());
  return it == folders_.end() ? none : it->second;
}

std::vector<std::string> PluginDebugMenu::Labels() const {
  std::vector<std::string> out;
  for (auto& item : Items()) out.push_back(item.label);
  return out;
}

std::string PluginDebugMenu::Title() const {
  return "Custom Code Debug Menu\nPlugin: " + pluginName_ + "\nCurrent Position: " + current();
}

bool PluginDebugMenu::Press(const std::string& label) {
  for (const Item& item : Items()) {
    if (item.label != label) continue;
    // Copied first: an action or a folder change may change the list being read.
    Item chosen = item;
    if (chosen.back) {
      if (stack_.size() > 1) stack_.pop_back();
    } else if (!chosen.folder.empty()) {
      stack_.push_back(chosen.folder);
    } else if (chosen.action) {
      chosen.action();
    }
    return true;
  }
  return false;
}

void PluginDebugMenu::Draw() {
  float bw = engine::Screen::width() / 6.f, bh = engine::Screen::height() / 8.f;
  engine::Rect window{engine::Screen::width() / 2.f, 0, 3 * bw, 5 * bh};
  engine::GUIStyle titleStyle = engine::GUI::skin().box;
  titleStyle.fontSize = int(std::min(window.width, window.height) / 18);
  titleStyle.alignment = engine::TextAnchor::UpperLeft;
  engine::GUI::Box(window, Title(), titleStyle);
  std::vector<std::string> labels = Labels();
  for (size_t i = 0; i < labels.size(); ++i) {
    engine::Rect r{window.x + float(i % 3) * bw, float(1 + i / 3) * bh, bw, bh};
    if (engine::GUI::Button(r, labels[i])) {
      Press(labels[i]);
      return;  // the folder may have changed under the loop
    }
  }
}
