#pragma once
// Weak references to scene objects and components.
//
// Every Object and Component carries a life token. A Ref<T> holds the target's address and a
// weak view of its token: once the target is destroyed the token dies and the Ref tests false.
// A default Ref is null. Refs are cheap to copy and never keep a target alive.
#include <memory>

namespace engine {

class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;

  std::weak_ptr<void> lifeToken() const { return token_; }

 protected:
  // Called when the target is destroyed (before its memory goes): every Ref turns false.
  void KillToken() { token_.reset(); }
  bool tokenAlive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads naturally
  Ref(T* target) { Reset(target); }  // NOLINT: taking a reference is implicit by design
  Ref(T& target) { Reset(&target); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.get());
  }

  T* get() const { return (ptr_ != nullptr && !token_.expired()) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void Reset(T* target = nullptr) {
    ptr_ = target;
    if (target != nullptr) {
      token_ = static_cast<const Trackable*>(target)->lifeToken();
    } else {
      token_.reset();
    }
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace engine
