#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::Add(Type type, std::function<void()> fn) {
  for (Entry& e : triggers)
    if (e.eventID == type) {
      e.callback.Add(std::move(fn), nullptr);
      return;
    }
  Entry e;
  e.eventID = type;
  e.callback.Add(std::move(fn), nullptr);
  triggers.push_back(std::move(e));
}

void EventTrigger::Fire(Type type, const PointerEventData* e) {
  current = e;
  // By index: a callback may add entries.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Raise();
  current = nullptr;
}

}  // namespace engine
