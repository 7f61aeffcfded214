#include "engine/core/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Runtime* g_current = nullptr;  // the runtime the static facades read
}

Runtime::Runtime() : previous_(g_current) { g_current = this; }

Runtime::~Runtime() {
  // Components may still touch the runtime while they are torn down.
  g_current = this;
  coroutines.Clear();
  world.Clear();
  order_.clear();
  services_.clear();
  g_current = previous_;
}

Runtime& Runtime::Current() {
  if (!g_current) {
    std::fprintf(stderr, "engine: no Runtime exists; create an engine::Runtime before using engine objects\n");
    std::abort();
  }
  return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void Runtime::Step(double dt) {
  Runtime* prev = g_current;
  g_current = this;

  if (dt < 0) dt = 0;
  time.unscaledDeltaTime = dt;
  time.deltaTime = dt * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += dt;
  time.realtimeSinceStartup += dt;
  ++time.frameCount;

  input.BeginFrame();
  auto tasks = std::move(posted_);
  posted_.clear();
  for (auto& t : tasks) {
    try {
      t();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Posted task failed: ") + e.what());
    }
  }
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->OnFrameBegin();
  scenes.AdvanceAsync();

  world.RunStarts();
  time.fixedAccumulator += time.deltaTime;
  const double eps = 1e-9;  // a frame of exactly one step must run it despite rounding
  for (int steps = 0; time.fixedAccumulator + eps >= time.fixedDeltaTime && steps < 8; ++steps) {
    time.inFixedStep = true;
    time.fixedTime += time.fixedDeltaTime;
    world.RunFixedUpdate();
    time.inFixedStep = false;
    time.fixedAccumulator -= time.fixedDeltaTime;
  }
  if (time.fixedAccumulator + eps >= time.fixedDeltaTime) time.fixedAccumulator = 0;
  if (time.fixedAccumulator < 0) time.fixedAccumulator = 0;  // fell behind: drop the backlog

  world.RunStarts();
  world.RunUpdate();
  coroutines.Tick();
  world.RunLateUpdate();

  for (size_t i = 0; i < order_.size(); ++i) order_[i]->OnGUIBegin();
  world.RunGUI();
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->OnGUIEnd();
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->OnRender();

  world.FlushDestroyed();
  scenes.ApplyPending();
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->OnFrameEnd();

  g_current = prev ? prev : this;
}

void Runtime::RunFrames(int n, double dt) {
  for (int i = 0; i < n && !app.quitRequested; ++i) Step(dt);
}

void Runtime::SetFocus(bool focused) {
  if (app.isFocused == focused) return;
  app.isFocused = focused;
  world.BroadcastFocus(focused);
  app.focusChanged.Raise(focused);
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  world.BroadcastQuit();
  scenes.CloseAll();
  world.DestroyScene(scenes.dontDestroyScene());
}

void Runtime::UnloadUnused() {
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->OnUnloadUnused();
}

// Unloading finishes on the next frame, as an engine that scans its caches would.
AsyncOperationRef UnloadUnusedAssets() {
  Runtime& rt = Runtime::Current();
  auto op = std::make_shared<AsyncOperation>();
  rt.Post([op, &rt] {
    rt.UnloadUnused();
    op->Finish();
  });
  return op;
}

}  // namespace engine
