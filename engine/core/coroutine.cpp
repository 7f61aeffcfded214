#include "engine/core/coroutine.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
TimeState& Clock() { return Runtime::Current().time; }
}  // namespace

std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
  long frame = Clock().frameCount;
  ready = [frame] { return Clock().frameCount > frame; };
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
  double until = Clock().time + w.seconds;
  ready = [until] { return Clock().time >= until; };
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  double until = Clock().unscaledTime + w.seconds;
  ready = [until] { return Clock().unscaledTime >= until; };
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitUntil w) {
  ready = std::move(w.condition);
  if (!ready) ready = [] { return true; };
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(AsyncOperationRef op) {
  ready = [op] { return !op || op->isDone; };
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(CoroutineRef other) {
  ready = [other] { return !other || other->done; };
  return {};
}

struct CoroutineScheduler::Entry {
  Coroutine::Handle handle;
  Ref<Component> owner;
  const Component* ownerKey = nullptr;
  CoroutineRef state;
  bool running = false;
  bool finished = false;

  ~Entry() {
    if (handle) handle.destroy();
    if (state) state->done = true;
  }
};

CoroutineRef CoroutineScheduler::Start(Component* owner, Coroutine routine) {
  auto e = std::make_unique<Entry>();
  e->handle = routine.Release();
  e->owner = owner;
  e->ownerKey = owner;
  e->state = std::make_shared<CoroutineState>();
  CoroutineRef ref = e->state;
  if (!e->handle) {
    ref->done = true;
    return ref;
  }
  Entry& entry = *e;
  entries_.push_back(std::move(e));
  if (!Step(entry)) entry.finished = true;
  if (entry.finished && !ticking_) {
    std::erase_if(entries_, [](const auto& x) { return x->finished && !x->running; });
  }
  return ref;
}

bool CoroutineScheduler::Step(Entry& e) {
  e.running = true;
  e.handle.promise().ready = nullptr;
  e.handle.resume();
  e.running = false;
  if (e.handle.promise().error) {
    try {
      std::rethrow_exception(e.handle.promise().error);
    } catch (const std::exception& ex) {
      Debug::LogException(std::string("Coroutine of ") + (e.owner ? e.owner->typeName() : std::string("?")) +
                          " failed: " + ex.what());
    } catch (...) {
      Debug::LogException("Coroutine failed with an unknown exception");
    }
    return false;
  }
  return !e.handle.done() && !e.finished;
}

void CoroutineScheduler::Stop(const CoroutineRef& ref) {
  for (auto& e : entries_)
    if (e->state == ref) e->finished = true;
  if (!ticking_) std::erase_if(entries_, [](const auto& x) { return x->finished && !x->running; });
}

void CoroutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e->ownerKey == owner) e->finished = true;
  if (!ticking_) std::erase_if(entries_, [](const auto& x) { return x->finished && !x->running; });
}

void CoroutineScheduler::Tick() {
  ticking_ = true;
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    Component* owner = e.owner.get();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() ||
        owner->gameObject()->destroyPending()) {
      e.finished = true;
      continue;
    }
    auto& ready = e.handle.promise().ready;
    if (ready && !ready()) continue;
    if (!Step(e)) e.finished = true;
  }
  ticking_ = false;
  std::erase_if(entries_, [](const auto& x) { return x->finished && !x->running; });
}

void CoroutineScheduler::Clear() {
  ticking_ = false;
  entries_.clear();
}

}  // namespace engine

namespace engine {
CoroutineScheduler::CoroutineScheduler() = default;
CoroutineScheduler::~CoroutineScheduler() { Clear(); }
}  // namespace engine
