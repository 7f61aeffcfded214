#pragma once
// A small, lenient XML reader for the string tables: elements, attributes, character data, CDATA,
// comments and processing instructions. It validates nothing and builds whatever tree the characters
// lead to; character data is kept verbatim (no trimming, no entity decoding).
//
//   XMLTree root = XMLParser::Parse(text);    // std::out_of_range on a closing tag with nothing open
//   root.GetNode("body>0>Text>0");
//
// The text is read one character at a time; the first rule that applies decides:
//   1. inside a processing instruction: "?>" ends it; nothing else happens;
//   2. not in a quoted value, "<?" begins a processing instruction;
//   3. inside a comment: "-->" ends it;
//   4. not in a quoted value, "<![CDATA[" begins a CDATA section and any other "<!" a comment
//      (so a document type declaration runs to the next "-->");
//   5. inside CDATA: "]]>" ends it; other characters are character data;
//   6. collecting a tag name: a space or ">" completes it; "/name" closes whatever element is open
//      (the name is not compared), any other name opens a child of the current element;
//   7. in a tag, unquoted "/>": a pending attribute is stored (true without a value), the element closes;
//   8. in a tag, unquoted ">": a pending attribute is stored, the tag ends;
//   9. collecting an attribute name: a space or "=" ends it;
//  10. collecting a value: either quote opens it and either closes it; unquoted, a space stores it empty;
//  11. elsewhere in a tag a space is skipped and any other character starts an attribute name;
//  12. outside tags "<" begins a tag and anything else is character data.
// Character data goes to the element open when the next tag is met; what is left at the end is dropped.
// So within a tag only the space separates: a name ends at a space or ">", values must be quoted and "="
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
