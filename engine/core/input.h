#pragma once
// Pointer, touch, axis and key input of the current frame.
// Backends and scripts feed events between frames (Feed*); components read the state (Get*).
// Positions are in screen pixels with the origin at the bottom-left corner.
//
//   if (Input::GetMouseButtonDown(0)) Select(Input::mousePosition());
//   for (int i = 0; i < Input::touchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
//   float zoom = Input::GetAxis("Mouse ScrollWheel");
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class InputState {
 public:
  // Feeding, applied at the start of the next frame in the order fed.
  void FeedMouseMove(Vec2 pos);
  void FeedMouseButton(int button, bool down, Vec2 pos);
  void FeedWheel(float delta);                    // lines; positive scrolls up
  void FeedKey(const std::string& name, bool down);
  void FeedTouch(int fingerId, TouchPhase phase, Vec2 pos);
  void FeedAxis(const std::string& axis, float value);  // value for the next frame only
  void FeedText(const std::string& utf8);               // typed characters, read next frame as inputString()

  // Called by the runtime at the start of a frame.
  void BeginFrame();

  // Reading.
  bool GetMouseButton(int b) const { return b >= 0 && b < 3 && held_[b]; }
  bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && down_[b]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && up_[b]; }
  Vec2 mousePosition() const { return mouse_; }
  Vec2 mouseDelta() const { return mouse_ - prevMouse_; }
  int touchCount() const { return int(touches_.size()); }
  Touch GetTouch(int i) const { return (i >= 0 && i < touchCount()) ? touches_[i] : Touch{}; }
  const std::vector<Touch>& touches() const { return touches_; }
  float GetAxis(const std::string& name) const;
  bool GetKey(const std::string& name) const { return keysHeld_.count(name) > 0; }
  bool GetKeyDown(const std::string& name) const { return keysDown_.count(name) > 0; }
  bool GetKeyUp(const std::string& name) const { return keysUp_.count(name) > 0; }
  bool anyKeyDown() const { return !keysDown_.empty() || down_[0] || down_[1] || down_[2]; }
  // Text typed since the previous frame (UTF-8), for text fields.
  const std::string& inputString() const { return text_; }
  bool mousePresent = true;

 private:
  struct Pending {
    enum Kind { Move, Button, Wheel, Key, TouchEv, Axis } kind;
    int a = 0;
    bool down = false;
    Vec2 pos{0, 0};
    float value = 0;
    std::string name;
    TouchPhase phase = TouchPhase::Began;
  };
  std::vector<Pending> pending_;
  bool held_[3] = {}, down_[3] = {}, up_[3] = {};
  Vec2 mouse_{0, 0}, prevMouse_{0, 0};
  std::vector<Touch> touches_;
  std::map<std::string, float> axes_;
  std::set<std::string> keysHeld_, keysDown_, keysUp_;
  std::string pendingText_, text_;
};

// Static facade over the current runtime's input.
struct Input {
  static bool GetMouseButton(int b);
  static bool GetMouseButtonDown(int b);
  static bool GetMouseButtonUp(int b);
  static Vec2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int i);
  static float GetAxis(const std::string& name);
  static bool GetKey(const std::string& name);
  static bool GetKeyDown(const std::string& name);
  static bool GetKeyUp(const std::string& name);
  static bool anyKeyDown();
  static const std::string& inputString();
};

}  // namespace engine
