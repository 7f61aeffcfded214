// Reading the string tables into Localizator::strings.
#include <exception>
#include <stdexcept>

#include "engine/content/resources.h"
#include "localization/localizator.h"
#include "localization/xml_parser.h"

namespace {

// The last element of that name under `node`, or nullptr.
const XMLNode* LastChild(const XMLNode& node, std::string_view name) {
  const XMLNodeList* list = node.List(name);
  return list && !list->Empty() ? &list->Last() : nullptr;
}

// The document in `text`; a document that is not well-formed fails the import with the file and line.
XMLTree ParseTable(const std::string& text, const std::string& file) {
  try {
    return XMLParser::Parse(text);
  } catch (const XMLSyntaxError& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
}

}  // namespace

void Localizator::ImportStrings() {
  strings = StringTable();
  try {
    std::string file;
    std::optional<std::string> basic = engine::Resources::LoadText(basic_filename, &file);
    if (!basic) throw std::runtime_error("text resource \"" + basic_filename + "\" not found");
    ParseBasicTable(*basic, file);
    for (const std::string& name : ext_filenames)
      if (std::optional<std::string> ext = engine::Resources::LoadText(name, &file)) ParseExtensionTable(*ext, file);
  } catch (const std::exception& e) {
    strings = StringTable();  // what was added before the failure goes too
    Error(std::string("Localizator: Can't load loc file! (") + e.what() + ")");
  }
}

void Localizator::ParseBasicTable(const std::string& text, const std::string& file) {
  XMLTree root = ParseTable(text, file);
  const XMLNode* body = LastChild(root, "body");
  if (!body) {
    Error("Localizator: <body> tag in loc file could not found!");
    return;
  }
  const XMLNode* declared = LastChild(*body, "Languages");
  if (!declared) throw std::runtime_error(file + ": <Languages> missing in <body>");
  ReadDeclaredLanguages(*declared);
  const XMLNode* lines = LastChild(*body, "Text");
  if (!lines) throw std::runtime_error(file + ": <Text> missing in <body>");
  ReadLines(*lines);
}

void Localizator::ParseExtensionTable(const std::string& text, const std::string& file) {
  XMLTree root = ParseTable(text, file);
  const XMLNode* body = LastChild(root, "body");
  if (!body) {
    Error("Localizator: <body> tag in user_loc file could not found!");
    return;
  }
  const XMLNode* lines = LastChild(*body, "Text");
  if (!lines) throw std::runtime_error(file + ": <Text> missing in <body>");
  ReadLines(*lines);
}

void Localizator::ReadDeclaredLanguages(const XMLNode& languagesNode) {
  languageTags.clear();
  languagesNode.ForEach([](std::string_view key, const XMLValue& value) {
    if (key == "_name" || key == "_text") return;
    std::string name(key);
    const XMLNodeList* list = std::get_if<XMLNodeList>(&value);
    if (!list || list->Empty()) throw std::runtime_error("<Languages> holds \"" + name + "\", which is not an element");
    std::optional<std::string_view> tag = list->Last().Text("@tag");
    if (!tag) throw std::runtime_error("<" + name + "> in <Languages> has no \"tag\" attribute");
    LanguageId language;
    if (!TryParseLanguageId(name, &language)) throw std::runtime_error("<Languages> names an unknown language \"" + name + "\"");
    languageTags.emplace(std::string(*tag), language);  // the first declaration of a tag wins
  });
  if (!languageTags.emplace("", LanguageId::English).second)
    throw std::runtime_error("a language in <Languages> declares an empty tag");
}

void Localizator::ReadLines(const XMLNode& textNode) {
  const XMLNodeList* lines = textNode.List("Line");
  if (!lines) return;
  for (size_t i = lines->Count(); i-- > 0;) {  // from the end of the document to its start
    const XMLNode& line = (*lines)[i];
    std::optional<std::string_view> key = line.Text("@text");
    line.ForEach([&](std::string_view tag, const XMLValue& value) {
      if (tag == "_name" || tag == "_text" || tag == "@text") return;
      auto declared = languageTags.find(std::string(tag));
      if (declared == languageTags.end()) return;
      const XMLNodeList* list = std::get_if<XMLNodeList>(&value);
      std::string_view translation;
      if (list && !list->Empty()) translation = list->Last().Text("_text").value_or("");
      if (!key)
        throw std::runtime_error("a <Line> without a \"text\" attribute holds a translation (<" + std::string(tag) +
                                 ">" + std::string(translation.substr(0, 40)) + ")");
      AddString(std::string(*key), std::string(translation), declared->second);
    });
  }
}
