#include "engine/native/platform_stand_ins.h"

#include "engine/native/native_object.h"

namespace engine {

namespace {

const std::string& TextArg(const NativeArgs& args, size_t i, const char* where) {
  if (i >= args.size()) throw NativeException(std::string(where) + ": missing argument");
  const std::string* s = NativeText(args[i]);
  if (!s) throw NativeException(std::string(where) + ": argument " + std::to_string(i) + " is not a string");
  return *s;
}

NativeValue StringObject(const std::string& text) {
  return NativeObjectRef(std::make_shared<NativeObject>(kPlatformStringClass, std::make_shared<StringStandIn>(text)));
}

}  // namespace

NativeValue StringStandIn::Invoke(const std::string& method, const NativeArgs&) {
  if (method == "toString") return text_;
  if (method == "length") return int(text_.size());
  throw NativeException(std::string("no method ") + kPlatformStringClass + "." + method);
}

NativeValue HashMapStandIn::Invoke(const std::string& method, const NativeArgs& args) {
  if (method == "size") return int(entries_.size());
  if (method == "get") {
    const std::string& key = TextArg(args, 0, "HashMap.get");
    for (auto& [k, v] : entries_)
      if (k == key) return StringObject(v);
    return NativeObjectRef();
  }
  if (method == "put") {
    const std::string& key = TextArg(args, 0, "HashMap.put");
    const std::string& value = TextArg(args, 1, "HashMap.put");
    for (auto& [k, v] : entries_) {
      if (k != key) continue;
      NativeValue previous = StringObject(v);
      v = value;
      return previous;
    }
    entries_.emplace_back(key, value);
    return NativeObjectRef();
  }
  throw NativeException(std::string("no method ") + kPlatformHashMapClass + "." + method);
}

void RegisterPlatformStandIns(NativeClassRegistry& registry) {
  NativeClassDef str;
  str.construct = [](const NativeArgs& args) -> std::shared_ptr<NativeInstance> {
    return std::make_shared<StringStandIn>(args.empty() ? std::string() : TextArg(args, 0, "new String"));
  };
  registry.Register(kPlatformStringClass, std::move(str));
  NativeClassDef map;
  map.construct = [](const NativeArgs&) -> std::shared_ptr<NativeInstance> { return std::make_shared<HashMapStandIn>(); };
  registry.Register(kPlatformHashMapClass, std::move(map));
}

}  // namespace engine
