#pragma once
// Calls bound to pointer events of its object, for content that wires a press or a release to a method
// (a press-scale effect, a drag handle):
//   "triggers": [{"eventID": "PointerDown", "callback": {"calls": [{"target": 3, "method": "OnPress"}]}}]
//
//   trigger->Add(EventTrigger::Type::PointerUp, [this] { Release(); });
#include <functional>
#include <vector>

#include "engine/ui/bound_event.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
 public:
  enum class Type {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, Select = 9, Deselect = 10, BeginDrag = 13, EndDrag = 14
  };
  struct Entry {
    Type eventID = Type::PointerClick;
    BoundEvent<> callback;
  };

  EventTrigger() { wantsUpdate = false; }
  std::vector<Entry> triggers;
  // The pointer data of the event being delivered, for handlers that need the position or movement.
  const PointerEventData* current = nullptr;

  void Add(Type type, std::function<void()> fn);

  void OnPointerEnter(PointerEventData& e) override { Fire(Type::PointerEnter, &e); }
  void OnPointerExit(PointerEventData& e) override { Fire(Type::PointerExit, &e); }
  void OnPointerDown(PointerEventData& e) override { Fire(Type::PointerDown, &e); }
  void OnPointerUp(PointerEventData& e) override { Fire(Type::PointerUp, &e); }
  void OnPointerClick(PointerEventData& e) override { Fire(Type::PointerClick, &e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(Type::BeginDrag, &e); }
  void OnDrag(PointerEventData& e) override { Fire(Type::Drag, &e); }
  void OnEndDrag(PointerEventData& e) override { Fire(Type::EndDrag, &e); }
  void OnDrop(PointerEventData& e) override { Fire(Type::Drop, &e); }
  void OnScroll(PointerEventData& e) override { Fire(Type::Scroll, &e); }
  void OnSelect() override { Fire(Type::Select, nullptr); }
  void OnDeselect() override { Fire(Type::Deselect, nullptr); }

 private:
  void Fire(Type type, const PointerEventData* e);
};

}  // namespace engine
