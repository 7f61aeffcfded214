#pragma once
// Data assets that each describe one analytics event; Send() reports it through Analytics::Sender.
// showCount counts the sends of the run; PurchaseInfoContainer::Source is the last source any asset recorded.
//
//   auto info = engine::Resources::Load<Analytics::EventInfo>("Analytics/OpenShop");
//   info->Send();
#include <optional>
#include <string>

#include "engine/content/asset.h"

namespace Analytics {

struct PurchaseInfoContainer {
  inline static std::optional<std::string> Source;  // absent until an asset records one
  static void ResetForTests() { Source.reset(); }
};

class EventInfo : public engine::Asset {
 public:
  std::string eventName;
  virtual void Send() = 0;
};

// Sender::Send(eventName).
class NameInfo : public EventInfo {
 public:
  void Send() override;
};

// Sender::Send(eventName, source) ("isCommercial" = source); records the source.
class NameSourceInfo : public EventInfo {
 public:
  std::string source;
  void Send() override;
};

// Counts the send, records the source, reports source, count and the launch count.
class NameSourceSaveSessionInfo : public EventInfo {
 public:
  std::string source;
  int showCount = 0;
  void Send() override;
};

// Counts the send, reports the last recorded source ("" when none), count and the launch count.
class NameSourceSessionInfo : public EventInfo {
 public:
  int showCount = 0;
  void Send() override;
};

// Sender::SendNameSource(eventName, nameSource, value).
class EventNameSource : public EventInfo {
 public:
  std::string nameSource;
  std::string value;
  void Send() override;
};

}  // namespace Analytics
