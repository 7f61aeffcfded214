// The string tables' XML reader on any text; a closing tag with nothing open is its one documented throw.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "localization/xml_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    XMLTree root = XMLParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)root.GetNode("resources>0>string>0");
  } catch (const std::out_of_range&) {
  }
  return 0;
}
