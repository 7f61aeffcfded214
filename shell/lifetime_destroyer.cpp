#include "shell/lifetime_destroyer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void LifetimeDestroyer::Update() {
  if (LifeTime < timer) {
    engine::Destroy(gameObject());
  } else {
    timer += engine::Time::deltaTime();
  }
}
