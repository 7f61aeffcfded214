#pragma once
// Finds the keys written in brackets in a caption: a run of word characters (letters of any script,
// combining marks, decimal digits, connector punctuation) and white space directly enclosed in "[" and "]".
// Runs in time linear in the text, whatever the text holds.
//
//   for (BracketKey k : FindBracketKeys("[Mass]: [kg]")) text.substr(k.begin, k.length);  // "Mass", "kg"
#include <cstddef>
#include <string_view>
#include <vector>

struct BracketKey {
  size_t begin;   // byte offset of the key, just after its "["
  size_t length;  // bytes up to its "]"; may be 0 for "[]"
};

// Every key, left to right; bytes that are not valid UTF-8 never belong to a key.
std::vector<BracketKey> FindBracketKeys(std::string_view text);
