/*
 * Sets up a gargoyle and runs its frame around the manoeuvres, which do the actual moving.
 * gargoyleCode notes the position, lets a shot, the leash or a cutscene change the state, has
 * flyGargoyle move it, then checks that move for collisions and weapon hits. Comparisons here
 * depend on the numeric order of GargoyleState, so a new state's number decides whether it counts
 * as airborne or can be interrupted. An explosion deletes the instance, so the code after a
 * collision or a hit must know whether it still exists.
 */
#include "enemies/gargoyle/gargoyle.h"

#include "enemies/common/walker.h"
#include "enemies/gargoyle/manoeuvres.h"
#include "frame/level_request.h"
#include "frame/scene.h"
#include "fx/bursts/shatter.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/model_pool.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/ai_tuning.h"
#include "world/animation.h"
#include "world/camera/game_camera.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

namespace {

using State = GargoyleState;

constexpr int kHandBone = 22;
constexpr int kMouthBone = 37;
constexpr int kQuietFrames = 600;  // after a cutscene
constexpr float kTouchRange = 0.18f;
constexpr float kHitRadius = 0.195f;
constexpr float kFastestTumble = 0.08f;
constexpr float kKnightsRoofedZ = 6.0f;  // beyond this the knight's level has roofs, which they keep out from under

// The homeward states are numbered below TakingOff and so do not count, which keeps gargoyleCode
// from sending it home again each frame.
bool isAirborne(const Gargoyle& gargoyle) { return gargoyle.state >= State::TakingOff; }

void dodgeIfShotAt(Instance* self, Gargoyle& gargoyle) {
    const float aggression = aggressionOf(self);
    // At rest it reacts without a draw; otherwise the chance is its aggression, so 0.7 reacts to
    // about 70% of shots.
    if (!gShotFired || (gargoyle.state > State::Statue && randOneNew() >= aggression)) return;
    // The shot must point close enough to it. At aggression 0.5 the limit is 1 - 0.2 * 0.51 =
    // 0.898, some 26 degrees off the line; at 1.0 it is 0.998, under 4 degrees.
    if (dot(unit(self->pos - gShootFrom), gShootAt) <= 1.0f - 0.2f * (1.01f - aggression)) return;

    gargoyleClearEffects(self);
    self->animSpeed = 2.5f;
    playAnimBlend(self, kGargoyleClipHover);
    gargoyle.state = gargoyle.state < State::Hunting ? State::TakingOff : State::Dodging;
}

void sendHome(Instance* self, Gargoyle& gargoyle) {
    gargoyleClearEffects(self);
    gargoyle.state = State::TurningHome;
}

// With a clear line to the hero it starts a strafing run. Without one, a gargoyle on its way home
// strafes, and any other turns about and takes off again. The wing speed is set last because
// startGargoyleRun leaves its own.
void recoverFromBlock(Instance* self, Gargoyle& gargoyle) {
    if (!line_check(self->pos, dorrelInst->pos)) {
        startGargoyleRun(self, RunStart::AfterBlock);
    } else if (gargoyle.state == State::Returning) {
        gargoyle.state = State::Strafing;
    } else {
        self->angY += 180.0f;
        gargoyle.state = State::TakingOff;
    }
    self->animSpeed = 1.2f;
}

void keepClearOfRoofs(Instance* self, Gargoyle& gargoyle, const RwV3d& before) {
    // With something within 0.6 overhead it may not climb, but sinks 0.001 a frame instead.
    if (line_check(before, before + kAxisY * 0.6f)) {
        self->pos.y = before.y - 0.001f;
    } else if (level == kKnightsLevel && self->pos.z > kKnightsRoofedZ && isAirborne(gargoyle) &&
               gargoyle.state != State::Staggered &&
               line_check(before, self->pos + self->frame->matrix.at * 0.3f + kAxisY * 1.5f)) {
        self->pos = before;
        self->angY += 180.0f;
        sendHome(self, gargoyle);
    }
}

// False when that ends its frame.
bool collideInFlight(Instance* self, Gargoyle& gargoyle, const RwV3d& before) {
    // Without movement there is no direction to probe along.
    if (!gargoyle.collides || self->pos == before) return true;

    // The probe runs 0.3 beyond the new position, so it stops short of the surface: a step of 0.02
    // tests a line of 0.32.
    if (RwV3d contact; line_hit_all(contact, before, self->pos + unit(self->pos - before) * 0.3f)) {
        self->vel = {};
        gargoyle.spin = 0.0f;
        // A frozen gargoyle shatters on the first thing it meets. It is deleted here, so the
        // caller must stop at once.
        if (gargoyle.state == State::Frozen) {
            gargoyleExplode(self);
            return false;
        }
        self->pos = before;
        gargoyleClearEffects(self);
        // Reached only on the frame in which flyHome begins the spiral, as spiralDown then turns
        // collisions off.
        if (gargoyle.state == State::Spiralling) {
            gargoyle.state = State::Landing;
            return false;
        }
        recoverFromBlock(self, gargoyle);
    }
    keepClearOfRoofs(self, gargoyle, before);
    return true;
}

void freeze(Instance* self, Gargoyle& gargoyle) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundFreeze, kPositional, 64, 1.0f, 1.0f);
    self->tint = {80, 80, 255, self->tint.alpha};
    self->animSpeed = 0.0f;
    // At aggression 0.5 this lies between 240 and 360 frames.
    gargoyle.counter = toInt(aggressionOf(self) * 240.0f * randOneNew() + 240.0f);
    gargoyle.state = State::Frozen;
    gargoyle.spin = 0.0f;
    aiCapSpeed(self, kFastestTumble);
}

void stagger(Instance* self, Gargoyle& gargoyle) {
    gargoyleClearEffects(self);
    gargoyle.state = State::Staggered;
    gargoyle.counter = toInt(aggressionOf(self) * 60.0f * randOneNew() + 80.0f);
    // Tumble tilts it by spin times the square of the frames left, so this starts it at a full
    // turn and eases it to level. With 100 frames spin is 0.036: 0.036 * 100 * 100 = 360, and half
    // way through only 90.
    gargoyle.spin = divideOrZero(360.0f, square(static_cast<float>(gargoyle.counter)));
    aiCapSpeed(self, kFastestTumble);
    gargoyle.yawSpin = 3.0f * randOnePMNew();
}

// The glow is hidden first, since a hit can interrupt a throw or a dash. An ice shot freezes,
// another hit staggers, and the last hit point explodes it.
void takeDamage(Instance* self, Gargoyle& gargoyle, const RwV3d& before) {
    const int damage = hitByDorrelWeapons(self->pos, self, kHitRadius);
    if (damage == 0) return;

    gargoyle.hitPoints -= damage;
    hideGargoyleGlow(self);
    // The limit keeps the sum below 1.0. turnToStone puts the old value back on the perch.
    if (aggressionOf(self) < 0.92f) aggressionOf(self) += 0.08f;
    const bool survives = gargoyle.hitPoints >= 1;
    if (survives) init_SoundFXCount(kBankSounds, self->pos, kSoundGargoyleHit, kPositional, 50, 4.0f, 3.0f);
    if (damage == kDamageIceShot) freeze(self, gargoyle);
    // Also holds for one that was frozen already: a further hit costs it hit points but does not
    // set it tumbling.
    if (survives && gargoyle.state == State::Frozen) return;

    // It keeps this frame's motion and is pushed away along the camera's view.
    self->vel = self->pos - before + cameraMatrix().at * 0.02f;
    if (survives) {
        stagger(self, gargoyle);
    } else {
        gargoyleExplode(self);
    }
}

void throwParts(Instance* self, int count, std::string_view model) {
    explodeAtomicsMomentum(self, count, g_objTOC_findIndexForName(model), 100, 0.05f, 0.2f, 0.03f, 20.0f, 0.0004f);
}

}  // namespace

bool scriptExe_setupAs_gargoyle(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) {
        // The pieces are loaded along with the model because throwParts only looks them up by name
        // when it explodes.
        dffSetup_gargoyle(index);
        for (const char* part :
             {"garg_head", "garg_hand", "garg_wing", "garg_chest", "garg_calf", "garg_chunk", "garg_chunk1"}) {
            g_objTOC_loadDffByName(part);
        }
    }
    if (phase == SetupPhase::Setup) {
        instSetup_gargoyle(index);
        inst[index].soundSet = kCuesGargoyle;
    }
    return true;
}

void dffSetup_gargoyle(int catalogueIndex) {
    // The order must match GargoyleClip: the two death clips take places 3 and 4, which puts the
    // throw at 5.
    loadEnemyClips(catalogueIndex, "MODELS/MEDIEVAL/baddies/GARGOYLE/",
                   {{"takeoff.ska"},
                    {"hover.ska"},
                    {"fly.ska"},
                    {"hdie.ska", kPlaysOnce},
                    {"fdie.ska", kPlaysOnce},
                    {"throw.ska", kPlaysOnce}});
}

void instSetup_gargoyle(int slot) {
    Instance* self = &inst[slot];
    auto& gargoyle = record<Gargoyle>(self);
    showAsEnemy(self);
    // Done before the perch is recorded, so that it comes home to the corrected height.
    self->pos.y = get_hi(self->pos) + 0.065f;
    gargoyle.perchPos = self->pos;
    gargoyle.perchYaw = self->angY;
    // Starts as though a cutscene had just ended, so coming near cannot wake it for the first 600
    // frames.
    gargoyle.cinematicWait = kQuietFrames;
    if (level != kTowerLevel) init_shadow(slot);
    gargoyle.handFrame = attachFrameToBone(self, kHandBone);
    gargoyle.mouthFrame = attachFrameToBone(self, kMouthBone);
    // Taken before the particle pool is attached below, for gargoyleDestroy to put back.
    gargoyle.savedKind = self->kind;
    self->destroyCode = gargoyleDestroy;
    self->code = gargoyleCode;

    self->animSpeed = 0.0f;
    playAnim(self, kGargoyleClipTakeOff);
    gargoyle.counter = toInt(1000.0f * randOneNew() + 300.0f);
    updateBones(self);
    self->angX = self->angZ = 0.0f;
    self->flags |= kFlagHomingTarget;

    if (givePoolToModel(self, fastsprites_drawcode, 1)) {
        // Starts invisible. It must stay the first particle, as gargoyleGlow takes it by index.
        addSprite(self, self->pos, kGargoyleGlowSize, sprites[kSpriteTrail], {249, 167, 85, 0});
    }
}

void gargoyleSetActive(Instance* self, bool active) {
    if (auto* gargoyle = findRecord<Gargoyle>(self)) gargoyle->state = active ? State::TakingOff : State::Appearing;
}

void gargoyleCode(Instance* self) {
    auto& gargoyle = record<Gargoyle>(self);
    const bool inCutscene = cinematic > 0.0f;
    if (inCutscene) {
        gargoyle.cinematicWait = kQuietFrames;
    } else if (gargoyle.cinematicWait > 0) {
        --gargoyle.cinematicWait;
    }
    // Out of view or without a hero the frame ends here, but the manoeuvre's counter still runs
    // down.
    if (self->camDist > viewDist || !dorrelInst) {
        --gargoyle.counter;
        return;
    }

    const RwV3d before = self->pos;
    // Being frozen, throwing and staggering are numbered above Dodging, so neither a shot nor the
    // leash interrupts them.
    if (gargoyle.state <= State::Dodging) {
        dodgeIfShotAt(self, gargoyle);
        const bool strayed = vecRange(self->pos, gargoyle.perchPos) > self->work[kGargoyleLeash];
        if ((strayed || inCutscene) && isAirborne(gargoyle)) sendHome(self, gargoyle);
    }

    const float heroDistance = objRange(self, dorrelInst);
    if (heroDistance < kTouchRange) dorrelInst->hitLink = self;
    if (self->visible && gargoyle.state != State::Statue) updateBones(self);
    // While it fades in it neither moves nor can be hit.
    if (gargoyle.state == State::Appearing && !fadeGargoyleIn(self)) return;
    flyGargoyle(self, heroDistance);
    // Stored after the manoeuvre, which compares it with the new distance to tell whether the hero
    // is drawing away.
    gargoyle.lastHeroDist = heroDistance;

    if (self->alpha == 255 && cinematic < 1.0f) {
        if (!collideInFlight(self, gargoyle, before)) return;
        takeDamage(self, gargoyle, before);
    }
    // takeDamage may have exploded it.
    if (isAlive(self)) posRotObject(self);
}

// With its own kind back, it is freed as the animated model that it is.
void gargoyleDestroy(Instance* self) {
    auto& gargoyle = record<Gargoyle>(self);
    detachFrameFromBone(self, gargoyle.handFrame);
    detachFrameFromBone(self, gargoyle.mouthFrame);
    freeParticles(self);
    self->kind = gargoyle.savedKind;
}

Particle& gargoyleGlow(Instance* self) { return self->particles[0]; }

void hideGargoyleGlow(Instance* self) {
    Particle& glow = gargoyleGlow(self);
    glow.state |= kParticleChanged;
    glow.rgba.alpha = 0;
    glow.size = 0.001f;
}

void gargoyleClearEffects(Instance* self) {
    hideGargoyleGlow(self);
    self->alpha = 255;
    self->tint = {255, 255, 255, self->tint.alpha};
    self->angX = self->angZ = 0.0f;
}

// The instance is the source of the pieces, so it is deleted last; callers must not touch it
// afterwards.
void gargoyleExplode(Instance* self) {
    setAtomicFlags(self, 0);
    if (self->camDist < 5.0f) init_SoundFXCount(kBankSounds, self->pos, kSoundGargoyleDie, kPositional, 52, 3.0f, 3.0f);
    gargoyleClearEffects(self);
    throwParts(self, 1, "garg_head");
    throwParts(self, 2, "garg_hand");
    throwParts(self, 2, "garg_wing");
    createSpriteDebris(self->pos, sprites[kSpriteGargoyleChip], 3, 5, true, 0.05f, 0.01f, 20.0f);
    self->renderMode = RenderMode::World;
    del_inst(self);
}
