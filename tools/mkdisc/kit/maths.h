// Points, transforms and noise for the kit. Y is up, things face +z, and angles are degrees.
#pragma once

#include <cmath>
#include <type_traits>
#include <vector>

#include "platform/engine/vector.h"

namespace kit {

template <class T>
concept Number = std::is_arithmetic_v<T>;

// The game's vector, made from numbers of any type so that descriptions need no casts or suffixes.
inline int nearest(float value) { return int(std::floor(value + 0.5f)); }

// The number below `count` for which `measure` is greatest; the first of equals.
template <class Measure>
int greatest(int count, Measure measure) {
    int best = 0;
    for (int i = 1; i < count; ++i) best = measure(best) < measure(i) ? i : best;
    return best;
}

struct Vec : RwV3d {
    constexpr Vec() = default;
    constexpr Vec(const RwV3d& v) : RwV3d(v) {}
    constexpr Vec(Number auto x, Number auto y, Number auto z) : RwV3d{float(x), float(y), float(z)} {}
};

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(float(x)), y(float(y)) {}

    constexpr Vec2 operator+(const Vec2& v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(const Vec2& v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    float length() const { return std::sqrt(x * x + y * y); }
};

using Path = std::vector<Vec>;
using Outline = std::vector<Vec2>;

inline constexpr float kPi = 3.14159265f;

inline float sine(float degrees) { return std::sin(degrees * kPi / 180); }
inline float cosine(float degrees) { return std::cos(degrees * kPi / 180); }
constexpr float mix(float a, float b, float t) { return a + (b - a) * t; }
constexpr float saturate(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
inline float fraction(float v) { return v - std::floor(v); }

// 0 at `from`, 1 at `to`, and an S-curve between. `from` may be the greater.
constexpr float ramp(float from, float to, float v) {
    const float t = saturate((v - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// Components by number: 0 is x, 1 is y, 2 is z.
constexpr float& along(RwV3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
constexpr float along(const RwV3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

struct Bounds {
    Vec low{1e9, 1e9, 1e9};
    Vec high{-1e9, -1e9, -1e9};

    static Bounds between(const Vec& a, const Vec& b);
    void add(const Vec& point);
    bool holds(const Vec& point) const;
    Vec size() const { return high - low; }
    Vec centre() const { return (low + high) * 0.5f; }
};

// Rows, as in the engine: `a * b` applies a first.
struct Transform {
    Vec right = kAxisX;
    Vec up = kAxisY;
    Vec at = kAxisZ;
    Vec pos;

    static Transform translation(const Vec& by) { return {.pos = by}; }
    static Transform rotation(const Vec& angles);  // about z, then x, then y, like a placed object
    static Transform upAlong(const Vec& direction);

    Vec vector(const Vec& v) const { return right * v.x + up * v.y + at * v.z; }
    Vec point(const Vec& p) const { return vector(p) + pos; }
    Transform operator*(const Transform& next) const;
    Transform rigidInverse() const;
};

// The same number in 0..1 for the same arguments: the kit's only source of chance.
float chance(int a, int b = 0, int c = 0);

// Smooth noise in 0..1 with one bump a unit. With a period it repeats after that many units.
float noise(float x, float y, int seed = 0, int periodX = 0, int periodY = 0);

// Three octaves of noise over the unit square, `cells` bumps across; it tiles.
float clouds(float u, float v, int cells, int seed = 0);

// Rows of points, for gem trails, fences and tubes.
Path line(const Vec& from, const Vec& to, int count);
Path circle(const Vec& centre, float radius, int count, float climb = 0, float turns = 1);
Path curve(const Path& through, int count);                       // smooth, through every given point
Path sag(const Vec& from, const Vec& to, float drop, int count);  // a hanging rope

// A star or, with equal radii, a regular polygon, with a point upwards.
Outline star(int points, float outer, float inner);

}  // namespace kit
