#pragma once
// Multicast handler lists with delegate semantics:
//   - the same handler may be added several times and is then called several times;
//   - Remove takes out the last added handler equal to the one given;
//   - Raise calls a snapshot of the list, so handlers may add or remove handlers safely.
// Handlers are equal when they are the same free function, or the same member function on the same
// object, or lambdas added with the same non-zero key.
//
//   engine::Event<int> changed;
//   changed.Add(this, &Panel::OnChanged);     // member handler
//   changed.Remove(this, &Panel::OnChanged);
//   changed.Raise(42);
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identity of a handler, used only for equality.
struct DelegateKey {
  const void* target = nullptr;
  unsigned char method[2 * sizeof(void*)] = {};  // member pointers are at most two words on our ABIs
  const void* function = nullptr;

  bool operator==(const DelegateKey& o) const {
    return target == o.target && function == o.function && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  // Free function or static member function.
  void Add(void (*fn)(Args...)) { handlers_.push_back({KeyOf(fn), Fn(fn)}); }
  void Remove(void (*fn)(Args...)) { RemoveKey(KeyOf(fn)); }

  // Member function on an object.
  template <class T, class M>
  void Add(T* obj, M method) {
    handlers_.push_back({KeyOf(obj, method), [obj, method](Args... a) { (obj->*method)(a...); }});
  }
  template <class T, class M>
  void Remove(T* obj, M method) { RemoveKey(KeyOf(obj, method)); }

  // Any callable; key identifies it for removal (key nullptr: it can only go by Clear).
  void Add(Fn fn, const void* key = nullptr) {
    DelegateKey k;
    k.function = key;
    handlers_.push_back({k, std::move(fn)});
  }
  void Remove(const void* key) {
    DelegateKey k;
    k.function = key;
    RemoveKey(k);
  }

  // Calls every handler of the list as it stood when Raise began, in order of addition.
  void Raise(Args... args) const {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (auto& h : snapshot) h.fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }
  bool Empty() const { return handlers_.empty(); }

 private:
  struct Entry {
    DelegateKey key;
    Fn fn;
  };

  static DelegateKey KeyOf(void (*fn)(Args...)) {
    DelegateKey k;
    k.function = reinterpret_cast<const void*>(fn);
    return k;
  }
  template <class T, class M>
  static DelegateKey KeyOf(T* obj, M method) {
    static_assert(sizeof(M) <= sizeof(DelegateKey::method), "member pointer too large");
    DelegateKey k;
    k.target = obj;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }
  void RemoveKey(const DelegateKey& k) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->key == k) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  std::vector<Entry> handlers_;
};

}  // namespace engine
