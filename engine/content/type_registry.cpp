/*
 * Holds the descriptions of registered types, finds them by name or C++ type, and runs their field
 * callbacks to read, copy and release objects. Add fills both indexes and the ordered list; the
 * field methods then walk from a type to its bases, adjusting the object pointer at each step. A
 * base is looked up during the walk, so it may be registered after the types derived from it.
 */
#include "engine/content/type_registry.h"

#include <unordered_set>

#include "engine/content/resource_cache.h"
#include "engine/core/log.h"

namespace engine {

// The engine's types are registered first, so they hold their names against later registrations.
TypeRegistry::TypeRegistry() : cache_(std::make_unique<ResourceCache>(*this)) { RegisterEngineTypes(*this); }

// The cache goes first: releasing its assets needs the field descriptions kept here.
TypeRegistry::~TypeRegistry() { cache_.reset(); }

void TypeRegistry::OnUnloadUnused() { cache_->UnloadUnused(); }

TypeInfo* TypeRegistry::Add(const std::string& name, std::type_index type, TypeKind kind) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  info->kind = kind;
  TypeInfo* raw = info.get();
  std::string why;
  if (name.empty()) why = "it has no name";
  else if (byName_.count(name)) why = "the name is taken by another registration";
  else if (auto it = byType_.find(type); it != byType_.end()) why = "its class is already registered as '" + it->second->name + "'";
  if (!why.empty()) {
    // Builder calls on a rejected registration still work; they change nothing the loader uses.
    Debug::LogError("Type '" + name + "' is not registered: " + why + ".");
    // Kept alive because the caller's TypeBuilder goes on writing through the raw pointer.
    rejected_.push_back(std::move(info));
    return raw;
  }
  // byName_ owns the description; the other two containers hold plain pointers, which stay valid
  // when the map grows because the TypeInfo is on the heap.
  byName_[name] = std::move(info);
  byType_[type] = raw;
  order_.push_back(raw);
  return raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& t) const {
  // typeid(void) marks a type without a base; a base that was never registered also gives nullptr
  // and ends the walk.
  return t.base == typeid(void) ? nullptr : Find(t.base);
}

bool TypeRegistry::IsA(const TypeInfo& t, std::type_index type) const {
  // Bounded walk: a base chain longer than the registry means a loop, which Base<B> cannot make, but be safe.
  const TypeInfo* c = &t;
  for (size_t n = 0; c && n <= order_.size(); ++n, c = BaseOf(*c))
    if (c->type == type) return true;
  return false;
}

namespace {

// The chain from the furthest base to `t`, with each type's pointer adjustment.
struct Level {
  const TypeInfo* type;
  void* obj;
};

}  // namespace

void TypeRegistry::ReadFields(const TypeInfo& t, void* obj, const Json& fields, ReadContext& ctx) const {
  if (!fields.is_object()) {
    ctx.Error("expected an object of fields, found " + DescribeJson(fields));
    return;
  }
  // A base part can sit at another address than the whole object, so each level keeps its own
  // pointer for its callbacks. The chain is built from the derived type down and run in reverse:
  // SpaceObjectData's fields are read before PlanetData's.
  std::vector<Level> chain;
  const TypeInfo* c = &t;
  for (void* p = obj; c && chain.size() <= order_.size(); c = BaseOf(*c)) {
    chain.push_back({c, p});
    if (!c->toBase) break;
    p = c->toBase(p);
  }
  std::unordered_set<std::string> known;
  for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
    for (auto& f : level->type->fields) {
      known.insert(f.name);
      auto it = fields.find(f.name);
      if (it == fields.end()) continue;
      ctx.PushField(f.name);
      try {
        f.read(level->obj, *it, ctx);
      } catch (const std::exception& e) {
        ctx.Error(std::string("unreadable value: ") + e.what());
      }
      ctx.Pop();
    }
  }
  // Runs after the whole chain, when known also holds the names of base fields.
  for (auto& [key, value] : fields.items())
    if (!known.count(key)) {
      ctx.PushField(key);
      ctx.Error("unknown field of " + t.name);
      ctx.Pop();
    }
}

void TypeRegistry::CopyFields(const TypeInfo& t, const void* src, void* dst, const CopyContext& ctx) const {
  const TypeInfo* c = &t;
  void* s = const_cast<void*>(src);
  // Fields without a copy callback, such as those made by Property, are skipped. Source and
  // destination must step to the base together, or a callback would get a pointer to the wrong
  // type.
  for (size_t n = 0; c && n <= order_.size(); ++n) {
    for (auto& f : c->fields)
      if (f.copy) f.copy(s, dst, ctx);
    if (!c->toBase) break;
    s = c->toBase(s);
    dst = c->toBase(dst);
    c = BaseOf(*c);
  }
}

void TypeRegistry::ReleaseFields(const TypeInfo& t, void* obj) {
  const TypeInfo* c = &t;
  for (size_t n = 0; c && n <= order_.size(); ++n) {
    for (auto& f : c->fields)
      if (f.release) f.release(obj, *this);
    if (!c->toBase) break;
    obj = c->toBase(obj);
    c = BaseOf(*c);
  }
}

TypeRegistry& Types() { return Runtime::Current().GetService<TypeRegistry>(); }

}  // namespace engine
