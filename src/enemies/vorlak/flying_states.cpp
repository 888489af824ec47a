// Vorlak under the dome.
#include <algorithm>

#include "enemies/vorlak/actions.h"
#include "enemies/vorlak/arena/cage.h"
#include "enemies/vorlak/arena/dome.h"
#include "enemies/vorlak/blast.h"
#include "enemies/vorlak/clips.h"
#include "enemies/vorlak/movement.h"
#include "enemies/vorlak/states.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/lightning.h"
#include "fx/shots/light_ball.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "script/generic/queries.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/banks/voice_ids.h"
#include "world/camera/snap_matrix.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kFadedInAlpha = 240;
constexpr float kLowestDrift = 0.5f;
constexpr float kHighestDrift = 2.2f;
constexpr float kPitFloor = -2.0f;
constexpr float kCageShelter = 1.7f;  // a hero this near a cage draws the light balls to it
constexpr int kPlasmaChargeFrames = 300;
constexpr BeamGirth kBeams{0.09f, 0.045f};

float distanceFromAxis(const Instance* self) { return RwV3dLength(horizontal(self->pos)); }

// Easing one component alone would leave the matrix skewed, so it is snapped back into shape round
// the new up vector.
void straightenUp(Instance* self, float share) {
    RwMatrix& matrix = self->frame->matrix;
    easeToward(matrix.up.y, 1.0f, share);
    SnapMatrixUp(matrix);
}

// Both hands fire in the same frame but share one sound and one cooldown. The callers check
// mayFire first.
void fireTwinBlasts(Instance* self, Vorlak& boss, int pitchOffset) {
    for (const int hand : {kVorlakLeftHand, kVorlakRightHand}) {
        fireVorlakBlast(self, vorlakFrames[hand], 15, kSpriteBrightGreenFlare);
    }
    const int pitch = naturalPitch(kBankSounds, kSoundBlastShot) + pitchOffset;
    init_SoundPitch(kBankSounds, self->pos, kSoundBlastShot, 78, pitch, 0.72f, 0.5f);
    boss.shotCooldown = 30;
}

void thunderAt(const RwV3d& point) {
    const bool second = randOneNew() >= 0.5f;
    const int sound = second ? kSoundThunder2 : kSoundThunder1;
    // The two shifts of 200 cancel at the low end, so the pitch lies 0 to 400 above the natural
    // one.
    const int pitch = naturalPitch(kBankSounds, sound) + toInt(400.0f * randOneNew() - 200.0f) + 200;
    init_SoundPitch(kBankSounds, point, sound, second ? 163 : 181, pitch, 1.0f, 3.5f);
}

void lightningFromPit() {
    const RwV3d start{randOnePMNew() / 3.0f, -1.5f, randOnePMNew() / 3.0f};
    const int nodes = (randInt() & 15) + 25;
    gen_lightning(start, {0.0f, 0.1f, 0.0f}, nodes, 3, false, 0.05f, 4.0f, 0.2f, 0.38f, 255.0f);
    if (randOneNew() > 0.5f) thunderAt(start);
}

// Alpha rises by 2 a call, so a boss who starts at 0 needs 120 calls before the fight opens with
// TwinBlasts.
void fadeIn(Instance* self, Vorlak& boss) {
    if (self->alpha < kFadedInAlpha) self->alpha += 2;
    if (self->alpha >= kFadedInAlpha) boss.nextState = VorlakState::TwinBlasts;
}

void chooseDrift(Vorlak& boss) {
    if (--boss.stepCount > 0) return;
    boss.stepCount = 100;
    const bool sideways = (randInt() & 2) == 0;
    // Half the draws give 1 or 2 and the other half 0 to 3. So 1 and 2 come up three times in
    // eight each, 0 and 3 once in eight. The result depends on the order of StrafeMode's values.
    boss.strafeMode = StrafeMode{sideways ? (randInt() & 1) + 1 : randInt() & 3};
}

// Speeds are eased and not set, so a change of mode shows as a smooth swerve. A mode leaves the
// speeds it does not name as they were.
void drift(Flier& flier, StrafeMode mode) {
    switch (mode) {
    case StrafeMode::Still:
        flier.strafeSpeed *= 0.97f;
        flier.forwardSpeed *= 0.97f;
        break;
    case StrafeMode::Left:
    case StrafeMode::Right:
        flier.forwardSpeed *= 0.97f;
        easeToward(flier.strafeSpeed, mode == StrafeMode::Left ? -0.015f : 0.015f, 0.04f);
        break;
    case StrafeMode::Sink:
    case StrafeMode::Climb:
        flier.strafeSpeed *= 0.97f;
        easeToward(flier.climbSpeed, mode == StrafeMode::Sink ? -0.013f : 0.013f, 0.04f);
        break;
    }
}

void twinBlasts(Instance* self, Vorlak& boss, Flier& flier) {
    vorlakAnim(self, kVorlakClipHover);
    flier.forwardSpeed *= 0.95f;
    flier.steerRate = 0.08f;
    vtarg = leadDorrel(self, 1.0f);
    chooseDrift(boss);
    drift(flier, boss.strafeMode);
    // The height limits overrule the random choice. They come after the drift, so they take effect
    // in the next frame and hold until a new mode is drawn or the other limit is met.
    if (self->pos.y < kLowestDrift) boss.strafeMode = StrafeMode::Climb;
    if (self->pos.y > kHighestDrift) boss.strafeMode = StrafeMode::Sink;
    if (boss.mayFire) fireTwinBlasts(self, boss, -800);
    straightenUp(self, 0.05f);

    if (!stateTimer(self)) return;
    changeState(boss, VorlakState::LightBall, 960);
    // This replaces the aim at the hero that was set above.
    randRoomTarget();
}

void taunt(const Instance* self, Vorlak& boss) {
    if (boss.tauntTimer > 0) {
        --boss.tauntTimer;
        return;
    }
    // The wait starts again whether or not he speaks, so a silent draw, one in five, costs the
    // full 600 frames.
    boss.tauntTimer = 600;
    if (randOneNew() > 0.2f) sayLine(self, kVoiceVorlakHoming, 134);
}

void blasts(Instance* self, Vorlak& boss, Flier& flier) {
    vorlakAnim(self, kVorlakClipHover);
    taunt(self, boss);
    easeToward(flier.forwardSpeed, 0.01f, 0.05f);
    easeToward(flier.steerRate, 0.03f, 0.05f);
    flier.dampDrift();
    if (stateTimer(self)) flyOff(boss, 480);
    vtarg = leadDorrel(self, 1.0f);  // even then: he flies off through where the hero was
    if (boss.mayFire) fireTwinBlasts(self, boss, -400);
}

void look(Instance* self, Vorlak& boss, Flier& flier) {
    vorlakAnim(self, kVorlakClipLook);
    // He creeps while he cannot fire and rushes the hero once he can, though he fires nothing in
    // this state. Its end leads to the plasma attack.
    easeToward(flier.forwardSpeed, boss.mayFire ? 0.035f : 0.003f, 0.03f);
    easeToward(flier.steerRate, boss.mayFire ? 0.03f : 0.035f, 0.03f);
    flier.dampDrift();
    vtarg = dorrelInst->pos;
    if (stateTimer(self)) startPlasma(boss);
}

void drawPlasmaFromPit(Instance* self, Vorlak& boss, Flier& flier) {
    vorlakAnim(self, kVorlakClipGroundBeams);
    flier.forwardSpeed *= 0.9f;
    flier.dampDrift(0.9f);
    vtarg = dorrelInst->pos;
    // The exact comparison makes the beams into the pit start once in each charge. The count goes
    // back to zero only when plasma finds him off the axis.
    if (++boss.stepCount == 2) {
        beamTarg = {self->pos.x, kPitFloor, self->pos.z};
        fireBeamsDown(self, kBeams);
    }
    // After 300 frames on the axis he aims ahead of the hero and fires whenever he may, with 180
    // frames of cooldown each time.
    if (boss.stepCount < kPlasmaChargeFrames) return;
    vtarg = leadDorrel(self, 1.0f);
    if (!boss.mayFire) return;
    boss.shotCooldown = 180;
    fireBeamsAtHero(self, kBeams, 12);
}

// Works in two stages: he flies to a point 0.9 above the middle, and within 0.1 of the axis he
// charges and fires. If he drifts out again, the whole charge starts over. The state timer runs
// through both stages and can end the attack at any point.
void plasma(Instance* self, Vorlak& boss, Flier& flier) {
    flier.dampDrift();
    flier.steerRate = 0.08f;
    straightenUp(self, 0.03f);
    if (distanceFromAxis(self) > 0.1f) {
        vorlakAnim(self, kVorlakClipHover);
        vtarg = {0.0f, 0.9f, 0.0f};
        easeToward(flier.forwardSpeed, 0.008f, 0.05f);
        flier.dampDrift(0.9f);
        boss.stepCount = 0;
    } else {
        drawPlasmaFromPit(self, boss, flier);
    }
    if (stateTimer(self)) flyOff(boss, 480);
}

void fly(Instance* self, Vorlak& boss, Flier& flier) {
    vorlakAnim(self, kVorlakClipFly);
    easeToward(flier.forwardSpeed, 0.018f, 0.05f);
    flier.steerRate = 0.04f;
    flier.dampDrift();
    // One frame in 64 on average picks a new target, so his path through the room keeps changing.
    if ((randInt() & 63) == 0) randRoomTarget();

    if (!stateTimer(self)) return;
    // Two bits of the draw give four equal chances, one of which is to fly on for another 480
    // frames.
    switch (randInt() >> 10 & 3) {
    case 0: changeState(boss, VorlakState::Look, 600); break;
    case 1: changeState(boss, VorlakState::Blasts, 1200); break;
    case 2: changeState(boss, VorlakState::TwinBlasts, 600); break;
    default: changeState(boss, VorlakState::Fly, 480); break;
    }
    // The start from which Look and Blasts ease their steering; TwinBlasts and Fly set their own
    // rate at once.
    flier.steerRate = 0.02f;
}

void throwLightBall(Instance* self, Vorlak& boss) {
    boss.shotCooldown = 90;
    Instance* cage = instanceAt(getNearestInstance(dorrelInst, cageCode));
    // The cage is the one nearest to the hero. If it stands 1.5 from him the ball goes for the
    // cage; at 2.0, or with no cage left, it goes for him.
    Instance* target = cage && objRange(cage, dorrelInst) < kCageShelter ? cage : dorrelInst;
    shootLightBall(self->pos, self->frame->matrix.at, target, 0.02f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBlueBallShot, kPositional, 80, 3.0f, 3.0f);
}

// He throws only from above the pit. Further out he steers for the middle, and only his speed
// depends on the distance.
void lightBall(Instance* self, Vorlak& boss, Flier& flier) {
    vorlakAnim(self, kVorlakClipHover);
    flier.dampDrift();
    flier.steerRate = 0.08f;
    straightenUp(self, 0.03f);
    const float distance = distanceFromAxis(self);
    const bool overPit = distance <= 0.2f;
    if (overPit) {
        flier.forwardSpeed *= 0.95f;
        vtarg = dorrelInst->pos;
        if (boss.mayFire) throwLightBall(self, boss);
    } else {
        vtarg = {0.0f, 0.2f, 0.0f};
        // The speed falls as he nears the middle, so he does not overshoot: 0.015 from a distance
        // of 1.5 outward, 0.01 at 1.0.
        easeToward(flier.forwardSpeed, clampTo(distance / 100.0f, 0.0001f, 0.015f), 0.05f);
    }

    if (stateTimer(self)) {
        // An even draw between flying off and closing in on the hero with Look.
        if ((randInt() & 4) == 0) {
            flyOff(boss, 480);
        } else {
            changeState(boss, VorlakState::Look, 600);
        }
    }
    // The pit flashes twice as often while he hangs over it.
    if (framecnt % (overPit ? 64 : 128) == 0) lightningFromPit();
}

void dive(Instance* self, Flier& flier) {
    vorlakAnim(self, kVorlakClipFly);
    easeToward(flier.forwardSpeed, 0.01f, 0.05f);
    flier.dampDrift();
    const bool overPit = distanceFromAxis(self) <= 0.5f;
    // Off the axis he aims level, or up to 0 if he is lower, so he does not start down before he
    // is over the pit. Within 0.5 of the axis the target drops to the pit's floor.
    vtarg = {0.0f, overPit ? kPitFloor : std::max(self->pos.y, 0.0f), 0.0f};
    // Once he is below the floor the dome's removal takes over and parks him, which ends the
    // flying phase.
    if (overPit && self->pos.y < kPitFloor) removeVorlakDome(self);
}

}  // namespace

// Runs the one function that belongs to the current state. None of them changes his position: they
// set vtarg, the shared aim point, and the speeds in his Flier record. A state ends through its
// timer or through nextState.
void runFlyingState(Instance* self, Vorlak& boss) {
    auto& flier = record<Flier>(self);
    switch (boss.state) {
    case VorlakState::FadeIn: fadeIn(self, boss); break;
    case VorlakState::TwinBlasts: twinBlasts(self, boss, flier); break;
    case VorlakState::Blasts: blasts(self, boss, flier); break;
    case VorlakState::Look: look(self, boss, flier); break;
    case VorlakState::Plasma: plasma(self, boss, flier); break;
    case VorlakState::Fly: fly(self, boss, flier); break;
    case VorlakState::LightBall: lightBall(self, boss, flier); break;
    // Regroup does nothing of its own; it passes straight on to 1200 frames of Blasts.
    case VorlakState::Regroup: changeState(boss, VorlakState::Blasts, 1200); break;
    case VorlakState::Dive: dive(self, flier); break;
    default: break;
    }
}
