// A handle to a display object that knows when the object is gone.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/display/Node.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& node) : node_(&node), life_(static_cast<const Node&>(node).life_) {}

  // Null once the node has been removed.
  T* get() const { return life_.expired() ? nullptr : node_; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const {
    if (!*this) throw std::logic_error("a display object was used after its removal");
    return *node_;
  }
  T* operator->() const { return &**this; }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> life_;
};

// Takes an empty or stale handle too.
template <class T>
void safeRemove(const Ref<T>& ref) {
  if (T* node = ref.get()) node->remove();
}

}  // namespace engine
