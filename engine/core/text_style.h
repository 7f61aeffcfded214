#pragma once
// How text sits in its rectangle and which face it uses; shared by the interface controls and the
// immediate-mode GUI.
namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace engine
