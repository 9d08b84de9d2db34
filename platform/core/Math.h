#pragma once

#include <cmath>

namespace tint {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, component by component, so values reached by different arithmetic may
    // differ in the last bit.
    bool operator==(const Vec2&) const = default;
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
};

// Rotation quaternion; the game only turns objects about z, but reads the z component directly.
struct Quat {
    // Defaults to no rotation. A quaternion and its negation turn alike, yet compare unequal here.
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quat&) const = default;
    static Quat fromEulerDegrees(Vec3 e);
    Vec3 toEulerDegrees() const;
};

// Defaults to opaque white, with 1 as a full channel.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// One colour seen through another (a tint over a material's colour).
inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace tint
