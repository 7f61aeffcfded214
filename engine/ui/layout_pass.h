#pragma once
// One layout of a UI tree: widths (bottom-up sizes, then top-down controllers), then heights the same way,
// then every element's local position from its anchors.
namespace engine {

class RectTransform;

// `placeRoot` false keeps the root's own placement (an overlay canvas, placed on the screen).
void RunLayout(RectTransform* root, bool placeRoot);

}  // namespace engine
