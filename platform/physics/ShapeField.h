#pragma once

#include "platform/core/FieldCodec.h"

namespace tint {

class Shape;
void noteShapeChanged(Shape& shape);

// An editor field of a shape. Writing it, from a file or from game code, tells the physics system
// that the fixture must be worked out again; reading it reads the value.
template <class T>
class ShapeField {
  public:
    ShapeField(Shape& owner, T value) : owner_(owner), value_(value) {}
    ShapeField(const ShapeField&) = delete;

    ShapeField& operator=(const T& value) {
        value_ = value;
        noteShapeChanged(owner_);
        return *this;
    }
    ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

  private:
    Shape& owner_;
    T value_;
};

template <class T>
void loadField(ShapeField<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    T value = out;
    loadField(value, v, ctx);
    out = value;
}

}  // namespace tint
