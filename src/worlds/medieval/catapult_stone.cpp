/*
 * Throws a stone in an arc and flies it until it strikes the world or the hero, or its time runs
 * out, when it bursts and is deleted. launchStone works out the speed, fills the record and hands
 * the instance to stoneLaunchCode, which then steps it each frame.
 */
#include "worlds/medieval/catapult_stone.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/sound.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/trails/contrail.h"
#include "hero/hero.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/banks/voice_ids.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kFlightFrames = 360;
constexpr int kGhostFrames = 180;  // until then it passes through the world
constexpr float kRumbleRange = 1.5f;
// A distance of 0.2, squared.
constexpr float kHitRangeSquared = 0.04f;

// For a target that has climbed above every arc of this direction.
constexpr float kFallbackSpeed = 0.04f;

struct Stone {
    RwV3d velocity;
    int life = kFlightFrames;
    int age = 0;
};

// Reach is the distance travelled along the direction before gravity, and the drop from that line
// to the target gives the flight time. Were kGravity -0.001, a level target 3 away with a
// direction of 0.6 across and 0.8 up would give a reach of 5, a drop of 4, some 89 frames and a
// speed of about 0.056. Only horizontal lengths are compared, so the direction must already head
// for the target.
float speedToReach(const RwV3d& offset, const RwV3d& direction) {
    const float reach = divideOrZero(RwV3dLength(horizontal(offset)), RwV3dLength(horizontal(direction)));
    const float framesSquared = 2.0f * (offset.y - direction.y * reach) / kGravity;
    // On or above every arc the root would be of zero or less, and the stone would fly off at an infinite or NaN speed.
    return framesSquared > 0.0f ? reach / std::sqrt(framesSquared) : kFallbackSpeed;
}

// The first 180 frames ignore the world, and so does a stone that is out of sight or not above
// height zero.
bool hitsWorld(const Instance* self, const Stone& stone) {
    return self->visible && stone.age > kGhostFrames && self->pos.y > 0.0f && collidingPoly(self->pos, 0.1f);
}

bool hitsHero(Instance* self) {
    if (!dorrelInst || (dorrelInst->flags & kHeroFlagScaring)) return false;
    if (distanceSquared(self->pos, dorrelInst->pos) >= kHitRangeSquared) return false;
    // The link is the only mark left on the hero here; no damage is applied.
    dorrelInst->hitLink = self;
    return true;
}

}  // namespace

void launchStone(Instance* self, const RwV3d& direction, const RwV3d& target) {
    self->code = stoneLaunchCode;
    record<Stone>(self) = {.velocity = direction * speedToReach(target - self->pos, direction)};
    createContrail(self, sprites[kSpriteFireball], RwBlendFunction::One, kOpaqueWhite, 8, 60, 0.005f, 0.1f, 1.015f,
                   9.0f);
    createContrail(self, sprites[kSpriteFog], RwBlendFunction::InvSrcAlpha, kOpaqueWhite, 24, 60, 0.005f, 0.15f, 1.02f,
                   24.0f);
}

void stoneLaunchCode(Instance* self) {
    auto& stone = record<Stone>(self);
    makeSound(self, kSoundBoulderLoop, kRumbleRange, 1.0f, 2.5f);
    stone.velocity.y += kGravity;
    self->pos += stone.velocity;
    ++stone.age;

    const bool landed = hitsWorld(self, stone);
    const bool struck = hitsHero(self);
    // Both hit tests have run by now, so a stone that lands and touches the hero in the same frame
    // still marks him. The life of 360 lets it fly 360 frames and end on the next.
    if (--stone.life >= 0 && !landed && !struck) return position_object(self);

    createExplosionCloud(self->pos, 16, 0.08f);
    init_SoundFXCount(kBankVoices, self->pos, kVoiceCannonHit, kPositional, 111, 2.0f, 2.0f);
    del_inst(self);
}
