/*
 * Surrounds the ship with six peaks that drift along z and wrap round, so that it seems to travel.
 * The placed peak makes five copies of itself, takes the sixth place and sets the shared fogDrift;
 * after that each peak moves alone in mPeakDrift until wipeOut tells it to delete itself.
 */
#include "worlds/spirit/ship/peaks.h"

#include "frame/random.h"
#include "frame/scene.h"
#include "script/generic/placement.h"
#include "world/camera/game_camera.h"
#include "world/level.h"
#include "world/weather/ground_fog.h"

namespace {

constexpr int kCopies = 5;
constexpr float kAbeam = 16.0f;
constexpr float kBelow = 11.0f;

// Even places are on one side of the ship, odd ones on the other.
void placePeak(Instance* peak, int place, float spacing, float sunk) {
    const bool even = place % 2 == 0;
    peak->pos = {LevelMiddle.x + (even ? kAbeam : -kAbeam), LevelMiddle.y - kBelow - sunk,
                 WorldMiddle.z - viewDist + spacing * static_cast<float>(place)};
    peak->angY = even ? 205.0f : 155.0f;
    peak->code = mPeakDrift;
    position_object(peak);
}

void createFogBank(const RwV3d& offset) {
    create_fog_inst(LevelMiddle + offset, false, 3.0f, 0.25f, 0.8f, 4.0f, 0.008f);
}

}  // namespace

void instSetupMpeak(Instance* self) {
    LevelMiddle = WorldMiddle - kAxisX * 3.6f;
    // The flag is global, so one left set by an earlier visit would make the new peaks delete
    // themselves in their first frame.
    wipeOut = false;

    // Six spacings equal the distance that mPeakDrift wraps by, which keeps the ring evenly
    // spaced. With a viewDist of 30 and a radius of 6 the spacing is 12, and both six spacings and
    // the wrap are 72.
    const float spacing = (viewDist + self->radius) / 3.0f;
    for (int place = 0; place < kCopies; ++place) {
        const float sunk = place == 0 ? 0.0f : randOneNew() - 0.5f;
        Instance* copy = instanceAt(init_inst(self->pos, self->tocIndex, InstanceKind::Model, mPeakDrift));
        if (copy) placePeak(copy, place, spacing, sunk);
    }
    placePeak(self, kCopies, spacing, 0.0f);

    createFogBank({4.0f * randOnePMNew(), 4.0f * randOneNew() - 1.0f, -viewDist});
    createFogBank({8.0f + randOnePMNew(), 3.0f * randOnePMNew() - 1.0f, 3.0f});
    fogDrift = {0.0f, 0.0f, -0.02f};
}

void mPeakDrift(Instance* self) {
    self->pos.z += fogDrift.z;
    // The radius is included so that a peak is wholly beyond the view distance along z before it
    // jumps to the other end.
    const float reach = self->radius + viewDist;
    const float ahead = self->pos.z - cameraPosition().z;
    if (ahead > reach) self->pos.z -= 2.0f * reach;
    if (ahead < -reach) self->pos.z += 2.0f * reach;

    if (wipeOut) return del_inst(self);
    position_object(self);
}
