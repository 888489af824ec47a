// Small maths that object code uses everywhere.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/vector.h"

// The game's full turn is a little over 2 pi, and all its tuning rests on that. kFullTurn is the turn that
// converts between degrees and radians (toRadians, toDegrees, yawOf), and the turn of the angles tuned on it: the
// spin angle, bobs, rings of particles. kTwoPi is a true 2 pi, for the few angles drawn or wrapped in radians alone.
inline constexpr float kFullTurn = 6.2832851f;
inline constexpr float kTwoPi = 6.2831853f;
inline constexpr float kDegreesPerRadian = 57.29486846923828f;

constexpr float toDegrees(float radians) { return radians * kDegreesPerRadian; }
constexpr float toRadians(float degrees) { return degrees / 360.0f * kFullTurn; }

constexpr float square(float x) { return x * x; }

template <typename T>
constexpr T clampTo(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

// Toward zero, stopping at the ends of the range; a NaN gives 0. Use it wherever a float is not known to fit.
constexpr int toInt(float x) {
    if (x >= 2147483648.0f) return INT32_MAX;
    if (x <= -2147483648.0f) return INT32_MIN;
    return x == x ? static_cast<int>(x) : 0;
}

// a + b, held at the end of the int range that the sum would pass.
constexpr int addHeld(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT32_MAX : INT32_MIN;
}

// The low byte, for colour channels that are meant to wrap.
constexpr std::uint8_t toByte(int x) { return static_cast<std::uint8_t>(x); }
constexpr std::uint8_t toByte(float x) { return toByte(toInt(x)); }

// a / b, or 0 where b is 0.
constexpr float divideOrZero(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// From 0 at t = 0 to 1 at t = 1, slowly at both ends.
inline float easeInOut(float t) { return square(std::sin(1.5707964f * t)); }

// -1, 0 or 1.
constexpr float rsgn(float x) { return x < 0.0f ? -1.0f : x > 0.0f ? 1.0f : 0.0f; }

namespace game {

// Worked out in double precision, unlike the C library's function of this name.
inline float atan2f(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace game

// The yaw in degrees that faces along `direction`.
inline float yawOf(const RwV3d& direction) { return toDegrees(game::atan2f(direction.x, direction.z)); }

constexpr bool RwV3dZeroLength(const RwV3d& v) { return v == RwV3d{}; }

// Mind the order: t = 0 gives b, and t = 1 gives a.
constexpr RwV3d RwV3dLerp(const RwV3d& a, const RwV3d& b, float t) { return b + (a - b) * t; }

inline float RwV3dDistance(const RwV3d& a, const RwV3d& b) { return RwV3dLength(a - b); }
