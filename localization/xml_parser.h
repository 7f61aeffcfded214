#pragma once
// A small, lenient XML reader for the string tables: elements, attributes, character data, CDATA,
// comments and processing instructions. It validates nothing and builds whatever tree the characters
// lead to; character data is kept verbatim (no trimming, no entity decoding).
//
//   XMLTree root = XMLParser::Parse(text);    // std::out_of_range on a closing tag with nothing open
//   root.GetNode("body>0>Text>0");
//
// Within a tag only the space separates: a name ends at a space or ">", values must be quoted and "="
// must follow the attribute name directly; an empty element needs a space before "/>".
// Paths: segments joined by ">"; a segment naming a list must be followed by a decimal index; a segment
// naming a text or flag returns it at once; a bad index or missing key gives nothing.
#include <string_view>

#include "localization/xml_node.h"

class XMLParser {
 public:
  static constexpr char LT = '<';
  static constexpr char GT = '>';
  static constexpr char SPACE = ' ';
  static constexpr char QUOTE = '"';
  static constexpr char QUOTE2 = '\'';
  static constexpr char SLASH = '/';
  static constexpr char QMARK = '?';
  static constexpr char EQUALS = '=';
  static constexpr char EXCLAMATION = '!';
  static constexpr char DASH = '-';
  static constexpr char SQR = ']';

  // The root: "_text" (character data outside all elements) and one list per top-level element name.
  static XMLTree Parse(std::string_view text);
};
