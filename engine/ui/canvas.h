#pragma once
// The root of a UI tree. An overlay canvas covers the screen: its rectangle is the screen size divided by
// the scale (from its CanvasScaler, or scaleFactor), and world coordinates below it are screen pixels.
// Canvases draw in sortingOrder (lower first); a canvas nested in another draws within it unless it
// overrides the sorting.
//
//   GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
//   auto* canvas = root->AddComponent<Canvas>();
//   auto* scaler = root->AddComponent<CanvasScaler>();
//   scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
//   scaler->referenceResolution = {1920, 1080};
//   Canvas::ForceUpdateCanvases();   // layout now instead of at the end of the frame
#include "engine/core/camera.h"
#include "engine/core/component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  Canvas() { wantsUpdate = false; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // a nested canvas that sorts on its own
  bool pixelPerfect = false;
  float scaleFactor = 1;         // without a CanvasScaler; the scaler writes it otherwise
  float referencePixelsPerUnit = 100;
  Ref<Camera> worldCamera;       // for ScreenSpaceCamera (drawn like an overlay)

  // The topmost enabled canvas above this one (itself when it is a root).
  Canvas* rootCanvas();
  bool isRootCanvas();
  // Draws on its own: a root, or a nested canvas with overrideSorting.
  bool sortsOnItsOwn();
  RectTransform* rectTransform() const;

  // Sizes the root rectangle for a screen of w × h pixels (overlay and camera modes).
  void PlaceOnScreen(int w, int h);

  // Lays out every canvas of the current runtime and refreshes the drawable state at once.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
