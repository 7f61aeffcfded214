#pragma once
// Messages from native code to a named scene object: (object name, method name, one text argument).
// They are queued and delivered at the start of the next frame, between frames, the way platform
// plugins' replies arrive. The receiving component exposes its methods as a table.
//
//   class Hub : public engine::Component, public engine::NativeMessageReceiver {
//     Hub() { table_["onReady"] = [this](const std::string& arg) { ... }; }
//     const NativeMessageTable& nativeMessageTable() const override { return table_; }
//   };
//   engine::SendNativeMessage("Hub", "onReady", "");   // delivered next frame
#include <functional>
#include <map>
#include <string>

namespace engine {

using NativeMessageHandler = std::function<void(const std::string& argument)>;
using NativeMessageTable = std::map<std::string, NativeMessageHandler>;

// Mixin for components that accept native messages.
class NativeMessageReceiver {
 public:
  virtual ~NativeMessageReceiver() = default;
  virtual const NativeMessageTable& nativeMessageTable() const = 0;
};

// Queues a message on the current runtime. At delivery the first active object of that name gets it:
// every receiver component on it with a handler of that name is called. A message that finds no
// object or no handler is dropped with one warning.
void SendNativeMessage(const std::string& objectName, const std::string& method, const std::string& argument);

// Delivers at once (what the queued task does).
void DeliverNativeMessage(const std::string& objectName, const std::string& method, const std::string& argument);

}  // namespace engine
