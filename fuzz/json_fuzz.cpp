// The JSON codec: any text decodes without a fault, and what it encodes decodes back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/kiv_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const KivJsonValue v = KivJSON::JsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto text = KivJSON::JsonEncode(v);
  if (text && !(KivJSON::JsonDecode(*text) == v)) std::abort();  // the round trip changed the value
  return 0;
}
