#pragma once
// One running instance of the engine: its objects, scenes, time, input, log, device facts and
// services. Creating a Runtime makes it current (tests make a fresh one each); destroying it
// restores the previous one. The static facades (Time, Input, Application, SceneManager, Debug)
// read the current runtime.
//
//   engine::Runtime rt;                  // fresh engine, fixed 1/60 s steps below
//   rt.scenes.RegisterBuilder("test", [](Scene&) { ...; return true; });
//   rt.scenes.OpenNow("test");
//   rt.RunFrames(10, 1.0 / 60);
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/coroutine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

// A per-runtime engine module (preferences, web requests, audio, GUI, rendering...).
// Frame hooks run in the order the services were first requested.
class Service {
 public:
  virtual ~Service() = default;
  virtual void OnFrameBegin() {}   // after input, before FixedUpdate/Update
  virtual void OnGUIBegin() {}     // around the immediate-mode GUI pass
  virtual void OnGUIEnd() {}
  virtual void OnRender() {}       // after the GUI pass
  virtual void OnFrameEnd() {}     // after destruction and scene changes were applied
  virtual void OnUnloadUnused() {} // drop cached assets that nothing references
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();        // aborts with a message when none exists
  static Runtime* TryCurrent();

  AppInfo app;
  TimeState time;
  InputState input;
  PlatformLog log;
  CoroutineScheduler coroutines;
  World world;
  SceneManagerState scenes;

  // The service of type T, created on first use.
  template <class T> T& GetService() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>();
    T& ref = *s;
    order_.push_back(s.get());
    services_.emplace(typeid(T), std::move(s));
    return ref;
  }
  template <class T> T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Work to run between frames (native messages, replies); run at the start of the next frame.
  void Post(std::function<void()> task) { posted_.push_back(std::move(task)); }

  // One frame of `dt` real seconds, in the stated order:
  // input → posted tasks → services' OnFrameBegin → async scene progress → Start → FixedUpdate steps →
  // Start (of objects enabled meanwhile) → Update → coroutines → LateUpdate → GUI → render → destruction → scene change → OnFrameEnd.
  void Step(double dt);
  void RunFrames(int n, double dt = 1.0 / 60);
  // Sets focus and tells every component (OnApplicationFocus) and the focus notification.
  void SetFocus(bool focused);
  // Calls OnApplicationQuit on every component, then closes all scenes.
  void Shutdown();
  void UnloadUnused();

 private:
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<Service*> order_;
  std::vector<std::function<void()>> posted_;
  Runtime* previous_ = nullptr;
  bool shutDown_ = false;
};

template <class T> T* FindObjectOfType(bool includeInactive) {
  return Runtime::Current().world.FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
  return Runtime::Current().world.FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
