#pragma once
// The framework's small JSON codec: decodes text into KivJsonValue (numbers as doubles) and encodes
// values back, with ", " between entries and no \u escapes on output.
//
//   KivJsonValue v = KivJSON::JsonDecode(R"({"a": [1, "x"]})");   // null value for malformed text
//   std::optional<std::string> s = KivJSON::JsonEncode(v);        // {"a":[1, "x"]}; nullopt if unencodable
#include <optional>
#include <string>
#include <string_view>

#include "services/kiv_json_value.h"

class KivJSON {
 public:
  // Nesting deeper than this is refused (null), so hostile text cannot exhaust the stack.
  static constexpr int kMaxDepth = 512;

  static KivJsonValue JsonDecode(std::string_view text);
  static KivJsonValue JsonDecode(const char* text);  // null text gives null
  // nullopt when a number is not finite (it has no JSON text).
  static std::optional<std::string> JsonEncode(const KivJsonValue& value);
};
