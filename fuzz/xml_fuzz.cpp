// The string tables' XML reader on any text, checked and lenient; XMLSyntaxError and (lenient) a closing tag
// with nothing open are its documented throws.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "localization/xml_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    XMLTree root = XMLParser::Parse(text);
    (void)root.GetNode("body>0>Text>0");
  } catch (const XMLSyntaxError& e) {
    if (e.line() == 0 || e.line() > size + 1) __builtin_trap();
  }
  try {
    XMLTree root = XMLParser::ParseLenient(text);
    (void)root.GetNode("resources>0>string>0");
  } catch (const std::out_of_range&) {
  }
  return 0;
}
