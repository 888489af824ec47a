/*
 * Runs a relay of flames from arch to arch. archCode waits for its room, then shoves the hero,
 * tests a lit arch for his passing, moves it and carries its flames along. A pass marks the arch,
 * lights the nearest unlit one through lightNearestArch and adds to the room's count. archState
 * decides how much of this runs: an unlit arch moves and shoves, a passed one stands still and
 * only shoves. Flames and states are cleared apart, so a fresh start needs both putOutArches and
 * resetArches.
 */
#include "worlds/spirit/trials/arch.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/fire.h"
#include "hero/hero.h"
#include "platform/engine/light.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/particles.h"
#include "world/banks/sound_ids.h"
#include "worlds/spirit/trials/obstacle.h"
#include "worlds/spirit/trials/point_light.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

constexpr float kFlameSide = 0.25f;
constexpr float kFlameHeight = 0.243f;
constexpr RwV3d kFlamePlaces[] = {{-kFlameSide, kFlameHeight, 0.0f}, {kFlameSide, kFlameHeight, 0.0f}};
constexpr float kLightRadius = 0.5f;
constexpr RwRGBAReal kLightColour{0.9f, 0.7f, 0.0f, 1.0f};

constexpr float kPassRange = 0.3f;
constexpr float kSpinStep = 0.5f;

// The frame was made by addLight for this light alone. It is fetched first, because it is reached
// through the light.
void removeLight(ArchFlame& flame) {
    if (!flame.light) return;
    RwFrame* frame = flame.light->frame;
    removePointLight(flame.light);
    RwFrameDestroy(frame);
}

void addLight(ArchFlame& flame, const RwV3d& where) {
    removeLight(flame);
    RwFrame* frame = RwFrameCreate();
    flame.light = addPointLight(frame, kLightRadius);
    if (!flame.light) return RwFrameDestroy(frame);
    RwFrameTranslate(frame, where, RwCombine::Replace);
    RpLightSetColor(flame.light, kLightColour);
}

void putOut(Instance* self) {
    for (ArchFlame& flame : record<Arch>(self).flames) {
        dropInstance(flame.fire);
        removeLight(flame);
    }
}

// Compares the side of the arch's plane that the hero is on now with the side he was on one
// velocity step ago. Differing signs within 0.3 count as a pass, in either direction. Both sides
// are measured from the arch's present place, so its own swaying is not taken for a crossing.
bool heroCrossed(const Instance* self) {
    if (!(objRange(self, dorrelInst) < kPassRange)) return false;
    const RwV3d normal = unit(horizontal(self->frame->matrix.at));
    const RwV3d now = unit(horizontal(dorrelInst->pos - self->pos));
    const RwV3d before = unit(horizontal(dorrelInst->pos - dorrelInst->vel - self->pos));
    return rsgn(dot(normal, now)) != rsgn(dot(normal, before));
}

void awaitHero(Instance* self, Arch& arch) {
    keepSounding(self, kSoundTorch, 0.5f, 0.5f, self->pos + kAxisY * kFlameHeight);
    if (!heroCrossed(self)) return;
    stopChannel(self->sound3d);
    // Set before the call below, which puts out this arch's flames only if it is already Passed.
    arch.archState = ArchState::Passed;
    lightNearestArch(self);
    ++record<TestRoom>(arch.room).archesPassed;
}

void move(Instance* self, Arch& arch) {
    arch.cycle += 1.0f;
    switch (arch.motionMode) {
    case ArchMotion::Still: break;
    // Worked out from home each time, so rounding does not make the arch drift.
    case ArchMotion::Bobbing: self->pos.y = arch.home.y + swayOffset(arch.cycle); break;
    case ArchMotion::Swaying: swaySideways(self, arch.home, arch.cycle); break;
    case ArchMotion::Spinning: self->angY += kSpinStep; break;
    }
}

// At 0 degrees this is {-0.25, 0.243, 0} from the arch, the left flame's place; the right flame is
// asked for with 180 degrees more, which gives +0.25.
RwV3d spunFlamePlace(const Instance* self, float degrees) {
    const float angle = toRadians(degrees);
    return self->pos + RwV3d{-kFlameSide * std::cos(angle), kFlameHeight, kFlameSide * std::sin(angle)};
}

// The arch runs its fires itself, so that their sprites travel with it.
void carryFlame(const Instance* self, const Arch& arch, int side, RwV3d shift) {
    const ArchFlame& flame = arch.flames[side];
    Instance* fire = flame.fire;
    if (!fire) return;
    if (arch.motionMode == ArchMotion::Spinning) {
        const float yaw = self->angY + 180.0f * static_cast<float>(side);
        fire->pos = spunFlamePlace(self, yaw);
        // Spinning does not change the arch's pos, so the caller's shift is zero; the sprites get
        // the flame's own step along the circle instead.
        shift = fire->pos - spunFlamePlace(self, yaw - kSpinStep);
    } else {
        fire->pos += shift;
    }
    if (flame.light) RwFrameTranslate(flame.light->frame, fire->pos, RwCombine::Replace);
    for (Particle& sprite : liveParticles(fire)) sprite.pos += shift;
    fire->visible = true;
    fireCode(fire);
}

}  // namespace

void initArch(Instance* self) {
    auto& arch = record<Arch>(self);
    arch.home = self->pos;
    arch.motionMode = static_cast<ArchMotion>(randInt() & 3);
    self->flags |= kFlagVisibilityTested;
    self->code = archCode;
    self->destroyCode = putOut;
}

void archCode(Instance* self) {
    auto& arch = record<Arch>(self);
    if (!arch.room.wasSet()) arch.room = InstanceRef::fromSlot(getFirstInstanceWithCode(archRoomCode));
    if (!arch.room.wasSet()) return;
    // The room was found once and has gone since, so the arch goes too.
    if (!arch.room) return del_inst(self);
    if (self->camDist > kObstacleRange) return;
    shoveHero(self);
    if (!self->visible || arch.archState == ArchState::Passed) return;

    if (arch.archState == ArchState::Lit) awaitHero(self, arch);
    const RwV3d before = self->pos;
    move(self, arch);
    posRotObject(self);
    // awaitHero may have made the arch Passed in this very call, and then its flames are no longer
    // carried.
    if (arch.archState != ArchState::Lit) return;
    for (const int side : {0, 1}) carryFlame(self, arch, side, self->pos - before);
}

void lightArch(Instance* self) {
    auto& arch = record<Arch>(self);
    for (const int side : {0, 1}) {
        ArchFlame& flame = arch.flames[side];
        const RwV3d where = transformPoint(kFlamePlaces[side], self->frame->matrix);
        addLight(flame, where);
        if (flame.fire) continue;
        flame.fire = InstanceRef::fromSlot(create_fire_inst(where, 75, 0.06f, 0.011f, 0.011f, 0.011f));
        // Without code of its own the fire is run from carryFlame, after its sprites have been
        // moved.
        if (flame.fire) flame.fire->code = nullptr;
    }
    arch.archState = ArchState::Lit;
}

void lightNearestArch(Instance* from) {
    if (!from) return;
    Instance* nearest = nullptr;
    float least = 10000.0f;
    for (Instance* other : listedObjects()) {
        if (other == from || other->code != archCode || record<Arch>(other).archState != ArchState::Unlit) continue;
        const float distance = objRange(from, other);
        if (distance < least) {
            least = distance;
            nearest = other;
        }
    }
    // With no unlit arch left the passed one keeps its flames, as putOut comes after this.
    if (!nearest) return;
    const Arch* passed = findRecord<Arch>(from);
    if (passed && passed->archState == ArchState::Passed) putOut(from);
    lightArch(nearest);
}

void putOutArches() {
    for (Instance* arch : listedObjects()) {
        if (arch->code == archCode) putOut(arch);
    }
}

void resetArches() {
    for (Instance* arch : listedObjects()) {
        if (arch->code != archCode) continue;
        record<Arch>(arch).archState = ArchState::Unlit;
        stopChannel(arch->sound3d);  // the one that was lit when the last try failed
    }
}
