#pragma once
// A fresh runtime with an overlay canvas and an event system, helpers to build UI objects in code and to
// click, drag and type, and a capture of the error log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

using namespace engine;

struct UiFixture : ::testing::Test {
  Runtime rt;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  std::vector<std::string> errors;
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    rt.log.set_echo(false);
    rt.log.messageReceived.Add(
        [this](const std::string& m, const std::string&, LogType t) {
          if (t == LogType::Error || t == LogType::Exception) errors.push_back(m);
        },
        this);
    SetScreen(1280, 720);
    canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  void SetScreen(int w, int h) {
    rt.app.screenWidth = w;
    rt.app.screenHeight = h;
  }

  RectTransform* Root() { return canvas->rectTransform(); }

  // A UI object under `parent` with the given anchors, anchored position, size and pivot.
  RectTransform* Rect(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                      Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->transform()->SetParent(parent, false);
    RectTransform* r = AsRect(go);
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    r->pivot = pivot;
    return r;
  }
  // A centred block with an image to be hit, at `pos` from the parent's centre.
  RectTransform* Block(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    RectTransform* r = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    r->gameObject()->AddComponent<Image>();
    return r;
  }

  void Frame(int n = 1) { rt.RunFrames(n, kFrame); }
  void Press(Vec2 p) {
    rt.input.FeedMouseButton(0, true, p);
    Frame();
  }
  void Release(Vec2 p) {
    rt.input.FeedMouseButton(0, false, p);
    Frame();
  }
  void Click(Vec2 p) {
    Press(p);
    Release(p);
  }
  void MoveTo(Vec2 p) {
    rt.input.FeedMouseMove(p);
    Frame();
  }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
    Release(to);
  }
};

}  // namespace ui_test
