#pragma once
// How each kind of field value is read from a content file and copied by Instantiate.
//   Read:    false (error logged through the context, `out` unchanged) when the value is unusable
//   Copy:    dst takes src; references into the copied subtree are remapped to the copy
//   Release: drops asset handles (breaks reference cycles between cached assets)
// A module can teach the loader a value type of its own with `template <> struct ValueCodec<T>`, declared before
// it registers a field of that type.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/read_context.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/type_names.h"

namespace engine {

// "a number", "a string", ... for messages about the value found.
std::string DescribeJson(const Json& j);
// Vec2..Vec4 from [x, y, ...] or {"x": .., "y": ..}; false with an error.
bool ReadFloats(const Json& j, float* out, int n, ReadContext& ctx);
// Colour from [r, g, b(, a)] in 0..1, {"r":..}, or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);

template <class T, class Enable = void>
struct ValueCodec {
  // Any other class type is a registered struct.
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    T tmp = out;
    if (!ctx.ReadStruct(typeid(T), &tmp, j)) return false;
    out = std::move(tmp);
    return true;
  }
  static void Copy(const T& src, T& dst, const CopyContext& ctx) {
    dst = src;
    ctx.CopyStruct(typeid(T), &src, &dst);
  }
  static void Release(T& v, TypeRegistry& types) { ReleaseStruct(types, typeid(T), &v); }
};

// Values without references: copying is assignment, releasing does nothing.
template <class T>
struct PlainCodec {
  static void Copy(const T& src, T& dst, const CopyContext&) { dst = src; }
  static void Release(T&, TypeRegistry&) {}
};

template <>
struct ValueCodec<bool> : PlainCodec<bool> {
  static bool Read(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) {
      ctx.Error("expected true or false, found " + DescribeJson(j));
      return false;
    }
    out = j.get<bool>();
    return true;
  }
};

template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCodec<T> {
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    long double v;
    if (j.is_number_integer() && j.is_number_unsigned()) v = (long double)j.get<std::uint64_t>();
    else if (j.is_number_integer()) v = (long double)j.get<std::int64_t>();
    else if (j.is_number_float() && std::isfinite(j.get<double>()) && std::floor(j.get<double>()) == j.get<double>())
      v = j.get<double>();
    else {
      ctx.Error("expected a whole number, found " + DescribeJson(j));
      return false;
    }
    if (v < (long double)std::numeric_limits<T>::min() || v > (long double)std::numeric_limits<T>::max()) {
      ctx.Error("number " + j.dump() + " is out of range");
      return false;
    }
    out = T(v);
    return true;
  }
};

template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCodec<T> {
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    if (!j.is_number()) {
      ctx.Error("expected a number, found " + DescribeJson(j));
      return false;
    }
    out = T(j.get<double>());
    return true;
  }
};

template <>
struct ValueCodec<std::string> : PlainCodec<std::string> {
  static bool Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) {
      ctx.Error("expected a string, found " + DescribeJson(j));
      return false;
    }
    out = j.get<std::string>();
    return true;
  }
};

// Registered enumerations: by name ("Landscape") or by number.
template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCodec<T> {
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    std::int64_t v = 0;
    if (!ctx.ReadEnum(typeid(T), j, &v)) return false;
    out = T(v);
    return true;
  }
};

template <int N, class V>
struct VectorCodec : PlainCodec<V> {
  static bool Read(const Json& j, V& out, ReadContext& ctx) {
    float f[4] = {0, 0, 0, 0};
    if (!ReadFloats(j, f, N, ctx)) return false;
    for (int i = 0; i < N; ++i) out[i] = f[i];
    return true;
  }
};
template <> struct ValueCodec<Vec2> : VectorCodec<2, Vec2> {};
template <> struct ValueCodec<Vec3> : VectorCodec<3, Vec3> {};
template <> struct ValueCodec<Vec4> : VectorCodec<4, Vec4> {};

// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct ValueCodec<Quat> : PlainCodec<Quat> {
  static bool Read(const Json& j, Quat& out, ReadContext& ctx) {
    float f[3] = {0, 0, 0};
    if (!ReadFloats(j, f, 3, ctx)) return false;
    out = QuatFromEuler({f[0], f[1], f[2]});
    return true;
  }
};

template <>
struct ValueCodec<Color> : PlainCodec<Color> {
  static bool Read(const Json& j, Color& out, ReadContext& ctx) { return ReadColor(j, out, ctx); }
};

template <class X>
struct ValueCodec<std::vector<X>> {
  // A bad element is reported and left out; the others are kept.
  static bool Read(const Json& j, std::vector<X>& out, ReadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected an array, found " + DescribeJson(j));
      return false;
    }
    std::vector<X> tmp;
    tmp.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.PushIndex(i);
      X x{};
      if (ValueCodec<X>::Read(j[i], x, ctx)) tmp.push_back(std::move(x));
      ctx.Pop();
    }
    out = std::move(tmp);
    return true;
  }
  static void Copy(const std::vector<X>& src, std::vector<X>& dst, const CopyContext& ctx) {
    if constexpr (std::is_same_v<X, bool>) {
      dst = src;
    } else {
      dst.resize(src.size());
      for (size_t i = 0; i < src.size(); ++i) ValueCodec<X>::Copy(src[i], dst[i], ctx);
    }
  }
  static void Release(std::vector<X>& v, TypeRegistry& types) {
    if constexpr (!std::is_same_v<X, bool>)
      for (auto& x : v) ValueCodec<X>::Release(x, types);
  }
};

// Absent (null) or a value.
template <class X>
struct ValueCodec<std::optional<X>> {
  static bool Read(const Json& j, std::optional<X>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    X x = out.value_or(X{});
    if (!ValueCodec<X>::Read(j, x, ctx)) return false;
    out = std::move(x);
    return true;
  }
  static void Copy(const std::optional<X>& src, std::optional<X>& dst, const CopyContext& ctx) {
    if (!src) {
      dst.reset();
      return;
    }
    if (!dst) dst.emplace();
    ValueCodec<X>::Copy(*src, *dst, ctx);
  }
  static void Release(std::optional<X>& v, TypeRegistry& types) {
    if (v) ValueCodec<X>::Release(*v, types);
  }
};

// An asset by resource path ("Planets/Mars"); null or "" for none.
template <class A>
struct ValueCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static bool Read(const Json& j, std::shared_ptr<A>& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      out.reset();
      return true;
    }
    if (!j.is_string()) {
      ctx.Error("expected an asset path, found " + DescribeJson(j));
      return false;
    }
    auto a = std::dynamic_pointer_cast<A>(ctx.LoadAsset(j.get<std::string>(), typeid(A)));
    if (!a) return false;
    out = std::move(a);
    return true;
  }
  static void Copy(const std::shared_ptr<A>& src, std::shared_ptr<A>& dst, const CopyContext&) { dst = src; }
  static void Release(std::shared_ptr<A>& v, TypeRegistry&) { v.reset(); }
};

// A scene object or component by local id (null or "" for none); a component field also accepts an object's id (its first
// component of that type), an object field a component's id (its object).
template <class T>
struct ValueCodec<Ref<T>, std::enable_if_t<std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>>> {
  static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      out.reset();
      return true;
    }
    Object* o = ctx.Resolve(j);
    if (!o) return false;
    T* t = Narrow(o);
    if (!t) {
      ctx.Error("id " + j.dump() + " names '" + o->name() + "', which has no " + TypeNameOf<T>());
      return false;
    }
    out = Ref<T>(t);
    return true;
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CopyContext& ctx) {
    T* s = src.get();
    dst = s ? Ref<T>(Narrow(ctx.Remap(s))) : Ref<T>();
  }
  static void Release(Ref<T>&, TypeRegistry&) {}

 private:
  static T* Narrow(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      if (auto* go = dynamic_cast<GameObject*>(o)) return go;
      auto* c = dynamic_cast<Component*>(o);
      return c ? c->gameObject() : nullptr;
    } else {
      if (auto* t = dynamic_cast<T*>(o)) return t;
      auto* go = dynamic_cast<GameObject*>(o);
      return go ? go->GetComponent<T>() : nullptr;
    }
  }
};

// A template by path ("UI/RowButton"), or a local id of an object in the same file that serves as original.
template <>
struct ValueCodec<TemplateRef> {
  static bool Read(const Json& j, TemplateRef& out, ReadContext& ctx);
  static void Copy(const TemplateRef& src, TemplateRef& dst, const CopyContext& ctx);
  static void Release(TemplateRef&, TypeRegistry&) {}
};

}  // namespace engine
