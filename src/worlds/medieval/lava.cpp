/*
 * Animates and draws a pool of lava as a grid of 8 by 8 vertices, whose brightness pulses and
 * whose points swirl. The pool also throws up fireballs at random, changes the fog while the
 * camera is below the surface, and burns the hero when he sinks into it. The balls and splats it
 * throws are ordinary `Fireball` instances run by `fireballCode`; the functions here only set them
 * up.
 */
#include "worlds/medieval/lava.h"

#include "frame/scene.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "platform/engine/immediate.h"
#include "platform/engine/render_state.h"
#include "script/generic/appearance.h"
#include "script/generic/model_pool.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/timeline.h"
#include "world/heights.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kSide = 8;
constexpr int kCells = kSide - 1;
constexpr int kLeastHeat = 128;
constexpr int kBurnDamage = 20;
constexpr int kCueQuestBegins = 1;
constexpr float kGravity = -0.00026666667f;
constexpr RwRGBA kGlowColour{255, 255, 255, 200};
constexpr FogColour kFogInside{200, 50, 50};
constexpr FogColour kFogOfTheCave{90, 84, 57};

// A bit of the instance's flags that remembers on which side of the surface the camera was last
// frame.
constexpr std::uint32_t kFlagCameraInside = 0x20000000;

// Two triangles for each of the 49 cells, built at compile time. A row has 8 vertices but only 7
// cells, so cell 8 lies in row 1, column 1, and starts at vertex 9. Its triangles are 9, 17, 18
// and 9, 18, 10.
constexpr auto kGridIndices = [] {
    std::array<RwImVertexIndex, kCells * kCells * 6> indices{};
    auto next = indices.begin();
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        const int v = cell / kCells * kSide + cell % kCells;
        for (const int corner : {v, v + kSide, v + kSide + 1, v, v + kSide + 1, v + 1}) {
            *next++ = static_cast<RwImVertexIndex>(corner);
        }
    }
    return indices;
}();

struct Lava {
    float swirlSpeed = 2.0f;  // degrees per frame
    float swirlStep = -0.01f;
    // This and the view distance hold meaningful values only while the camera is inside.
    float savedFogDist = 0.0f;
    float savedViewDist = 0.0f;
    int heat = kLeastHeat;  // the green and blue of every vertex
    int heatStep = 0;
    RwMatrix swirl{.at = {0.05f, 0.0f, 1.0f}, .pos = {}};

    std::array<RwIm3DVertex, kSide * kSide> vertices;
    std::array<RwV3d, kSide * kSide> restPoints;
};

void pulse(Lava& lava) {
    for (RwIm3DVertex& vertex : lava.vertices) vertex.color = {255, toByte(lava.heat), toByte(lava.heat), 255};
    // The step starts at 0, but the heat starts at its lower limit, so the first call sets the
    // step to 1. The heat then moves between 128 and 255 and always fits the colour byte.
    lava.heat += lava.heatStep;
    if (lava.heat >= 255) lava.heatStep = -1;
    if (lava.heat <= kLeastHeat) lava.heatStep = 1;
}

RwV3d quarterTurn(const RwV3d& offset) { return {offset.z, 0.0f, -offset.x}; }

// Every vertex circles its rest point, a quarter of a turn ahead of its neighbour.
void churn(const Instance* self, Lava& lava) {
    RwMatrixRotate(lava.swirl, kAxisY, lava.swirlSpeed, RwCombine::PreConcat);
    // Half the length of the matrix's horizontal `at` vector, so the circles have a radius of
    // about 0.5 whatever the size of the pool.
    RwV3d rowOffset = horizontal(lava.swirl.at) * 0.5f;
    for (int row = 0; row < kSide; ++row, rowOffset = quarterTurn(rowOffset)) {
        RwV3d offset = rowOffset;
        for (int v = row * kSide; v < (row + 1) * kSide; ++v, offset = quarterTurn(offset)) {
            // The rest points have no height of their own; adding it here each frame lets the
            // surface follow the instance up and down.
            lava.vertices[v].pos = lava.restPoints[v] + offset + kAxisY * self->pos.y;
        }
    }
    lava.swirlSpeed += lava.swirlStep;
    // The speed swings between 2 and 1 degrees per frame, taking about 100 frames each way.
    if (lava.swirlSpeed > 2.0f || lava.swirlSpeed < 1.0f) lava.swirlStep = -lava.swirlStep;
}

void erupt(const Instance* self) {
    // Not of unit length: the upward part is 1, so the ball always rises, at 0.02 to 0.06.
    const RwV3d heading{randOnePMNew(), 1.0f, randOnePMNew()};
    const RwV3d direction = horizontal(randDirection());
    const RwV3d spot = self->pos + direction * (self->radius * randOneNew());
    createLavaBall(spot, heading * (0.02f + 0.04f * randOneNew()));
    init_SoundFXCount(kBankSounds, spot, kSoundFireballLaunch, kPositional, 210, 3.0f, 3.5f);
    throwLavaSplats(spot, 4);
}

void fogTheInside(Instance* self, Lava& lava) {
    const bool inside = campos[0].y < self->pos.y;
    // Goes on only in the frame in which the camera crosses the surface. Otherwise the values
    // saved on the way in would be overwritten by those of the inside.
    if (inside == ((self->flags & kFlagCameraInside) != 0)) return;

    self->flags ^= kFlagCameraInside;
    if (inside) {
        // Must be saved before the lines below replace them. The fog colour is not saved; leaving
        // always brings back that of the cave.
        lava.savedFogDist = fogDist;
        lava.savedViewDist = viewDist;
    }
    fogDist = inside ? 0.7f : lava.savedFogDist;
    viewDist = inside ? 1.0f : lava.savedViewDist;
    fogy = inside ? kFogInside : kFogOfTheCave;
}

// Sets what balls and splats have in common, and returns the record so that the caller can add the
// rest.
Fireball& makeMolten(Instance* self, FireballKind kind, const RwV3d& velocity, float spread) {
    auto& ball = record<Fireball>(self);
    ball.fireballKind = kind;
    ball.target = dorrelInst;
    ball.lifetime = 600;
    ball.velocity = velocity;
    ball.spread = spread;
    ball.gravity = kGravity;
    return ball;
}

}  // namespace

void instSetup_lava(int slot) {
    Instance* self = &inst[slot];
    self->code = lavaCode;
    self->drawCode = lava_drawcode;
    // Half the side of the pool, which is a tenth of the scale: a scale of 100 gives a side of 10
    // and a radius of 5.
    self->radius = self->scale.x / 20.0f;

    auto& lava = record<Lava>(self);
    const RwV3d size = horizontal(self->scale) / 10.0f;
    const RwV3d corner = horizontal(self->pos) - size * 0.5f;
    for (int v = 0; v < kSide * kSide; ++v) {
        const auto row = static_cast<float>(v / kSide);
        const auto column = static_cast<float>(v % kSide);
        // Dividing by the 7 cells, not the 8 vertices, puts the last row and column exactly on the
        // far edge.
        lava.restPoints[v] = corner + scaled({column, 0.0f, row}, size) / kCells;
        lava.vertices[v].pos = lava.restPoints[v] + kAxisY * self->pos.y;
        lava.vertices[v].color = {255, kLeastHeat, kLeastHeat, 255};
        // Whole numbers from 0 to 7, so the texture repeats once per cell. This relies on the
        // wrapping set in `lava_drawcode`.
        lava.vertices[v].u = row;
        lava.vertices[v].v = column;
    }
}

void lavaCode(Instance* self) {
    auto& lava = record<Lava>(self);
    pulse(lava);
    churn(self, lava);
    if (randOneNew() > 0.99f) erupt(self);
    fogTheInside(self, lava);

    // Compares the hero's lowest point with the surface, by height alone. The damage is set anew,
    // not added up, on each frame that he is in.
    if (dorrelInst && dorrelInst->pos.y - kHeroCollisionRadius < self->pos.y) {
        dorrelInst->hitLink = self;
        dorrelStats.pendingDamage = kBurnDamage;
    }
    if (g_setMe == kCueQuestBegins) questNum = kPhaseFirstQuest;
}

void lava_drawcode(Instance* self) {
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Wrap);
    RwRenderStateSet(kStateVertexAlpha, false);
    RwRenderStateSet(kStateTexture, sprites[kSpriteSurface]);
    // The primitive is drawn and ended only if the transform succeeded, as the immediate mode
    // requires.
    if (RwIm3DTransform(record<Lava>(self).vertices)) {
        RwIm3DRenderIndexedPrimitive(RwPrimitive::TriList, kGridIndices);
        RwIm3DEnd();
    }
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
    // The vertices need wrapping, but it is not left on for whatever is drawn next.
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Clamp);
}

int createLavaBall(const RwV3d& position, const RwV3d& velocity) {
    Instance* self = instanceAt(init_inst(position, BALL, InstanceKind::Model, fireballCode));
    // Returns `kNoSlot` if either the instance or its particle pool cannot be had, so callers must
    // be ready for that.
    if (!self || !givePoolToModel(self, fastsprites_drawcode, 100)) return kNoSlot;
    self->scale = uniform(2.0f);
    setAtomicFlags(self, kAtomicRender);
    self->radius = 0.3f;

    Fireball& ball = makeMolten(self, FireballKind::Lava, velocity, 0.09f);
    // The ground height is looked up once, at the starting point, and not again along the flight.
    ball.landingY = get_hi(self->pos);
    ball.passSoundLava = ball.floorSoundArmed = ball.hitSoundArmed = true;
    addFireballSprites(self, 50, sprites[kSpriteOrangeFlame], kGlowColour, 0.18f);
    posRotObjectScale(self);
    return self->index;
}

// Smaller than a ball and without a model: it consists of particles only, and has no landing
// height or sounds set here.
void createLavaSplat(const RwV3d& position, const RwV3d& velocity) {
    Instance* self = instanceAt(init_particle_inst(position, fireballCode, fastsprites_drawcode, 30));
    if (!self) return;
    self->radius = 0.1f;
    makeMolten(self, FireballKind::LavaSplat, velocity, 0.01f);
    addFireballSprites(self, 15, sprites[kSpriteOrangeFlame], kGlowColour, 0.05f);
}

void throwLavaSplats(const RwV3d& position, int count) {
    for (int i = 0; i < count; ++i) {
        const RwV3d direction{randOnePMNew(), 1.0f, randOnePMNew()};
        // The upward part comes to between 0.005 and 0.02, and the sideways parts are never larger
        // than it.
        createLavaSplat(position, direction * (0.015f * randOneNew() + 0.005f));
    }
}
