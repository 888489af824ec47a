/*
 * Runs a shot from the hand to its last spark. The instance itself holds the sparks; a ribbon pool
 * and a model are optional helpers, and all are placed around the record's `centre`. The first
 * call of spiritBlastCode shows the shot at the hand and releases it; later ones show it, advance
 * the centre and test that step for a victim or a surface. A hit or a spent flight leads to a
 * burst, after which sparks are no longer renewed. When none is left the instance deletes itself,
 * and its destroy code drops the helpers and frees the bullet slot.
 */
#include "fx/shots/spirit_blast.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/scene.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/particle_motions.h"
#include "hero/bullet_list.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/collision/intersections.h"
#include "world/collision/lines.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/burst_fade.h"

namespace {

constexpr int kSparks = 20;
constexpr float kHeldSpeed = 0.02f;
constexpr float kFlightSpeed = 0.05f;
constexpr int kFlightFrames = 80;
constexpr int kBlueFlightFrames = 200;
constexpr int kBounces = 2;

constexpr float kTargetRange = 4.0f;
// The wide cone picks a target to follow in flight; the narrow one below only corrects the
// direction at release.
constexpr float kHomingCone = 20.0f;
constexpr float kAimCone = 5.0f;
constexpr float kHomingShare = 0.1f;

constexpr float kSparkFall = 0.00015f;
constexpr int kSparkFadeStep = 16;
constexpr int kRibbonFadeStep = 12;

// What a type of shot is made of.
struct ShotStyle {
    int sparkAttempts = 20;
    float sparkSize = 0.015f;
    float sparkSpeed = 0.01f;
    int ribbons = 2;
    int ribbonNodes = 16;
    float nodeSize = 0.02f;
    RwRGBA colour{255, 255, 255, 8};
    SpriteId sprite = kSpriteSpark;
    int sound = kSoundBlastShot;
    std::string_view model = {};
    float modelScale = 0.0f;
};

constexpr ShotStyle heavyStyle(RwRGBA colour, std::string_view model, float modelScale) {
    // The values are positional and must stay in the order of ShotStyle's fields.
    return {80, 0.06f, 0.02f, 1, 48, 0.08f, colour, kSpriteSpark, kSoundChargedBlast, model, modelScale};
}

constexpr ShotStyle styleOf(ShotType type) {
    switch (type) {
    case kShotCharged: return heavyStyle({200, 0, 0, 8}, "super01", 0.2f);
    case kShotBlue: return heavyStyle({0, 0, 200, 8}, "burstBig", 0.3f);
    case kShotFire: return {.sprite = kSpriteFireballStreak, .sound = kSoundSpiritBlastFire};
    case kShotIce: return {.sound = kSoundSpectreShot, .model = "ice_ball", .modelScale = 0.2f};
    default: return {};
    }
}

// The effect work of a spark, and of a ribbon's nodes.
struct Spark {
    RwV3d velocity;
    RwV3d offset;  // from the centre, before the tumble
    // The upward speed at creation, kept because falling changes `velocity.y` and a reused spark
    // needs it back.
    float initialRise;
    // A spark that is not detached rides around the centre; a detached one falls freely and fades.
    bool detached;
};

bool isHeavy(const SpiritBlast& blast) { return blast.type() == kShotCharged || blast.type() == kShotBlue; }

bool isFlying(const SpiritBlast& blast) { return blast.burstState == BurstState::Flying; }

// The angle comes from the global frame count, so shots need no rotation state of their own and
// all tumble in step.
RwMatrix tumbleMatrix() { return rotationMatrix(uniform(1.0f), static_cast<float>(framecnt) * 16.0f); }

Instance* bestTarget(const RwV3d& from, const RwV3d& direction, float coneDegrees, float maxDistance) {
    // Angles are compared as cosines: a larger value means closer to the axis, so a candidate must
    // lie above `edge`.
    const float edge = std::cos(toRadians(coneDegrees));
    const RwV3d axis = unit(direction);
    Instance* best = nullptr;
    float bestScore = 0.0f;
    for (Instance* object : listedObjects()) {
        if (!(object->flags & kFlagHomingTarget)) continue;
        RwV3d toward = object->pos - from;
        const float distance = RwV3dNormalize(toward);
        // Rounding can lift the product of two unit vectors slightly above 1.
        const float alignment = std::fmin(dot(toward, axis), 1.0f);
        if (distance >= maxDistance || alignment <= edge) continue;
        // Direction counts for up to 2 and nearness for up to 1. A target dead ahead at half the
        // range scores 2.5; one close by but at the cone's edge scores barely 1.
        const float score = 2.0f * (alignment - edge) / (1.0f - edge) + 1.0f - distance / maxDistance;
        // The line of sight is tested only for a candidate that would beat the best so far.
        if (score <= bestScore || line_check(object->pos, from)) continue;
        best = object;
        bestScore = score;
    }
    return best;
}

// ---- Firing

RwV3d sparkVelocity(const RwV3d& direction, float sparkSpeed) {
    return scaled(direction * sparkSpeed, {0.5f + randOneNew(), 0.5f + randOneNew(), 0.5f + randOneNew()}) * 0.25f;
}

// A heavy shot tries for more sparks than the pool holds; the spare attempts only use up their draws.
void addSparks(Instance* self, const ShotStyle& style, const RwV3d& start) {
    for (int i = 0; i < style.sparkAttempts; ++i) {
        const RwV3d direction = randDirection();
        // `sparkSpeed` also serves as the spark's distance from the centre.
        const RwV3d offset = direction * style.sparkSpeed;
        const float size = style.sparkSize * (1.0f + 0.4f * randOnePMNew());
        Particle* spark = addSprite(self, start + offset, size, sprites[style.sprite], style.colour);
        if (!spark) continue;
        const RwV3d velocity = sparkVelocity(direction, style.sparkSpeed);
        effectWork<Spark>(*spark) = {velocity, offset, velocity.y, false};
    }
}

Instance* makeRibbons(const SpiritBlast& blast, const ShotStyle& style) {
    const int nodes = style.ribbonNodes;
    // The pool has no code of its own; spiritBlastCode moves its nodes.
    Instance* pool = instanceAt(
        init_string_particle_inst(blast.centre, nullptr, string_particles_drawcode, style.ribbons * nodes, nodes));
    if (!pool) return nullptr;

    const RwMatrix tumble = tumbleMatrix();
    for (int group = 0; group < style.ribbons; ++group) {
        // A charged shot's single ribbon has no direction, so its offset and its own velocity are
        // zero and it trails from the very centre.
        const RwV3d direction = blast.type() == kShotCharged ? RwV3d{} : randDirection();
        const RwV3d offset = transformVector(direction * style.sparkSpeed, tumble);
        add_string_particle(pool, blast.centre + offset, style.nodeSize, sprites[style.sprite], style.colour);
        const std::span<Particle> ribbon = particleGroup(pool, group);
        effectWork<Spark>(ribbon.front()) = {sparkVelocity(direction, style.sparkSpeed), offset, 0.0f, false};
        // Alpha falls from head to tail: 16 nodes get 255, 239 and so on down to 15.
        for (int k = 0; k < nodes; ++k) ribbon[k].rgba.alpha = toByte((nodes - k) * 255 / nodes);
    }
    return pool;
}

Instance* makeModel(const SpiritBlast& blast, const ShotStyle& style) {
    if (style.model.empty()) return nullptr;
    Instance* model =
        instanceAt(init_inst(blast.centre, g_objTOC_findIndexForName(style.model), InstanceKind::Model, nullptr));
    if (!model) return nullptr;
    model->scale = uniform(style.modelScale);
    posRotObjectScale(model);
    // A heavy model gets no render flag and is shown through its render mode instead, so recoil
    // has to hide the two sorts in different ways.
    setAtomicFlags(model, isHeavy(blast) ? 0 : unsigned{kAtomicRender});
    if (isHeavy(blast)) {
        model->renderMode = RenderMode::Additive;
        model->alpha = 127;
    }
    if (blast.type() == kShotBlue) model->tint = {0, 200, 255, model->tint.alpha};
    return model;
}

// ---- What is seen of it

void moveSparks(Instance* self, const SpiritBlast& blast, const RwMatrix& tumble) {
    // A held spark rides along and brightens. After release each one may break loose at random,
    // then falls and fades. What happens when it has faded depends on whether the shot still
    // flies.
    for (Particle& particle : liveParticles(self)) {
        auto& spark = effectWork<Spark>(particle);
        if (!spark.detached) {
            if (blast.released) {
                spark.detached = randOneNew() > 0.95f;
            } else {
                particle.state |= kParticleChanged;
                brightensFully(particle, kSparkFadeStep);
            }
            particle.pos = blast.centre + transformVector(spark.offset, tumble);
            continue;
        }
        particle.pos += spark.velocity;
        spark.velocity.y -= kSparkFall;
        particle.state |= kParticleChanged;
        if (!fadesOut(particle, kSparkFadeStep)) continue;
        // In flight a faded spark returns to the centre and is used again, so the number of sparks
        // does not shrink before the burst.
        if (isFlying(blast)) {
            spark.detached = false;
            // Undoes the fall: about 16 frames of fading take 16 times 0.00015, or 0.0024, off the
            // upward speed.
            spark.velocity.y = spark.initialRise;
            particle.rgba.alpha = 255;
            particle.pos = blast.centre + spark.offset;
        } else {
            delete_particle(self, particle);
        }
    }
}

// By distance, not by node, so that a ribbon that is still unrolling also fades to nothing.
void fadeAlongLength(std::span<Particle> nodes) {
    float length = 0.0f;
    for (std::size_t i = 1; i < nodes.size(); ++i) length += RwV3dDistance(nodes[i - 1].pos, nodes[i].pos);
    // Release puts all nodes on one point, and a length of zero would make the division below
    // meaningless.
    if (!(length > 0.0f)) return;
    float along = 0.0f;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        // A node a quarter of the way along gets about 191.
        nodes[i].rgba.alpha = toByte(255.0f * (1.0f - along / length));
        along += RwV3dDistance(nodes[i].pos, nodes[i + 1].pos);
    }
}

void moveRibbons(Instance* pool, const SpiritBlast& blast, const RwMatrix& tumble) {
    for (int group = 0; group < particleGroupCount(pool); ++group) {
        const std::span<Particle> nodes = particleGroup(pool, group);
        auto& head = effectWork<Spark>(nodes.front());
        // The nodes shift before the head is placed, so that the ribbon follows where the head has
        // been.
        shiftNodes(nodes);
        if (isFlying(blast)) {
            nodes.front().pos = blast.centre + transformVector(head.offset, tumble);
            fadeAlongLength(nodes);
        } else {
            nodes.front().pos += head.velocity;
            head.velocity.y -= kSparkFall;
            // After the burst the nodes only fade; the pool itself stays until the shot is
            // destroyed.
            for (Particle& node : nodes) fadesOut(node, kRibbonFadeStep);
        }
    }
}

void turnModel(Instance* model, const SpiritBlast& blast, const RwMatrix& tumble) {
    RwMatrix& matrix = model->frame->matrix;
    if (isHeavy(blast)) {
        // A heavy model is turned a little further each call, which keeps the direction given by
        // pointModelTail. The other models have their matrix rebuilt from scale and tumble.
        RwMatrixRotate(matrix, kAxisY, 5.0f, RwCombine::PreConcat);
    } else {
        matrix = scaleMatrix(model->scale) * tumble;
    }
    // The position is written last because rebuilding the matrix overwrites it.
    matrix.pos = blast.centre;
}

// A heavy shot's model has its tail along its up axis.
void pointModelTail(Instance* model, const RwV3d& velocity) {
    const RwV3d up = unit(-velocity);
    RwMatrix& matrix = model->frame->matrix;
    RwV3d right = unit(cross(up, matrix.at));
    // If the tail lies along the old `at` axis, the cross product vanishes and the old right axis
    // stands in.
    if (RwV3dZeroLength(right)) right = unit(matrix.right);
    const float scale = model->scale.x;
    // The three axes are unit vectors here, so the scale has to be put back.
    matrix = {right * scale, up * scale, cross(right, up) * scale, matrix.pos};
}

// ---- Flight

void home(const Instance* self, SpiritBlast& blast) {
    const Instance* target = blast.homingTarget;
    if (target && target->tocIndex != kNoType) {
        steerToward(blast.velocity, unit(target->pos - self->pos), kHomingShare);
    } else {
        // Clearing the bit as well stops further calls of this function for the shot.
        blast.homingTarget = {};
        blast.shotType &= ~kShotHomingBit;
    }
}

void release(Instance* self, SpiritBlast& blast) {
    for (Particle& spark : liveParticles(self)) {
        spark.state |= kParticleChanged;
        // Sparks that were still brightening in the hand are shown in full at once.
        spark.rgba.alpha = 255;
    }
    // The velocity is replaced below, but the model's tail is still set from the held one.
    const RwV3d held = blast.velocity;
    // If the shooter has gone, the direction of the held velocity stands in for his facing.
    const RwV3d facing = blast.shooter ? blast.shooter->frame->matrix.at : unit(held);
    const Instance* aim = bestTarget(self->pos, facing, kAimCone, kTargetRange);
    blast.velocity = (aim ? unit(aim->pos - self->pos) : facing) * kFlightSpeed;
    blast.flightFrames = 0;
    blast.released = true;
    if (blast.ribbon) {
        // The ribbon is gathered into one point so that it unrolls from where the shot leaves.
        for (Particle& node : liveParticles(blast.ribbon)) node.pos = self->pos;
    }
    if (blast.model && isHeavy(blast)) pointModelTail(blast.model, held);
}

bool meetsSurface(const Instance* self, const SpiritBlast& blast, RpCollisionTriangle& surface) {
    // The index doubles as the sign that nothing was met, so it has to be reset before the tests.
    surface.index = kNoTriangle;
    // showAtCentre set `self->pos` before the centre advanced, so this line is exactly the step of
    // this call.
    testAllIntersections(Scene.world, RwLine{self->pos, blast.centre}, line_checkHitCB(surface));
    if (surface.index == kNoTriangle) {
        // A sphere catches surfaces that the line passes beside: its radius is 0.015 for a plain
        // shot and 0.03 for a heavy one.
        testAllIntersections(Scene.world, RwSphere{self->pos, 1.5f * blast.sparkSpeed}, line_checkHitCB(surface));
    }
    return surface.index != kNoTriangle;
}

void bounce(Instance* self, SpiritBlast& blast, const RwV3d& normal) {
    --blast.bouncesLeft;
    splashPartCode(self->pos, 10, sprites[kSpriteSparkle], kSplashMixed);
    init_SoundFXCount(kBankSounds, self->pos, kSoundRicochet, kPositional, 38, 1.5f, 1.5f);
    // The centre has already advanced, so going back two steps leaves it one step before where
    // this call began. The old velocity is needed here, so the reflection comes after.
    self->pos = blast.centre -= blast.velocity * 2.0f;
    blast.velocity = bounceVector(normal, blast.velocity);
}

void recoil(Instance* self, SpiritBlast& blast) {
    // One step back returns the shot to where this call began, before the contact.
    self->pos = blast.centre -= blast.velocity;
    // The reversed quarter of the speed is what burst then passes on to the sparks, so they spring
    // back.
    blast.velocity *= -0.25f;
    if (Instance* model = blast.model) {
        setAtomicFlags(model, 0);
        if (isHeavy(blast)) model->renderMode = RenderMode::Hidden;
    }
    if (blast.type() != kShotNormal) return;
    createExplosionCloud2(self->pos, 16, sprites[kSpriteGlow], 0.015f);
    // A victim has made this sound already.
    if (!self->hitLink) {
        const int pitch = naturalPitch(kBankSounds, kSoundHeroHit) - 500;
        init_SoundPitch(kBankSounds, self->pos, kSoundHeroHit, 42, pitch, 1.5f, 0.5f);
    }
}

// For one frame it is linked to nobody, and so hurts everybody in reach.
void flash(Instance* self, SpiritBlast& blast) {
    // This lasts until the next call of spiritBlastCode, which moves on to Bursting and links the
    // hero.
    blast.burstState = BurstState::Flash;
    self->hitLink = nullptr;
    const bool blue = blast.type() == kShotBlue;
    const RwRGBA glow = blue ? RwRGBA{192, 0, 255, 127} : RwRGBA{255, 192, 0, 127};
    const RwRGBA core = blue ? RwRGBA{0, 0, 255, 127} : RwRGBA{255, 0, 0, 127};
    for (const RwRGBA colour : {glow, core}) initBurstFade(self->pos, 255, -6, colour, 0.5f, 1.05f, 3.0f);
    if (blue) {
        createExplosionCloud3(self->pos, 16, sprites[kSpriteBlast], core, 0.04f);
    } else {
        createExplosionCloud2(self->pos, 16, sprites[kSpriteBlast], 0.04f);
    }
    init_SoundFXCount(kBankSounds, self->pos, kSoundChargedBlastHit, kPositional, 58, 1.0f, 2.0f);
}

void burst(Instance* self, SpiritBlast& blast) {
    for (Particle& particle : liveParticles(self)) {
        auto& spark = effectWork<Spark>(particle);
        // Loose sparks keep their own motion; only those still riding along take over the shot's.
        if (!spark.detached) spark.velocity += blast.velocity;
        spark.detached = true;
    }
    if (blast.ribbon) {
        for (Particle& node : liveParticles(blast.ribbon)) effectWork<Spark>(node).velocity += blast.velocity;
    }
    // This must precede flash, which replaces it with the Flash state.
    blast.burstState = BurstState::Bursting;
    if (isHeavy(blast)) {
        flash(self, blast);
    } else if (blast.type() == kShotFire) {
        createExplosionCloud(self->pos, 25, 0.04f);
        init_SoundFXCount(kBankSounds, self->pos, kSoundChargedBlastHit, kPositional, 58, 1.5f, 1.5f);
    }
}

void collide(Instance* self, SpiritBlast& blast) {
    RpCollisionTriangle surface;
    // A victim comes first, and then the surface is not tested at all. That is why `hitLink` is
    // checked again before the normal is read.
    if (self->hitLink || meetsSurface(self, blast, surface)) {
        if (!self->hitLink && blast.bouncesLeft > 0) return bounce(self, blast, surface.normal);
        recoil(self, blast);
        burst(self, blast);
    } else if (blast.flightFrames > (blast.type() == kShotBlue ? kBlueFlightFrames : kFlightFrames)) {
        // With nothing to spring back from, the sparks go on forward at half speed.
        blast.velocity *= 0.5f;
        burst(self, blast);
    }
}

// The sound dies away with the sparks.
void updateFlightSound(const Instance* self) {
    // With 10 of the 20 sparks left, the sound plays at half volume.
    const ScopedSoundVolume share(SOUND_VOLUME * static_cast<float>(self->numParticles) / kSparks);
    update3dSound(self->sound3d, self->pos);
}

void showAtCentre(Instance* self, const SpiritBlast& blast) {
    for (Instance* part : {self, blast.ribbon.get(), blast.model.get()}) {
        if (part) part->pos = blast.centre;
    }
    const RwMatrix tumble = tumbleMatrix();
    moveSparks(self, blast, tumble);
    // The ribbon stays still until release gathers its nodes at the centre.
    if (blast.released && blast.ribbon) moveRibbons(blast.ribbon, blast, tumble);
    if (blast.model) turnModel(blast.model, blast, tumble);
}

}  // namespace

Instance* getTarget(Instance* shooter, const RwV3d& direction, float coneDegrees, float maxDistance) {
    return bestTarget(shooter->pos, direction, coneDegrees, maxDistance);
}

void create_spirit_blast_inst(Instance* shooter, RwFrame* handFrame, std::uint32_t shotWord) {
    // Checked before anything is made, since the shot needs a slot in the bullet list.
    if (plyrBullet.full()) return;
    Instance* self = instanceAt(init_particle_inst(shooter->pos, spiritBlastCode, fastsprites_drawcode, kSparks));
    if (!self) return;

    auto& blast = record<SpiritBlast>(self);
    // The word carries the type together with the homing and bounce bits; it is stored first
    // because the style, ribbon and model depend on `type()`.
    blast.shotType = shotWord;
    const ShotStyle style = styleOf(blast.type());
    self->sound3d = create3dSound(sounds[style.sound], 0.7f, 2.0f);
    blast.centre = handFrame ? bonePoint(shooter, handFrame) : shooter->pos;
    blast.sparkSpeed = style.sparkSpeed;
    addSparks(self, style, blast.centre);

    const RwV3d& facing = shooter->frame->matrix.at;
    gShotFired = true;
    gShootFrom = blast.centre;
    gShootAt = facing;

    blast.bulletSlot = plyrBullet.add(self);
    // From here on, deleting the instance also gives back the slot just taken.
    self->destroyCode = spiritBlastDestroyCode;
    // The held velocity includes the shooter's walking speed; release replaces it with the flight
    // velocity.
    blast.velocity = facing * kHeldSpeed + horizontal(shooter->vel);
    blast.handFrame = handFrame;
    blast.shooter = shooter;
    if (shotWord & kShotHomingBit) blast.homingTarget = bestTarget(self->pos, facing, kHomingCone, kTargetRange);
    // Without a target the bit goes too, so that no homing is attempted.
    if (!blast.homingTarget) blast.shotType &= ~kShotHomingBit;
    blast.bouncesLeft = shotWord & kShotBounceBit ? kBounces : 0;
    blast.ribbon = makeRibbons(blast, style);
    blast.model = makeModel(blast, style);
}

void spiritBlastCode(Instance* self) {
    if (self->kind != InstanceKind::Particles) return;
    auto& blast = record<SpiritBlast>(self);
    updateFlightSound(self);
    if (blast.shotType & kShotHomingBit) home(self, blast);
    if (blast.burstState == BurstState::Flash) {
        blast.burstState = BurstState::Bursting;
        // Ends the one call in which the burst was linked to nobody.
        self->hitLink = dorrelInst;
    }
    // Until release the centre sticks to the hand, which may have moved since the shot was made.
    if (!blast.released && blast.handFrame && blast.shooter) blast.centre = bonePoint(blast.shooter, blast.handFrame);
    // The parts are shown before the centre advances, which leaves `self->pos` at the start of the
    // step for collide.
    showAtCentre(self, blast);

    if (isFlying(blast)) blast.centre += blast.velocity;
    ++blast.flightFrames;
    // The release call does no collision test; the first one follows in the next call.
    if (!blast.released) {
        release(self, blast);
    } else if (isFlying(blast)) {
        collide(self, blast);
    }
    // Placed last, since nothing may use the record after the deletion.
    if (self->numParticles == 0) del_inst(self);
}

void spiritBlastDestroyCode(Instance* self) {
    auto& blast = record<SpiritBlast>(self);
    // The helpers are separate instances, and either may be absent if it was not made.
    dropInstance(blast.ribbon);
    dropInstance(blast.model);
    plyrBullet.remove(blast.bulletSlot);
}
