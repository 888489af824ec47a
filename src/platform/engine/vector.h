// The one vector type, and the small value types that go with it.
#pragma once

#include <cstdint>

struct RwV2d {
    float x = 0.0f;
    float y = 0.0f;
};

struct RwV3d {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr bool operator==(const RwV3d&) const = default;

    constexpr RwV3d operator-() const { return {-x, -y, -z}; }
    constexpr RwV3d operator+(const RwV3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr RwV3d operator-(const RwV3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr RwV3d operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr RwV3d operator/(float s) const { return {x / s, y / s, z / s}; }

    constexpr RwV3d& operator+=(const RwV3d& v) { return *this = *this + v; }
    constexpr RwV3d& operator-=(const RwV3d& v) { return *this = *this - v; }
    constexpr RwV3d& operator*=(float s) { return *this = *this * s; }
    constexpr RwV3d& operator/=(float s) { return *this = *this / s; }
};

inline constexpr RwV3d kAxisX{1.0f, 0.0f, 0.0f};
inline constexpr RwV3d kAxisY{0.0f, 1.0f, 0.0f};
inline constexpr RwV3d kAxisZ{0.0f, 0.0f, 1.0f};

constexpr RwV3d operator*(float s, const RwV3d& v) { return v * s; }

// A vector with the same value on every axis, such as a uniform scale.
constexpr RwV3d uniform(float value) { return {value, value, value}; }

// The vector's shadow on the ground plane.
constexpr RwV3d horizontal(const RwV3d& v) { return {v.x, 0.0f, v.z}; }

// Component by component.
constexpr RwV3d scaled(const RwV3d& v, const RwV3d& by) { return {v.x * by.x, v.y * by.y, v.z * by.z}; }

constexpr float dot(const RwV3d& a, const RwV3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr RwV3d cross(const RwV3d& a, const RwV3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float lengthSquared(const RwV3d& v) { return dot(v, v); }
constexpr float distanceSquared(const RwV3d& a, const RwV3d& b) { return lengthSquared(a - b); }

inline float RwV3dLength(const RwV3d& v) { return __builtin_sqrtf(lengthSquared(v)); }

// Makes v a unit vector and returns the length it had. The zero vector stays zero.
inline float RwV3dNormalize(RwV3d& v) {
    const float length = RwV3dLength(v);
    v = length > 0.0f ? v * (1.0f / length) : RwV3d{};
    return length;
}

// The unit vector along v; zero for the zero vector.
inline RwV3d unit(RwV3d v) {
    RwV3dNormalize(v);
    return v;
}

struct RwRGBA {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    constexpr bool operator==(const RwRGBA&) const = default;
};

// A colour with channels of 0..1.
struct RwRGBAReal {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 0.0f;
};

struct RwSphere {
    RwV3d center;
    float radius = 0.0f;
};

// An axis-aligned box, greatest corner first.
struct RwBBox {
    RwV3d sup;
    RwV3d inf;
};
