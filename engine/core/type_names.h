#pragma once
// Readable type names of components ("Transform", "CustomLevelLoader"), without namespaces.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Demangled, namespace-free, template-free name of a type, e.g. "Tallyon::EventManager" -> "EventManager".
std::string ShortTypeName(const std::type_info& t);

template <class T>
const std::string& TypeNameOf() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine
