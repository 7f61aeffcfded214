#pragma once
// Easing curves: progress in [0, 1] to eased progress. Tweens are linear unless asked.
namespace engine {

enum class Ease { Linear = 0, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace engine
