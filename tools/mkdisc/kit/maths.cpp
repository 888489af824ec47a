/*
 * Supplies the arithmetic beneath the kit: boxes, row-vector transforms, repeatable noise and rows
 * of points. The noise is built in layers: an integer hash gives a value for a lattice corner,
 * four such values are blended across a cell, and three sizes of the result are summed. Ropes and
 * curves turn an index into a position from 0 to 1 with one shared helper. No state is kept, so
 * equal arguments give equal results.
 */
#include "mkdisc/kit/maths.h"

#include <algorithm>
#include <cstdint>

namespace kit {
namespace {

// The remainder takes the sign of the value, so -1 in a period of 4 stays -1 until the period is
// added, then gives 3. A period of 0 means no repeat.
int wrapped(int value, int period) { return period > 0 ? (value % period + period) % period : value; }

float share(int index, int count) { return count > 1 ? float(index) / float(count - 1) : 0.0f; }

}  // namespace

Bounds Bounds::between(const Vec& a, const Vec& b) {
    Bounds bounds;
    bounds.add(a);
    bounds.add(b);
    return bounds;
}

void Bounds::add(const Vec& p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

bool Bounds::holds(const Vec& p) const {
    return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y && p.z > low.z && p.z < high.z;
}

Transform Transform::rotation(const Vec& angles) {
    if (angles == RwV3d{}) return {};
    const float sx = sine(angles.x), cx = cosine(angles.x);
    const float sy = sine(angles.y), cy = cosine(angles.y);
    const float sz = sine(angles.z), cz = cosine(angles.z);
    return Transform{{cz, sz, 0}, {-sz, cz, 0}, kAxisZ} * Transform{kAxisX, {0, cx, sx}, {0, -sx, cx}} *
           Transform{{cy, 0, -sy}, kAxisY, {sy, 0, cy}};
}

Transform Transform::upAlong(const Vec& direction) {
    const Vec up = unit(direction);
    // Near the z axis the first cross product shrinks towards nothing, so the x axis less its part
    // along `up` serves instead.
    const Vec right = std::abs(up.z) < 0.99f ? unit(cross(up, kAxisZ)) : unit(cross(cross(up, kAxisX), up));
    return {right, up, cross(right, up)};
}

Transform Transform::operator*(const Transform& next) const {
    return {next.vector(right), next.vector(up), next.vector(at), next.point(pos)};
}

Transform Transform::rigidInverse() const {
    // Swapping rows for columns undoes only unit rows at right angles. They must be set before the
    // next line uses them to carry the position back.
    Transform inverse{{right.x, up.x, at.x}, {right.y, up.y, at.y}, {right.z, up.z, at.z}};
    inverse.pos = -inverse.vector(pos);
    return inverse;
}

float chance(int a, int b, int c) {
    std::uint32_t h = std::uint32_t(a) * 0x9E3779B1u ^ std::uint32_t(b) * 0x85EBCA77u ^ std::uint32_t(c) * 0xC2B2AE3Du;
    h = (h ^ h >> 15 ^ 0x5BD1E995u) * 0x2C1B3C6Du;
    h = (h ^ h >> 12) * 0x297A2D39u;
    // Keeping 24 bits lets a float hold the number exactly, so the result stays below 1.
    return float((h ^ h >> 15) >> 8) / 16777216.0f;
}

float noise(float x, float y, int seed, int periodX, int periodY) {
    const int column = int(std::floor(x)), row = int(std::floor(y));
    const int x0 = wrapped(column, periodX), x1 = wrapped(column + 1, periodX);
    const int y0 = wrapped(row, periodY), y1 = wrapped(row + 1, periodY);
    const float s = ramp(0, 1, x - float(column)), t = ramp(0, 1, y - float(row));
    return mix(mix(chance(x0, y0, seed), chance(x1, y0, seed), s), mix(chance(x0, y1, seed), chance(x1, y1, seed), s),
               t);
}

float clouds(float u, float v, int cells, int seed) {
    // With n as both scale and period, u = 1 meets the same lattice corners as u = 0.
    const auto octave = [&](int n) { return noise(u * float(n), v * float(n), seed + n, n, n); };
    return 0.55f * octave(cells) + 0.3f * octave(cells * 2) + 0.15f * octave(cells * 4);
}

Path line(const Vec& from, const Vec& to, int count) { return sag(from, to, 0, count); }

Path sag(const Vec& from, const Vec& to, float drop, int count) {
    Path path;
    for (int i = 0; i < count; ++i) {
        const float t = share(i, count);
        // The bracket is 0 at both ends and `drop` half way: with a drop of 2, the point a quarter
        // along hangs 1.5 lower.
        path.push_back(from + (to - from) * t - kAxisY * (4 * drop * t * (1 - t)));
    }
    return path;
}

Path circle(const Vec& centre, float radius, int count, float climb, float turns) {
    Path path;
    for (int i = 0; i < count; ++i) {
        // Dividing by the count itself keeps a full turn from ending on its first point: four
        // points stand at 0, 90, 180 and 270.
        const float angle = 360 * turns * float(i) / float(count);
        path.push_back(centre + Vec{radius * sine(angle), climb * share(i, count), radius * cosine(angle)});
    }
    return path;
}

Path curve(const Path& through, int count) {
    const int last = int(through.size()) - 1;
    Path path;
    for (int i = 0; i < count && last >= 0; ++i) {
        const float position = share(i, count) * float(last);
        const float t = fraction(position);
        const auto point = [&](int offset) { return through[std::clamp(int(position) + offset, 0, last)]; };
        const Vec a = point(-1), b = point(0), c = point(1), d = point(2);
        path.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
    return path;
}

Outline star(int points, float outer, float inner) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 360.0f * float(i) / float(points), between = angle + 180.0f / float(points);
        outline.push_back({-outer * sine(angle), outer * cosine(angle)});
        if (inner != outer) outline.push_back({-inner * sine(between), inner * cosine(between)});
    }
    return outline;
}

}  // namespace kit
