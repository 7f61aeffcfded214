#pragma once
// A small XML reader for the string tables: elements, attributes, character data, CDATA, comments and
// processing instructions; character data is kept verbatim (no trimming, no entity decoding).
//
//   XMLTree root = XMLParser::Parse(text);         // XMLSyntaxError ("line 12: <Line> is never closed")
//   XMLTree any = XMLParser::ParseLenient(text);   // whatever tree the characters lead to
//   root.GetNode("body>0>Text>0");
//
// Parse refuses a document that is not well-formed, so that a cut or damaged file is reported where it
// breaks instead of giving a tree with parts missing: every element must be closed by a closing tag naming
// it, nothing but white space may stand outside elements (several top-level elements are allowed), and the
// text must not end inside a tag, comment, CDATA section or processing instruction. ParseLenient checks
// none of this; its one failure is a closing tag with nothing open (std::out_of_range).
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
#include <cstddef>
#include <stdexcept>
#include <string>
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
  static XMLTree ParseLenient(std::string_view text);
};

// Where a document stops being well-formed; what() reads "line <n>: <what is wrong>".
class XMLSyntaxError : public std::runtime_error {
 public:
  XMLSyntaxError(size_t line, const std::string& problem)
      : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}
  size_t line() const { return line_; }  // 1-based

 private:
  size_t line_;
};
