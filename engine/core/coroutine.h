#pragma once
// Cooperative per-frame routines on C++20 coroutines.
//
//   engine::Coroutine Blink(Panel* self) {
//     while (true) {
//       self->Toggle();
//       co_await engine::WaitForSeconds{0.5f};   // scaled game time
//     }
//   }
//   StartCoroutine(Blink(this));
//
// Waits: NextFrame{}, WaitForSeconds{s} (scaled), WaitForSecondsRealtime{s} (unscaled),
// WaitUntil{predicate}, an AsyncOperationRef (until done), or another routine's CoroutineRef.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

// Shared with asynchronous engine operations (scene loads, asset unloads, web requests).
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool failed = false;
  // Scene loads only: while false the load stops at 0.9 and does not replace the scenes.
  bool allowSceneActivation = true;
  std::function<void()> completed;  // called once when isDone becomes true
  void Finish(bool ok = true) {
    if (isDone) return;
    failed = !ok;
    progress = 1;
    isDone = true;
    if (completed) completed();
  }
};
using AsyncOperationRef = std::shared_ptr<AsyncOperation>;

struct NextFrame {};
struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct WaitUntil { std::function<bool()> condition; };

struct CoroutineState {
  bool done = false;
};
using CoroutineRef = std::shared_ptr<CoroutineState>;

class Coroutine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // the current wait; empty means "next frame"
    long waitFrame = 0;            // frame on which the current wait began
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(AsyncOperationRef op);
    std::suspend_always await_transform(CoroutineRef other);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : h_(h) {}
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Coroutine() { if (h_) h_.destroy(); }

  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// Runs routines of components; owned by the runtime.
class CoroutineScheduler {
 public:
  CoroutineRef Start(Component* owner, Coroutine routine);
  void Stop(const CoroutineRef& ref);
  void StopAll(const Component* owner);
  // Resumes every routine whose wait is over; routines of dead or inactive owners are dropped.
  void Tick();
  size_t Count() const { return entries_.size(); }
  void Clear();
  CoroutineScheduler();
  ~CoroutineScheduler();

 private:
  struct Entry;
  bool Step(Entry& e);  // resumes once; false when finished or failed
  std::vector<std::unique_ptr<Entry>> entries_;
  bool ticking_ = false;
};

}  // namespace engine
