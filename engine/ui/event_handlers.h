#pragma once
// Pointer events and the handler interfaces the event system calls. A component receives an event by
// implementing the interface; the event goes to the first object, from the one under the pointer up
// through its parents, that has an enabled component implementing it.
//
//   class Swipe : public Component, public IPointerDownHandler, public IPointerUpHandler {
//     void OnPointerDown(PointerEventData& e) override { start = e.position; }
//     void OnPointerUp(PointerEventData& e) override { Classify(start, e.position); }
//   };
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
  int pointerId = -1;              // -1 the mouse, else the finger id of a touch
  PointerButton button = PointerButton::Left;
  Vec2 position{0, 0};             // screen pixels
  Vec2 delta{0, 0};                // movement since the last frame
  Vec2 pressPosition{0, 0};
  Vec2 scrollDelta{0, 0};
  int clickCount = 0;
  float clickTime = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool used = false;               // a handler may mark the event as handled

  Ref<GameObject> pointerEnter;    // object under the pointer (the hit itself)
  Ref<GameObject> pointerPress;    // the press handler of the current press
  Ref<GameObject> rawPointerPress; // what was hit when pressing
  Ref<GameObject> pointerDrag;     // the drag handler of the current press
  Ref<GameObject> hovered;         // the hit object under the pointer this frame (nullptr: none)

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

}  // namespace engine
