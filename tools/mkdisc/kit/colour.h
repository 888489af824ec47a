#pragma once

#include "mkdisc/kit/maths.h"

namespace kit {

// Channels of 0..1. Written as 0xRRGGBB wherever a colour is wanted.
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Colour() = default;
    constexpr Colour(int rgb)
        : r(float(rgb >> 16 & 255) / 255), g(float(rgb >> 8 & 255) / 255), b(float(rgb & 255) / 255), a(1) {}
    constexpr Colour(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour operator+(const Colour& c) const { return {r + c.r, g + c.g, b + c.b, a}; }
    constexpr Colour times(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr Colour tinted(const Colour& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Darker or lighter as a painter would mix it: shadows lean to blue, lights to yellow.
    constexpr Colour shaded(float s) const { return {r * (s + (s - 1) * 0.06f), g * s, b * (s - (s - 1) * 0.2f), a}; }

    RwRGBA bytes() const {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(nearest(saturate(v) * 255)); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

inline constexpr Colour kClear;

constexpr Colour blend(const Colour& a, const Colour& b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// The colour at t (0..1) of evenly spaced stops.
inline Colour gradient(std::initializer_list<Colour> stops, float t) {
    const float position = saturate(t) * (float(stops.size()) - 1.001f);
    const Colour* stop = stops.begin() + int(position);
    return blend(stop[0], stop[1], fraction(position));
}

}  // namespace kit
