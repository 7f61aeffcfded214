#pragma once
// Base of a component of which one instance lives for the whole run: the first one created wins and
// survives scene changes; any later one removes its own object.
//
//   class MusicPlayer : public PersistentSingleton<MusicPlayer> { ... };
//   if (auto* p = MusicPlayer::Instance()) p->Play();
//   void MusicPlayer::Awake() { PersistentSingleton::Awake(); if (isDuplicate()) return; ... }
#include "engine/core/component.h"
#include "engine/core/first_instance.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

template <class T>
class PersistentSingleton : public engine::Component {
 public:
  // The live instance, or nullptr (also after it was destroyed).
  static T* Instance() { return instance_.get(); }

  void Awake() override { duplicate_ = !engine::ClaimFirstInstance(instance_, static_cast<T*>(this)); }

 protected:
  // True when this copy lost to an earlier instance and is being removed.
  bool isDuplicate() const { return duplicate_; }

 private:
  inline static engine::Ref<T> instance_;
  bool duplicate_ = false;
};
