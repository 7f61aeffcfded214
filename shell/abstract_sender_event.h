#pragma once
// An event channel as a shared data asset: every component that sends or listens refers to the same
// asset, so they need no references to each other. Sending calls the handlers in subscription order.
//
//   std::shared_ptr<ChangeFloatValueEvent> speedChannel;      // a field, set from the content file
//   speedChannel->Add(this, &Orbits::OnSpeed);                 // in Start; Remove in OnDestroy
//   speedChannel->SendEvent(0.5f);
#include <functional>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/event.h"

template <class T>
class AbstractSenderEvent : public engine::Asset {
 public:
  using Handler = std::function<void(T)>;

  std::string description;  // an editor note
  // Starts with one handler that does nothing.
  engine::Event<T> OnSentEvent = [] {
    engine::Event<T> e;
    e.Add(Handler([](T) {}));
    return e;
  }();

  // A callable, removable by `key`.
  virtual void AddHandler(Handler handler, const void* key) { OnSentEvent.Add(std::move(handler), key); }
  virtual void RemoveHandler(const void* key) { OnSentEvent.Remove(key); }
  virtual void SendEvent(T value) { OnSentEvent.Raise(value); }

  // A member function of a listener.
  template <class O, class M>
  void Add(O* listener, M method) { OnSentEvent.Add(listener, method); }
  template <class O, class M>
  void Remove(O* listener, M method) { OnSentEvent.Remove(listener, method); }
};
