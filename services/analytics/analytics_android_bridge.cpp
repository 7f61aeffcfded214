#include "services/analytics/analytics_android_bridge.h"

#include <exception>

#include "services/bridge/native_hash_map.h"

namespace Tallyon {

template <class... A>
void AndroidBridge::Call(const char* method, A&&... args) {
  if (!eventGenerator_) return;  // reports made before StartApp succeeded are lost
  try {
    eventGenerator_->CallStatic<void>(method, std::forward<A>(args)...);
  } catch (const std::exception& e) {
    logger_.LogException(e);
  }
}

template <class... A>
void AndroidBridge::CallWithMap(const char* method, const StringMap& data, A&&... argsBefore) {
  if (!eventGenerator_) return;
  try {
    engine::NativeObjectRef map = MakeNativeHashMap(data);
    eventGenerator_->CallStatic<void>(method, std::forward<A>(argsBefore)..., map);
  } catch (const std::exception& e) {
    logger_.LogException(e);
  }
}

void AndroidBridge::Debug(const std::string& line) {
  if (DebugMode) logger_.Log(line);
}

void AndroidBridge::StartApp() {
  try {
    if (!eventGenerator_) eventGenerator_ = engine::NativeClass::ForName(PLUGIN_CLASS);
  } catch (const std::exception& e) {
    logger_.LogException(e);
  }
  Debug("Call Android. StartApp");
}

void AndroidBridge::PauseApp() { Debug("Call Android. PauseApp"); }

void AndroidBridge::StartScene(int sceneID, const std::string& sceneName) {
  Call("generateStartSceneEvent", sceneID, sceneName);
  Debug("Call Android. StartScene with ID: " + std::to_string(sceneID) + " and name: " + sceneName);
}

void AndroidBridge::ButtonClick(const std::string& buttonName) {
  Call("generateButtonClickEvent", buttonName);
  Debug("Call Android. ButtonClick with name: " + buttonName);
}

void AndroidBridge::GameOver(const std::string& mode) {
  Call("generateGameOverEvent", mode);
  Debug("Call Android. GameOver with mode: " + mode);
}

void AndroidBridge::LootAppend(const std::string& name, int volume) {
  Call("generateLootAppendEvent", name, volume);
  Debug("Call Android. LootAppend. name: " + name + " volume: " + std::to_string(volume));
}

void AndroidBridge::LootConsume(const std::string& name, int volume, const std::string& target) {
  Call("generateLootConsumeEvent", name, target, volume);
  Debug("Call Android. LootConsume. name: " + name + " volume: " + std::to_string(volume));
}

void AndroidBridge::StartLevel(const std::string& name, const std::string& mode) {
  Call("generateStartLevelEvent", name, mode);
  Debug("Call Android. StartLevel. name: " + name + " mode: " + mode);
}

void AndroidBridge::LevelWin(const std::string& name, const std::string& mode) {
  Call("generateWinLevelEvent", name, mode);
  Debug("Call Android. LevelWin. name: " + name + " mode: " + mode);
}

void AndroidBridge::LevelLose(const std::string& name, const std::string& mode) {
  Call("generateLevelLoseEvent", name, mode);
  Debug("Call Android. LevelLose. name: " + name + " mode: " + mode);
}

void AndroidBridge::LogEvent(const std::string& name) {
  Call("generateLogEvent", name);
  Debug("Call Android. LogEvent. name: " + name);
}

void AndroidBridge::LogEvent(const std::string& name, const StringMap& data) {
  CallWithMap("generateLogEvent", data, name);
  Debug("Call Android. LogEvent. name: " + name + " data: " + StringMapToJson(data));
}

void AndroidBridge::LogTimedEvent(const std::string& name) {
  Call("generateLogTimedEvent", name);
  Debug("Call Android. LogTimedEvent. name: " + name);
}

void AndroidBridge::LogTimedEvent(const std::string& name, const StringMap& data) {
  CallWithMap("generateLogTimedEvent", data, name);
  Debug("Call Android. LogTimedEvent. name: " + name + " data: " + StringMapToJson(data));
}

void AndroidBridge::EndTimedEvent(const std::string& name) {
  Call("generateEndTimedEvent", name);
  Debug("Call Android. EndTimedEvent. name: " + name);
}

void AndroidBridge::SetCustomData(const StringMap& data) {
  CallWithMap("generateSetCustomData", data);
  Debug("Call Android. SetCustomData. data: " + StringMapToJson(data));
}

}  // namespace Tallyon
