#pragma once
// The children field of a space object: only objects of the level's declared class E go in, and the
// whole array reads as AbstractSpaceObject handles without a copy (what GetChildrens hands out).
// In content files it is an array of asset paths; an element of another class, a missing asset or an
// empty entry is reported and left out.
//
//   star->childrensObjs = {mercury, venus};    // std::shared_ptr<PlanetSpaceObject> elements
//   star->childrensObjs.Add(earth);
//   std::shared_ptr<PlanetSpaceObject> first = star->childrensObjs[0];
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/value_codec.h"

class AbstractSpaceObject;

template <class E>
class SpaceObjectArray {
 public:
  SpaceObjectArray() = default;
  SpaceObjectArray(std::initializer_list<std::shared_ptr<E>> elements) {
    for (auto& e : elements) Add(e);
  }

  // An empty handle is not a child and is not added.
  void Add(std::shared_ptr<E> element) {
    if (element) items_.push_back(std::move(element));
  }
  void Clear() { items_.clear(); }

  const std::vector<std::shared_ptr<AbstractSpaceObject>>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // Every element went in through Add as an E, so the downcast is exact.
  std::shared_ptr<E> operator[](size_t i) const { return std::static_pointer_cast<E>(items_[i]); }

 private:
  std::vector<std::shared_ptr<AbstractSpaceObject>> items_;
};

namespace engine {

template <class E>
struct ValueCodec<SpaceObjectArray<E>> {
  static bool Read(const Json& j, SpaceObjectArray<E>& out, ReadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected an array, found " + DescribeJson(j));
      return false;
    }
    SpaceObjectArray<E> read;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.PushIndex(i);
      std::shared_ptr<E> child;
      if (ValueCodec<std::shared_ptr<E>>::Read(j[i], child, ctx) && !child)
        ctx.Error("a child must name an object; the empty entry is left out");
      read.Add(std::move(child));
      ctx.Pop();
    }
    out = std::move(read);
    return true;
  }
  static void Copy(const SpaceObjectArray<E>& src, SpaceObjectArray<E>& dst, const CopyContext&) { dst = src; }
  // Parents and children hold each other; the registry breaks those cycles through here.
  static void Release(SpaceObjectArray<E>& v, TypeRegistry&) { v.Clear(); }
};

}  // namespace engine
