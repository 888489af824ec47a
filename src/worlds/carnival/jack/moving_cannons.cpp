/*
 * Sinks the cannons into the ground, lifts them in stages, spots the spirit blast that loads one,
 * burns its fuse and fires it. findMovingCannons has to come first, because it writes the record
 * that raising, moving and aiming read. Raising just shifts a goal height, and each call to
 * moveCannon brings the cannon a little nearer to it.
 */
#include "worlds/carnival/jack/moving_cannons.h"

#include "frame/clock.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "platform/engine/frame.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/banks/sound_ids.h"
#include "worlds/carnival/jack/looping_sound.h"
#include "worlds/carnival/jack/scene.h"
#include "worlds/spirit/ship/gunnery.h"

namespace {

constexpr float kDrop = 1.8f;
constexpr float kRiseShare = 0.01f;
constexpr float kFuseRadius = 0.15f;

struct MovingCannon {
    float goal = 0.0f;
    float step = 0.0f;
};

// Half the drop is 0.9, so this point lies 2 * 0.9 + 0.4 = 2.2 above the cannon's position,
// however far it has risen.
RwV3d barrelOf(Instance* cannon) { return cannon->pos + kAxisY * (2.0f * record<MovingCannon>(cannon).step + 0.4f); }

}  // namespace

MovingCannons findMovingCannons() {
    const MovingCannons cannons = findObjectsOfType<kMovingCannons>("movingCannon");
    for (Instance* cannon : cannons) {
        if (!cannon) continue;
        cannon->pos.y -= kDrop;
        // The goal starts at the sunk height, so the cannon stays put until it is raised. Two
        // raises of 0.9 make up the drop of 1.8.
        record<MovingCannon>(cannon) = {.goal = cannon->pos.y, .step = kDrop / 2.0f};
    }
    return cannons;
}

void raiseCannon(Instance* cannon) {
    if (auto* lift = findRecord<MovingCannon>(cannon)) lift->goal += lift->step;
}

void moveCannon(Instance* cannon) {
    if (!cannon) return;
    // Covers a hundredth of what is left: 0.9 below the goal it climbs 0.009, and then a little
    // less each time.
    cannon->pos.y += kRiseShare * (record<MovingCannon>(cannon).goal - cannon->pos.y);
    posRotObject(cannon);
}

void fireCannon(Instance* cannon) {
    if (!cannon) return;
    RwMatrix muzzle = cannon->frame->matrix;
    muzzle.at = unit(muzzle.at + kAxisY * 0.25f);
    muzzle.pos = barrelOf(cannon);
    // Ends the loop that burnFuse keeps on this same channel.
    stopChannel(cannon->sound3d);
    createCannonFire(muzzle, 0.1f, 0.05f);
    createCannonSmoke(muzzle, 0.1f, 0.05f);

    Instance* ball = instanceAt(initCannonball(muzzle.pos + muzzle.at * 0.3f, BALL));
    if (!ball) return;
    ball->code = launchCode;
    record<Launch>(ball) = {.velocity = muzzle.at * 0.075f, .gravity = kGravity, .life = 40, .whistle = true};
}

RwV3d cannonFuse(Instance* cannon) { return barrelOf(cannon) - cannon->frame->matrix.at * 0.15f; }

bool catchesSpiritBlast(Instance* cannon) {
    const auto* blast =
        findRecord<SpiritBlast>(pointHitObjCode(cannonFuse(cannon), cannon, spiritBlastCode, kFuseRadius));
    return blast && blast->shotType != kShotIce;
}

void burnFuse(Instance* cannon) {
    if (framecnt % 4 == 0) createExplosionCloud(cannonFuse(cannon), 2, 0.005f);
    keepSounding(cannon->sound3d, kSoundFuseLoop, cannon->pos, 1.0f, 0.5f);
}
