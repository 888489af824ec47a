// The jars that hold wisps: two in orbit for double shots, one that rebounds for bounce shots, and eight that fly to
// the hero to heal him. A wisp is one group of its pool: a head and the trail that it drags.
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/particle_motions.h"
#include "fx/pickups/jar.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/matrix.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kWispRadius = 0.04f;
constexpr int kHeadAlpha = 64;
constexpr int kLongTrail = 16;
constexpr int kShortTrail = 8;
constexpr int kLifeWisps = 8;
constexpr float kBounceSpeed = 0.005f;

// The state of one wisp, kept in the effect work of its group's head. Orbiting wisps use only the
// offset and rebounding ones the velocity too; the last three fields serve the life jar, whose
// wisps leave it.
struct Wisp {
    RwV3d velocity;
    RwV3d offset;
    bool released = false;
    int lifetime = 0;
    bool homing = false;
};

// Kept on the jar and not on the wisps, so that one angle turns both of them together.
struct Orbit {
    float orbitAngle = 0.0f;  // degrees about the x axis
};

Instance* createWispPool(Instance* jar, int wisps, int length, float radius) {
    Instance* pool =
        instanceAt(init_string_particle_inst(jar->pos, nullptr, fastsprites_drawcode, wisps * length, length));
    if (pool) pool->radius = radius;
    // Stored even when null; the functions that move the wisps test for that, and the jar goes on
    // without them.
    record<Pickup>(jar).companionInst = pool;
    return pool;
}

void addWisp(Instance* pool, const Wisp& wisp) {
    const int first = add_string_particle(pool, pool->pos + wisp.offset, 0.03f, sprites[kSpriteSpark], {255, 255, 255});
    const int length = pool->groupLength;
    Particle* group = &pool->particles[first];
    // Fades evenly toward the tail: 16 nodes get 64, 60, 56 down to 4, and 8 nodes get 64, 56 down
    // to 8.
    for (int i = 0; i < length; ++i) group[i].rgba.alpha = toByte(kHeadAlpha * (length - i) / length);
    group->size = 0.035f;
    // Only the head carries the state, so the movers read it from the first particle of a group.
    effectWork<Wisp>(*group) = wisp;
}

void orbitWisps(Instance* jar, Pickup& pickup) {
    Instance* pool = pickup.companionInst;
    if (!pool) return;
    pool->pos = jar->pos;
    // The stored offsets are turned by the whole angle each frame and never changed, so no
    // rounding error builds up and the two wisps stay opposite each other.
    const RwMatrix turn = rotationMatrix(kAxisX, record<Orbit>(jar).orbitAngle);
    for (const std::span<Particle> group : liveGroups(pool)) {
        group[0].pos = pool->pos + transformVector(effectWork<Wisp>(group[0]).offset, turn);
        shiftNodes(group);
    }
}

void bounceWisp(Instance* jar, Pickup& pickup) {
    Instance* pool = pickup.companionInst;
    if (!pool) return;
    pool->pos = jar->pos;
    Particle& head = pool->particles[0];
    auto& wisp = effectWork<Wisp>(head);
    // Worked out from the offset and not from the last position, so the wisp stays in a jar that
    // is being carried.
    head.pos = pool->pos + wisp.offset + wisp.velocity;
    wisp.offset = head.pos - pool->pos;

    RwV3d inward = -wisp.offset;
    // RwV3dNormalize returns the length from before, here the distance from the centre. The second
    // test lets only an outward-moving wisp rebound; without it, one still outside after a rebound
    // would be turned outward again and stick at the edge.
    if (RwV3dNormalize(inward) > pickup.effectRadius && dot(wisp.velocity, inward) < 0.0f) {
        // Mirrors the part of the velocity along the radius and keeps the rest: moving at (1,0,0)
        // with inward (-1,0,0) gives (-1,0,0).
        const RwV3d reflected = wisp.velocity - inward * (2.0f * dot(wisp.velocity, inward));
        // The old speed is dropped and a new one is set from kBounceSpeed, so repeated rebounds
        // cannot speed the wisp up or slow it down for good.
        wisp.velocity = unit(reflected) * (kBounceSpeed * (1.0f + 0.2f * randOnePMNew()));
    }
    shiftNodes(liveParticles(pool));
}

// The velocity is not used while the wisp hovers. It is the outward burst that flyToHero applies
// after the release: half the offset, so 0.02 a frame at radius 0.04.
Wisp hoveringWisp(float radius) {
    const RwV3d offset = randDirection() * radius;
    return {.velocity = offset * 0.5f, .offset = offset};
}

void refillLifeJar(Instance* self, Pickup& pickup) {
    self->renderMode = RenderMode::Additive;
    showContentSprites(pickup, true);
    // Assigning a whole new Wisp also clears released and homing, so the wisps hover again. Only
    // the heads get their alpha back; moveLifeWisps passes it down the trails over the next
    // frames.
    for (const std::span<Particle> group : liveGroups(pickup.companionInst)) {
        group[0].rgba.alpha = kHeadAlpha;
        effectWork<Wisp>(group[0]) = hoveringWisp(pickup.effectRadius);
    }
}

void heal(const RwV3d& at) {
    splashPartCode(at, 8, sprites[kSpriteSparkle], kSplashMixed);
    // A sixteenth per wisp, so all eight give about half of full health. The cap below is applied
    // after each one.
    dorrelStats.health += MAX_HEALTH / 16;
    init_SoundFXCount(kBankSounds, dorrelInst->pos, kSoundHealthPickup, kFlat, 47, 1.0f, 1.0f);
    if (dorrelStats.health > MAX_HEALTH) dorrelStats.health = MAX_HEALTH;
}

// It bursts from the jar, slows to a halt, and then makes for the hero.
void flyToHero(Particle& head, const RwV3d& centre) {
    auto& wisp = effectWork<Wisp>(head);
    // From here on the wisp has left the jar: its position no longer depends on the centre, and
    // its direction is corrected every frame at a speed of 0.02. With no hero it keeps its last
    // velocity.
    if (wisp.homing) {
        head.pos += wisp.velocity;
        if (dorrelInst) wisp.velocity = unit(dorrelInst->pos - head.pos) * 0.02f;
    } else {
        head.pos = centre + wisp.offset + wisp.velocity;
        wisp.velocity *= 0.95f;
        wisp.offset = head.pos - centre;
        // Starting at 0.02 and losing 5 percent a frame, the speed drops below 0.0005 after 72
        // frames, and the wisp turns to the hero.
        wisp.homing = RwV3dLength(wisp.velocity) < 0.0005f;
    }

    // Zero alpha marks a spent wisp. It must neither heal again nor count down, though its head
    // keeps moving while the trail dies away.
    if (head.rgba.alpha == 0) return;
    if (--wisp.lifetime <= 0) head.rgba.alpha = 0;
    if (dorrelInst && RwV3dDistance(head.pos, dorrelInst->pos) < kHeroCollisionRadius) {
        heal(head.pos);
        head.rgba.alpha = 0;
    }
}

// False once nothing is left to see of any wisp.
bool moveLifeWisps(Instance* pool, const RwV3d& centre) {
    pool->pos = centre;
    bool anyShown = false;
    for (const std::span<Particle> group : liveGroups(pool)) {
        Particle& head = group[0];
        if (const auto& wisp = effectWork<Wisp>(head); wisp.released) {
            flyToHero(head, centre);
        } else {
            // The jitter is added to the resting offset and not saved, so a hovering wisp trembles
            // without drifting.
            head.pos = centre + wisp.offset + randVectorPM() * 0.002f;
        }

        shiftNodes(group);
        // Runs from the tail forward so that each node takes the previous frame's alpha of the one
        // ahead; the other direction would spread the head's alpha over the whole trail at once.
        // When the head goes dark, the darkness moves back one node a frame and clears an 8-node
        // trail in 7 frames.
        for (std::size_t i = group.size() - 1; i > 0; --i) {
            group[i].rgba.alpha = group[i - 1].rgba.alpha;
            anyShown |= group[i].rgba.alpha != 0;
        }
    }
    return anyShown;
}

void openLifeJar(Instance* self, const Instance* pool) {
    announcePickup(self, kPickupLife);
    // Hiding the jar also records that it was opened: lifePickupCode has no other flag for it, so
    // the render mode must not be changed elsewhere during the flight.
    self->renderMode = RenderMode::Hidden;
    for (const std::span<Particle> group : liveGroups(pool)) {
        auto& wisp = effectWork<Wisp>(group[0]);
        wisp.released = true;
        // Between 300 and 555 frames, counted from the release, so the burst and the slowing down
        // use up part of it.
        wisp.lifetime = 300 + (randInt() & 255);
    }
}

}  // namespace

int createDoubleShotPickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, doubleShotPickupCode, kWispRadius, respawnSeconds, carrier);
    if (!jar) return index;
    if (Instance* pool = createWispPool(jar, 2, kLongTrail, 0.1f)) {
        addWisp(pool, {.offset = kAxisY * -kWispRadius});
        addWisp(pool, {.offset = kAxisY * kWispRadius});
    }
    // A random start keeps jars that were created together from turning in unison.
    record<Orbit>(jar).orbitAngle = 360.0f * randOneNew();
    return index;
}

void doubleShotPickupCode(Instance* self) {
    if (record<Pickup>(self).hideTimer == 0) {
        float& angle = record<Orbit>(self).orbitAngle;
        angle += 8.0f;
        // 8 degrees a frame makes a turn in 45 frames. The excess is carried over, as in 356 + 8 =
        // 364, which becomes 4, so the orbit does not jerk.
        if (angle > 360.0f) angle -= 360.0f;
    }
    runJar(self, {kPickupDoubleShot, orbitWisps, showContentSprites, [] { addAmmo(dorrelStats.doubleAmmo); }});
}

int createBounceShotPickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, bounceShotPickupCode, kWispRadius, respawnSeconds, carrier);
    if (Instance* pool = jar ? createWispPool(jar, 1, kLongTrail, 0.1f) : nullptr) {
        // Starts close to the centre, well within the 0.04 at which bounceWisp turns it back.
        const RwV3d offset = randDirection() * 0.008f;
        addWisp(pool, {.velocity = randDirection() * kBounceSpeed, .offset = offset});
    }
    return index;
}

void bounceShotPickupCode(Instance* self) {
    // Worth two pickups of ammunition, and so with twice the usual limit.
    runJar(self, {kPickupBounceShot, bounceWisp, showContentSprites, [] { addAmmo(dorrelStats.bounceAmmo, 2); }});
}

int createLifePickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, lifePickupCode, kWispRadius, respawnSeconds, carrier);
    Instance* pool = jar ? createWispPool(jar, kLifeWisps, kShortTrail, 2.0f) : nullptr;
    for (int i = 0; pool && i < kLifeWisps; ++i) addWisp(pool, hoveringWisp(kWispRadius));
    return index;
}

// Does not use runJar, because the gain comes wisp by wisp after the touch. The jar is either
// full, or opened with wisps in flight, or waiting with hideTimer above 0, and goes through these
// in that order.
void lifePickupCode(Instance* self) {
    if (removeIfTooEasy(self)) return;
    auto& pickup = record<Pickup>(self);
    if (pickup.hideTimer > 0) {
        if (countDownToReturn(self, pickup)) refillLifeJar(self, pickup);
        return;
    }

    Instance* pool = pickup.companionInst;
    const bool opened = self->renderMode == RenderMode::Hidden;
    // An opened jar is run even out of view: its wisps have to finish before it can be deleted or
    // begin its wait. followCarrier stands first because it also moves the jar.
    if (!followCarrier(self, pickup) && !opened && !isWatched(pool ? pool : self)) return;

    const bool wispsShown = pool && moveLifeWisps(pool, self->pos);
    if (!opened && heroTouchesJar(self)) openLifeJar(self, pool);
    // `opened` was read before the touch test, so the frame that opens the jar ends here and the
    // wisps begin to fly in the next one.
    if (!opened || wispsShown) return;

    if (self->work[kRespawnFrames] <= 0) return del_inst(self);
    pickup.hideTimer = self->work[kRespawnFrames];
    // The jar itself stays hidden from its opening on; refillLifeJar brings back both when the
    // wait is over.
    showContentSprites(pickup, false);
}
