#pragma once
// Base of everything the engine can destroy: scene objects, components and assets.
// A Ref<T> is a non-owning handle that reads as empty once its target is destroyed:
//
//   engine::Ref<Panel> p = panel;   // from a raw pointer
//   if (p) p->Show();               // false after the panel's destruction took effect
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object() : life_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *life_ = false; }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  // Liveness token shared with handles; false once the object is gone.
  const std::shared_ptr<bool>& life() const { return life_; }

 protected:
  std::string name_;

 private:
  std::shared_ptr<bool> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return (life_ && *life_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; life_.reset(); }

  // Dynamic cast through the handle; empty when the target is not a U.
  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> life_;
};

}  // namespace engine
