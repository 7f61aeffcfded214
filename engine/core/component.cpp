#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) Runtime::Current().world.OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyPending_;
}

CoroutineRef Component::StartCoroutine(Coroutine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started on " + typeName_ + " of '" + (owner_ ? owner_->name() : "") +
                    "': the object is inactive. Activate it first.");
    auto ref = std::make_shared<CoroutineState>();
    ref->done = true;
    return ref;
  }
  return Runtime::Current().coroutines.Start(this, std::move(routine));
}

void Component::StopCoroutine(const CoroutineRef& routine) { Runtime::Current().coroutines.Stop(routine); }
void Component::StopAllCoroutines() { Runtime::Current().coroutines.StopAll(this); }

}  // namespace engine
