#pragma once
// Values that cross into native platform code: the arguments and results of native calls.
// An argument is a bool, an int, a text or a native object (a map is a native map object);
// a result is one of those or nothing (a void method).
//
//   NativeArgs args{NativeValue(true), NativeValue(std::string("banner"))};
//   if (KindOf(result) != NativeKind::Bool) ...
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;
using NativeObjectRef = std::shared_ptr<NativeObject>;

using NativeValue = std::variant<std::monostate, bool, int, std::string, NativeObjectRef>;
using NativeArgs = std::vector<NativeValue>;

// The kind of a value, also the result kind a call asks for (Void for no result).
enum class NativeKind { Void, Bool, Int, String, Object };

NativeKind KindOf(const NativeValue& v);
const char* NativeKindName(NativeKind k);  // "void", "bool", "int", "string", "object"

// A native call that could not be made or that failed on the native side: a missing class or method,
// a result of another kind than asked, an exception thrown by the native code.
class NativeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Conversions used when arguments are passed as plain C++ values.
inline NativeValue ToNativeValue(bool v) { return NativeValue(v); }
inline NativeValue ToNativeValue(int v) { return NativeValue(v); }
inline NativeValue ToNativeValue(const char* v) { return NativeValue(std::string(v)); }
inline NativeValue ToNativeValue(std::string v) { return NativeValue(std::move(v)); }
inline NativeValue ToNativeValue(NativeObjectRef v) { return NativeValue(std::move(v)); }
inline NativeValue ToNativeValue(NativeValue v) { return v; }

template <class... A>
NativeArgs MakeNativeArgs(A&&... a) {
  NativeArgs out;
  out.reserve(sizeof...(A));
  (out.push_back(ToNativeValue(std::forward<A>(a))), ...);
  return out;
}

// The text of a native string argument or of a native object that wraps one; nullptr otherwise.
const std::string* NativeText(const NativeValue& v);

// Result kind asked for by a C++ result type.
template <class R> constexpr NativeKind NativeKindFor();
template <> constexpr NativeKind NativeKindFor<void>() { return NativeKind::Void; }
template <> constexpr NativeKind NativeKindFor<bool>() { return NativeKind::Bool; }
template <> constexpr NativeKind NativeKindFor<int>() { return NativeKind::Int; }
template <> constexpr NativeKind NativeKindFor<std::string>() { return NativeKind::String; }
template <> constexpr NativeKind NativeKindFor<NativeObjectRef>() { return NativeKind::Object; }

// Extracts a result already checked to be of R's kind.
template <class R> R NativeResultAs(NativeValue v) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    return std::get<R>(std::move(v));
  }
}

}  // namespace engine
