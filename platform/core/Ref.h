#pragma once

#include <memory>

namespace tint {

class SceneObject;

// A handle to a scene object or one of its components. It reads as none once the object's
// removal has taken effect (or the scene that owned it is gone), so it can never dangle.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);

    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

  private:
    std::weak_ptr<SceneObject> owner_;
    const SceneObject* ownerObject_ = nullptr;
    T* target_ = nullptr;
};

}  // namespace tint
