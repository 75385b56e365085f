#pragma once

#include <memory>

namespace platform {

// Base of everything that others may hold a weak handle to. The life token dies with the
// object, so a Ref can always tell whether its target still lives: there is no dangling pointer.
class Object {
 public:
  Object() : Life(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<void> LifeToken() const { return Life; }

 private:
  std::shared_ptr<char> Life;
};

// A weak handle to an Object owned elsewhere. Get() answers null once the object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Target(object) {
    if (object != nullptr) Token = static_cast<const Object*>(object)->LifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return Token.expired() ? nullptr : Target; }
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() { *this = Ref(); }

  // Identity comparison; a freed target still compares by its former address.
  bool operator==(const Ref& other) const { return Target == other.Target; }
  bool operator==(const T* other) const { return Target == other; }

 private:
  T* Target = nullptr;
  std::weak_ptr<void> Token;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace platform
