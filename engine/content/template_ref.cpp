#include "engine/content/template_ref.h"

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"

namespace engine {

std::shared_ptr<Template> TemplateRef::Load() const {
  if (path_.empty()) return nullptr;
  return Resources::LoadTemplate(path_);
}

std::string TemplateRef::name() const {
  if (GameObject* go = live_.get()) return go->name();
  // A template whose root is an instance of another takes that one's name unless it renames it.
  auto tpl = Load();
  for (int depth = 0; tpl && depth < 16; ++depth) {
    if (!tpl->rootName.empty()) return tpl->rootName;
    const auto& doc = *tpl->document;
    auto it = doc.find("template");
    if (it == doc.end() || !it->is_string()) break;
    tpl = Resources::LoadTemplate(it->get<std::string>());
  }
  return tpl ? "GameObject" : "";
}

}  // namespace engine
