#include "engine/native/native_value.h"

#include "engine/native/native_object.h"

namespace engine {

NativeKind KindOf(const NativeValue& v) {
  switch (v.index()) {
    case 1: return NativeKind::Bool;
    case 2: return NativeKind::Int;
    case 3: return NativeKind::String;
    case 4: return NativeKind::Object;
    default: return NativeKind::Void;
  }
}

const char* NativeKindName(NativeKind k) {
  switch (k) {
    case NativeKind::Void: return "void";
    case NativeKind::Bool: return "bool";
    case NativeKind::Int: return "int";
    case NativeKind::String: return "string";
    case NativeKind::Object: return "object";
  }
  return "void";
}

const std::string* NativeText(const NativeValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return s;
  if (auto* o = std::get_if<NativeObjectRef>(&v))
    if (*o && (*o)->instance()) return (*o)->instance()->Text();
  return nullptr;
}

}  // namespace engine
