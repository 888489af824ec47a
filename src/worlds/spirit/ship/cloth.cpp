/*
 * Simulates a square grid of points under weight, wind and springs, and copies the result into the
 * ClothGrid that is drawn. A step goes in a fixed order: shift the wind, integrate all points, put
 * the held points back, then copy to the grid. Flags are also shaded, from the normals that
 * externalForces() sums on the way. A sail hangs while fallTime is 0; releaseSail() starts that
 * count, which frees its top edge and in the end deletes it.
 */
#include "worlds/spirit/ship/cloth.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "fx/draw/special.h"
#include "platform/engine/light.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kSide = ClothGrid::kSide;
constexpr int kPoints = kSide * kSide;
constexpr int kSpringReach = 2;  // in rows and columns
constexpr float kFullRateRange = 2.5f;
constexpr int kFallFrames = 600;

using Points = std::array<RwV3d, kPoints>;

struct Cloth {
    float clothWidth = 0.0f;
    float clothHeight = 0.0f;
    RwV3d wind{0.0f, 0.0f, -1.0f};
    int fallTime = 0;  // frames since a sail was released; 0 while it hangs
    int phase = 0;     // on which frames it moves when far away
    Points clothPos;
    Points clothVel;
    Points clothNormal;
};

// Counts the sails, so that neighbours take turns.
int flagflip = 0;

constexpr int pointAt(int row, int column) { return row * kSide + column; }

Cloth& setUpCloth(Instance* self, float width, float height, int sprite) {
    auto& cloth = record<Cloth>(self);
    auto& grid = record<ClothGrid>(self);
    cloth.clothWidth = width;
    cloth.clothHeight = height;
    grid.frontTexture = grid.backTexture = sprites[sprite];

    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const auto r = static_cast<float>(row);
            const auto c = static_cast<float>(column);
            const RwV3d pos = self->pos + RwV3d{0.0f, -r * height / 3.0f, c * width / 3.0f};
            cloth.clothPos[pointAt(row, column)] = pos;
            grid.at(row, column) = {pos, {255, 255, 255, 255}, c / 3.0f, r / 3.0f, {}};
        }
    }
    self->kind = InstanceKind::Code;
    self->radius = 2.0f * (width > height ? width : height);
    return cloth;
}

bool movesThisFrame(const Instance* self, const Cloth& cloth) {
    // Beyond kFullRateRange a cloth moves on every second frame, when framecnt and phase have the
    // same lowest bit. A cloth out of view does not move.
    return self->visible && (self->camDist <= kFullRateRange || ((framecnt ^ cloth.phase) & 1) == 0);
}

// `turnBack` is what a wind that has swung ahead is multiplied by.
void shiftWind(RwV3d& wind, float turnBack) {
    wind.x += 0.1f * randOnePMNew();
    wind.z -= 0.1f * randOnePMNew();
    // Keeps z from ever staying positive: 0.04 becomes -0.04 with a factor of -1, and 0 with a
    // factor of 0.
    if (wind.z > 0.0f) wind.z *= turnBack;
    // Limits the strength without fixing it, so the wind can still drop below 1.
    if (RwV3dLength(wind) > 1.0f) RwV3dNormalize(wind);
}

// The pull of its weight and the push of the wind on every point. Also sums the normals.
Points externalForces(Cloth& cloth, float weight) {
    Points force;
    force.fill({0.0f, -weight, 0.0f});
    cloth.clothNormal = {};

    const auto blowOn = [&](int a, int corner, int b) {
        const Points& p = cloth.clothPos;
        const RwV3d normal = unit(cross(p[a] - p[corner], p[b] - p[corner]));
        for (const int point : {a, corner, b}) {
            // The normal enters twice, so its sign cancels out and the wind pushes the same way
            // whichever side of the triangle it meets.
            force[point] += normal * (0.002f * dot(normal, cloth.wind));
            cloth.clothNormal[point] += normal;
        }
    };
    for (int row = 0; row + 1 < kSide; ++row) {
        for (int column = 0; column + 1 < kSide; ++column) {
            // Both triangles of a cell are wound the same way, so their normals add up at shared
            // points instead of cancelling.
            blowOn(pointAt(row + 1, column), pointAt(row, column + 1), pointAt(row, column));
            blowOn(pointAt(row, column + 1), pointAt(row + 1, column), pointAt(row + 1, column + 1));
        }
    }
    return force;
}

RwV3d springPull(const Cloth& cloth, int row, int column) {
    RwV3d pull;
    for (int k = 0; k < kSide; ++k) {
        for (int l = 0; l < kSide; ++l) {
            if (std::abs(k - row) > kSpringReach || std::abs(l - column) > kSpringReach) continue;
            // The point itself, and any other that has met it (all of them, in a sail of no size), pulls with nothing.
            const RwV3d d = cloth.clothPos[pointAt(k, l)] - cloth.clothPos[pointAt(row, column)];
            const float restSquared = square(0.25f * cloth.clothWidth * static_cast<float>(l - column)) +
                                      square(0.25f * cloth.clothHeight * static_cast<float>(k - row));
            // Pulls when the points are further apart than at rest and pushes when they are
            // closer. With a width of 1, neighbours in a row rest 0.25 apart; at 0.333 the factor
            // is 0.05 * (0.111 - 0.0625) / 0.111, about 0.022 of the gap.
            pull += d * divideOrZero(0.05f * (lengthSquared(d) - restSquared), lengthSquared(d));
        }
    }
    return pull;
}

void integrate(Cloth& cloth, float weight) {
    const Points force = externalForces(cloth, weight);
    // New positions are gathered apart, because springPull() must see the old position of every
    // neighbour.
    Points next;
    for (int point = 0; point < kPoints; ++point) {
        RwV3d& velocity = cloth.clothVel[point];
        // The 0.9 damps the motion and limits the fall: under a weight of 0.001 alone, the speed
        // settles at 0.01 a step.
        velocity = velocity * 0.9f + springPull(cloth, point / kSide, point % kSide) + force[point];
        next[point] = cloth.clothPos[point] + velocity;
    }
    cloth.clothPos = next;
}

void copyToGrid(const Cloth& cloth, ClothGrid& grid) {
    // Colour and texture coordinates stay as they were set up.
    for (int point = 0; point < kPoints; ++point) grid.vertices[point].pos = cloth.clothPos[point];
}

void shade(const Cloth& cloth, ClothGrid& grid) {
    if (!direct2 || !direct2->frame) return;
    const RwV3d& light = direct2->frame->matrix.at;
    for (int point = 0; point < kPoints; ++point) {
        // The absolute value lights both sides alike. A dot product of 0.5 gives 0.7 of full
        // white, and anything from 0.8 up is clamped to white.
        const float lit = 0.2f + std::fabs(dot(unit(cloth.clothNormal[point]), light));
        const std::uint8_t grey = toByte(clampTo(255.0f * lit, 0.0f, 255.0f));
        grid.vertices[point].color = {grey, grey, grey, 255};
    }
}

void moveSail(Instance* self, Cloth& cloth) {
    shiftWind(cloth.wind, 0.0f);
    // A falling sail loses the z part of its wind, and what is left blows at full strength.
    if (cloth.fallTime != 0) cloth.wind = unit({cloth.wind.x, cloth.wind.y, 0.0f});
    integrate(cloth, 0.001f);
    if (cloth.fallTime == 0) {
        for (int column = 0; column < kSide; ++column) {
            // Row 0 comes first in the array, so the column is the index. Column 2 sits at
            // self->pos and column 0 half a width to the side, spaced as the springs rest.
            cloth.clothPos[column] = self->pos + kAxisX * (0.25f * cloth.clothWidth * static_cast<float>(column - 2));
        }
    }
    copyToGrid(cloth, record<ClothGrid>(self));
}

void flap(const Instance* sail) {
    const auto natural = static_cast<float>(naturalPitch(kBankSounds, kSoundFlagFlap));
    const int pitch = toInt(natural + 400.0f * randOneNew() - 200.0f);
    init_SoundPitch(kBankSounds, sail->pos, kSoundFlagFlap, 42, pitch, 1.5f, 1.5f);
}

}  // namespace

void instSetup_FlapFlag(int slot, float width, float height) {
    Instance* self = &inst[slot];
    setUpCloth(self, width, height, kSpriteFlag);
    self->code = flappingFlagCode;
    self->drawCode = flappingFlagDrawCode;
    init_SoundFX(self->pos, kSoundFlagFlap, kBankSounds, 2.0f, 4.0f, 1.0f);
}

void flappingFlagCode(Instance* self) {
    auto& cloth = record<Cloth>(self);
    if (!movesThisFrame(self, cloth)) return;

    shiftWind(cloth.wind, -1.0f);
    integrate(cloth, 0.002f);
    // Just the two pole corners are held; the points between them hang on their springs. This must
    // follow integrate(), which moves them too.
    cloth.clothPos[pointAt(0, 0)] = self->pos;
    cloth.clothPos[pointAt(kSide - 1, 0)] = self->pos - kAxisY * cloth.clothHeight;

    auto& grid = record<ClothGrid>(self);
    copyToGrid(cloth, grid);
    shade(cloth, grid);
}

void instSetup_FlapSail(int slot, float width, float height) {
    Instance* self = &inst[slot];
    // Alternates 1, 0, 1 from sail to sail, so that distant sails share the work between odd and
    // even frames.
    setUpCloth(self, width, height, kSpriteSail).phase = ++flagflip & 1;
    self->code = cheapFlappingFlagCode;
    self->drawCode = cheapFlappingFlagDrawCode;
}

void cheapFlappingFlagCode(Instance* self) {
    auto& cloth = record<Cloth>(self);
    if (movesThisFrame(self, cloth)) moveSail(self, cloth);
    if (randOneNew() < 0.01f) flap(self);
    if (cloth.fallTime == 0) return;

    // The instance follows its first point down, so distance is measured to where the sail is. A
    // hanging sail must not get here: its edge is placed from pos, half a width off, and would
    // creep sideways.
    self->pos = cloth.clothPos[0];
    if (++cloth.fallTime > kFallFrames) del_inst(self);
}

void releaseSail(Instance* sail) { record<Cloth>(sail).fallTime = 1; }
