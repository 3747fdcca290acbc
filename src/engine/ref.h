#pragma once
#include <memory>

namespace engine {

// Something whose end others may need to notice. The token dies with the owner's memory,
// which for scene objects is at the end of the frame in which they were destroyed.
class Lifetime {
 public:
  std::weak_ptr<void> token() const { return token_; }

 protected:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

 private:
  std::shared_ptr<void> token_ = std::make_shared<char>(0);
};

// A non-owning reference that knows whether its target still exists, like a scene field:
// a destroyed object reads as null.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->token() : std::weak_ptr<void>{}) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->token() : std::weak_ptr<void>{}) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
