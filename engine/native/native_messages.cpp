#include "engine/native/native_messages.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

void SendNativeMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) {
    Debug::LogError("Native message '" + method + "' for '" + objectName + "' dropped: no engine is running");
    return;
  }
  rt->Post([objectName, method, argument] { DeliverNativeMessage(objectName, method, argument); });
}

namespace {

// Calls the handler of one receiver; a failing handler is reported and does not stop delivery.
void CallHandler(const NativeMessageHandler& handler, const std::string& objectName, const std::string& method,
                 const std::string& argument) {
  try {
    handler(argument);
  } catch (const std::exception& e) {
    Debug::LogException("Native message '" + method + "' for '" + objectName + "' failed: " + e.what());
  }
}

}  // namespace

void DeliverNativeMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
  GameObject* go = GameObject::Find(objectName);
  if (!go) {
    Debug::LogWarning("Native message '" + method + "' for '" + objectName + "' dropped: no active object of that name");
    return;
  }
  bool handled = false;
  for (NativeMessageReceiver* r : go->GetComponents<NativeMessageReceiver>()) {
    auto& table = r->nativeMessageTable();
    auto it = table.find(method);
    if (it == table.end()) continue;
    handled = true;
    CallHandler(it->second, objectName, method, argument);
  }
  if (!handled)
    Debug::LogWarning("Native message '" + method + "' for '" + objectName + "' dropped: no receiver has that method");
}

}  // namespace engine
