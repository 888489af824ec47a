#include "script/generic/measure.h"

#include <cstdint>

#include "frame/maths.h"

namespace {

constexpr float kFourDecimals = 10000.0f;
constexpr float kBeyondWideIntegers = 0x1p63f;

// Toward zero. A spinning object's angle grows without end, hence the wide integer. A NaN, or a number that even it
// cannot hold, has no defined conversion and counts as 0.
std::int64_t tenThousandths(float x) {
    const float scaledUp = x * kFourDecimals;
    return scaledUp >= -kBeyondWideIntegers && scaledUp < kBeyondWideIntegers ? static_cast<std::int64_t>(scaledUp) : 0;
}

}  // namespace

float posmod(float x, float m) {
    const std::int64_t divisor = tenThousandths(m);
    // A modulus below 0.0001 scales to 0, and the remainder would be a division by zero.
    if (divisor == 0) return 0.0f;
    const float remainder = static_cast<float>(tenThousandths(x) % divisor) / kFourDecimals;
    return remainder < 0.0f ? remainder + m : remainder;
}

float relAng(const Instance* from, const Instance* to) {
    const RwV3d away = unit(horizontal(from->pos - to->pos));
    const float heading = game::atan2f(-away.x, -away.z) * 360.0f / kFullTurn;
    const float turn = posmod(heading - from->angY, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float pointLineDist(const RwV3d& origin, const RwV3d& direction, const RwV3d& point) {
    const RwV3d offset = point - origin;
    // Rounding can take a point on the line just below zero, whose root would be NaN.
    return std::sqrt(std::fmax(lengthSquared(offset) - square(dot(offset, direction)), 0.0f));
}

RwV3d bounceVector(const RwV3d& normal, const RwV3d& v) {
    return v + normal * (2.0f * std::fabs(RwV3dLength(v) * dot(unit(v), normal)));
}

RwV3d makeMove(const Instance* self, float speed) {
    const float heading = posmod(self->angY, 360.0f) * kFullTurn / 360.0f;
    return RwV3d{std::sin(heading), 0.0f, std::cos(heading)} * speed;
}
