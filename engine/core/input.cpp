#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

void InputState::FeedMouseMove(Vec2 pos) { pending_.push_back({Pending::Move, 0, false, pos, 0, {}, {}}); }
void InputState::FeedMouseButton(int b, bool down, Vec2 pos) {
  pending_.push_back({Pending::Button, b, down, pos, 0, {}, {}});
}
void InputState::FeedWheel(float delta) { pending_.push_back({Pending::Wheel, 0, false, {}, delta, {}, {}}); }
void InputState::FeedKey(const std::string& name, bool down) {
  pending_.push_back({Pending::Key, 0, down, {}, 0, name, {}});
}
void InputState::FeedTouch(int finger, TouchPhase phase, Vec2 pos) {
  pending_.push_back({Pending::TouchEv, finger, false, pos, 0, {}, phase});
}
void InputState::FeedAxis(const std::string& axis, float value) {
  pending_.push_back({Pending::Axis, 0, false, {}, value, axis, {}});
}

void InputState::FeedText(const std::string& utf8) { pendingText_ += utf8; }

void InputState::BeginFrame() {
  text_ = std::move(pendingText_);
  pendingText_.clear();
  // Per-frame transitions end; finished touches leave, the rest become stationary.
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(up_), std::end(up_), false);
  keysDown_.clear();
  keysUp_.clear();
  axes_.clear();
  prevMouse_ = mouse_;
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }

  for (const Pending& p : pending_) {
    switch (p.kind) {
      case Pending::Move: mouse_ = p.pos; break;
      case Pending::Button:
        if (p.a < 0 || p.a > 2) break;
        mouse_ = p.pos;
        if (p.down && !held_[p.a]) down_[p.a] = true;
        if (!p.down && held_[p.a]) up_[p.a] = true;
        held_[p.a] = p.down;
        break;
      case Pending::Wheel: axes_["Mouse ScrollWheel"] += p.value; break;
      case Pending::Axis: axes_[p.name] += p.value; break;
      case Pending::Key:
        if (p.down) {
          if (!keysHeld_.count(p.name)) keysDown_.insert(p.name);
          keysHeld_.insert(p.name);
        } else if (keysHeld_.erase(p.name)) {
          keysUp_.insert(p.name);
        }
        break;
      case Pending::TouchEv: {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.a; });
        if (p.phase == TouchPhase::Began || it == touches_.end()) {
          if (it != touches_.end()) touches_.erase(it);
          Touch t;
          t.fingerId = p.a;
          t.position = p.pos;
          t.phase = TouchPhase::Began;
          touches_.push_back(t);
          break;
        }
        it->deltaPosition += p.pos - it->position;
        it->position = p.pos;
        // A touch that began this frame stays "began" until the next frame shows its motion.
        if (it->phase != TouchPhase::Began || p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled)
          it->phase = p.phase;
        break;
      }
    }
  }
  pending_.clear();
}

float InputState::GetAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

static InputState& I() { return Runtime::Current().input; }
bool Input::GetMouseButton(int b) { return I().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return I().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return I().GetMouseButtonUp(b); }
Vec2 Input::mousePosition() { return I().mousePosition(); }
int Input::touchCount() { return I().touchCount(); }
Touch Input::GetTouch(int i) { return I().GetTouch(i); }
float Input::GetAxis(const std::string& n) { return I().GetAxis(n); }
bool Input::GetKey(const std::string& n) { return I().GetKey(n); }
bool Input::GetKeyDown(const std::string& n) { return I().GetKeyDown(n); }
bool Input::GetKeyUp(const std::string& n) { return I().GetKeyUp(n); }
bool Input::anyKeyDown() { return I().anyKeyDown(); }
const std::string& Input::inputString() { return I().inputString(); }

}  // namespace engine
