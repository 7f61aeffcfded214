#pragma once
// Keys that are empty or only white space count as absent throughout the application.
//
//   if (IsBlankText(object->GetInfo())) infoText->gameObject()->SetActive(false);
#include <string_view>

// True for "" and for text made only of white space: ASCII blanks and the Unicode space characters
// (no-break, ideographic and the other spaces, line and paragraph separators), in UTF-8.
bool IsBlankText(std::string_view text);
