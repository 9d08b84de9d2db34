#pragma once

#include <cstddef>

#include "platform/core/SceneObject.h"

namespace tint {

// The first component of type T on an object, for hooks that ask every frame. Components are only
// ever added to an object, never taken away, so the answer holds until the object has more.
template <class T>
class FoundComponent {
  public:
    T* in(const SceneObject& object) {
        if (&object != object_ || object.components().size() != seen_) {
            object_ = &object;
            seen_ = object.components().size();
            found_ = object.find<T>();
        }
        return found_;
    }

  private:
    const SceneObject* object_ = nullptr;
    std::size_t seen_ = 0;
    T* found_ = nullptr;
};

}  // namespace tint
