/*
 * Moves a gargoyle by one frame of whichever manoeuvre its state names. flyGargoyle gathers what
 * the manoeuvres need into a Flight and calls one of them, and that one moves it and sets the next
 * state, so longer behaviour such as take-off, hunt, hover and strafe unfolds over many frames.
 * Fields such as counter, climb, spin and strafeTimer change meaning between manoeuvres, so
 * whoever starts one must set what it reads. Collisions are handled by gargoyleCode after the
 * move; here the collides flag says whether to look for them.
 */
#include "enemies/gargoyle/manoeuvres.h"

#include <algorithm>

#include "enemies/gargoyle/gargoyle.h"
#include "frame/pad.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"
#include "fx/shots/spirit_blast.h"
#include "hero/body.h"
#include "script/generic/bone_space.h"
#include "world/animation.h"
#include "world/sound_controllers.h"

namespace {

using State = GargoyleState;

constexpr float kExactDegreesPerRadian = 57.2957763671875f;
constexpr float kWingBeatStep = 0.016f;  // the speed that adds one to the pace of its wings
constexpr float kStrikeRange = 0.2f;
constexpr float kFarAway = 1000.0f;
constexpr int kThrowFrames = 44;

// A gargoyle, with what every manoeuvre asks about it.
struct Flight {
    Instance* self;
    Gargoyle& gargoyle;
    // Copied when the frame begins, so a later change to the work word is not seen until the next
    // frame; the record is a reference and changes at once.
    float aggression;
    float heroDistance;
};

// Counts before it tests: 20 runs out on the 20th call, and 1 or less on the first.
bool runsOut(int& frames) { return --frames <= 0; }

// Degrees from +z toward +x, between -180 and 180, matching forward: a direction along +x gives
// 90.
float headingOf(const RwV3d& direction) { return kExactDegreesPerRadian * game::atan2f(direction.x, direction.z); }

RwV3d forward(const Instance* self) {
    const float yaw = toRadians(self->angY);
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

void easeYawToward(Instance* self, const RwV3d& point) {
    // Takes the shorter way round: from 170 to -170 the difference of -340 becomes 20, and the yaw
    // moves 1 degree this frame. An exact half turn is made to go the positive way.
    float turn = std::remainder(headingOf(point - self->pos) - self->angY, 360.0f);
    if (turn <= -180.0f) turn += 360.0f;
    self->angY += 0.05f * turn;
}

// The cap of 0.03 is reached at a height difference of 3.
float climbToward(const Instance* self, float height) { return clampTo(0.01f * (height - self->pos.y), -0.03f, 0.03f); }

void levelOut(Instance* self) { self->angX = self->angZ = 0.0f; }

void flicker(const Flight& f) {
    // Alpha swings between 5 and 35 with the hero's distance, not with time, so it holds steady
    // when neither moves.
    gargoyleGlow(f.self).rgba.alpha = toByte(5.0f + std::fabs(30.0f * std::sin(30.0f * f.heroDistance)));
}

// A bolder gargoyle waits less: with spread 400 and least 70, aggression 0.5 gives 70 to 274
// frames, and 1.0 gives 70 to 74.
int drawFireCount(float aggression, float spread, float least) {
    return toInt(spread * (1.01f - aggression) * randOneNew() + least);
}

// On the perch.

void turnToStone(const Flight& f) {
    // Drops what hits have added to its aggression. fadeGargoyleIn runs earlier in the frame and
    // has stored the value by now.
    aggressionOf(f.self) = f.gargoyle.savedAggression;
    f.self->animSpeed = 0.0f;
    playAnim(f.self, kGargoyleClipTakeOff);
    f.gargoyle.state = State::Statue;
}

void watch(const Flight& f) {
    f.gargoyle.collides = false;
    // Waits out the quiet time after a cutscene before the hero's nearness can wake it.
    if (f.gargoyle.cinematicWait == 0 && f.heroDistance < f.self->work[kGargoyleWakeRange]) {
        f.gargoyle.state = State::TakingOff;
    }
}

void takeOff(const Flight& f) {
    // Collisions stay off until startFlying, so the perch itself does not block the climb.
    f.gargoyle.collides = false;
    f.self->animSpeed = 1.0f;
    playAnim(f.self, kGargoyleClipTakeOff);
    f.gargoyle.climb = 0.0f;
    f.gargoyle.lastHeroDist = kFarAway;
    f.gargoyle.state = State::Climbing;
}

void climb(const Flight& f) {
    // Speed is built from this each frame: after 100 frames it is 0.7, giving 0.021 forward and
    // 0.007 up.
    f.gargoyle.climb += 0.007f;
    f.self->vel = forward(f.self) * (0.03f * f.gargoyle.climb) + kAxisY * (0.01f * f.gargoyle.climb);
    f.self->pos += f.self->vel;
    // Ends as soon as it moves away from the hero, or with the clip.
    if (f.heroDistance > f.gargoyle.lastHeroDist || animFinished(f.self)) f.gargoyle.state = State::Levelling;
}

// On the hunt.

void startFlying(const Flight& f) {
    f.gargoyle.collides = true;
    f.self->animSpeed = 1.0f;
    playAnimBlend(f.self, kGargoyleClipFly);
    f.gargoyle.counter = 0;
    f.gargoyle.state = f.heroDistance <= 1.0f ? State::Passing : State::Hunting;
}

void countLap(const Flight& f) {
    const bool positive = f.self->angY > 0.0f;
    // A heading that passes from positive to negative marks one lap. Starting from 0, the third
    // such crossing ends the hunt, as the counter is compared before it is raised.
    if (f.gargoyle.headingWasPositive && !positive && f.gargoyle.counter++ > 1) {
        playAnimBlend(f.self, kGargoyleClipHover);
        f.gargoyle.counter = toInt(30.0f * randOneNew() + 10.0f);
        f.gargoyle.state = State::Hovering;
    }
    f.gargoyle.headingWasPositive = positive;
}

// The hero draws it as a planet does a moon, so it tends to circle him.
void hunt(const Flight& f) {
    Instance* self = f.self;
    // Must precede countLap, which relies on a heading between -180 and 180.
    self->angY = headingOf(self->vel);
    countLap(f);
    if (f.heroDistance < kStrikeRange) {
        dorrelInst->hitLink = self;
    } else if (f.heroDistance < 0.7f) {
        // Having come this close, it leaves the hunt at the next crossing.
        f.gargoyle.counter = 2;
    }

    // The distance adds at most 2.25 to the 100, so the pull is nearly constant: about 0.00065 a
    // frame at aggression 0.5.
    const float pull = (0.09f * f.aggression + 0.02f) / (square(std::min(f.heroDistance, 1.5f)) + 100.0f);
    self->vel += unit(dorrelInst->pos - self->pos) * pull;
    const float speed = RwV3dLength(self->vel);
    // Going too fast cuts it well below the limit: at aggression 0.5, anything over 0.09 drops to
    // 0.04.
    if (speed > 0.18f * f.aggression) self->vel = unit(self->vel) * (0.08f * f.aggression);
    self->animSpeed = 1.2f + speed / kWingBeatStep;
    self->pos += self->vel;
}

void pass(const Flight& f) {
    f.self->pos += f.self->vel;
    // Keeps a straight line past the hero until it is drawing away.
    if (f.heroDistance > 1.0f || f.heroDistance > f.gargoyle.lastHeroDist) f.gargoyle.state = State::Hunting;
}

void hover(const Flight& f) {
    f.self->animSpeed = 1.5f;
    f.self->pos += f.self->vel;
    f.self->vel *= 0.99f;
    if (runsOut(f.gargoyle.counter)) startGargoyleRun(f.self, RunStart::AfterHover);
}

// One that has all but stopped hangs where it is, until something disturbs it.
void brake(const Flight& f) {
    f.self->vel *= 0.95f;
    if (RwV3dLength(f.self->vel) <= 0.0002f) return;
    startGargoyleRun(f.self, RunStart::AfterDodge);
    // Set after startGargoyleRun, which leaves 2.5.
    f.self->animSpeed = 2.0f;
    playAnimBlend(f.self, kGargoyleClipHover);
}

void holdDistance(const Flight& f) {
    Gargoyle& gargoyle = f.gargoyle;
    if (gargoyle.strafeTimer-- <= 0.0f) {
        const float calm = 1.1f - f.aggression;
        gargoyle.strafeTimer = 300.0f * calm * randOneNew() + 60.0f;
        gargoyle.strafePhase = randOneNew() - 0.5f;
        // At aggression 0.5 calm is 0.6, so it keeps between 0.24 and 0.84 from the hero; a bolder
        // one comes closer.
        gargoyle.holdDistance = calm * (0.4f + randOneNew());
    }
    // Works like a spring: too far away it advances, too near it backs off, in proportion to the
    // error.
    f.self->pos += forward(f.self) * (f.aggression * 0.01f * (f.heroDistance - gargoyle.holdDistance));
}

void weave(const Flight& f) {
    Instance* self = f.self;
    f.gargoyle.strafePhase += f.gargoyle.strafeRate;
    // Turning the rate round at either end makes the phase swing between about -0.5 and 0.5.
    if (std::fabs(f.gargoyle.strafePhase) > 0.5f) f.gargoyle.strafeRate = -f.gargoyle.strafeRate;
    easeYawToward(self, dorrelInst->pos);

    const RwV3d& right = self->frame->matrix.right;
    // It slides toward the side the hero is facing, with the swinging phase added so that it does
    // not settle.
    const float lean = dot(right, heroFacing()) + f.gargoyle.strafePhase;
    self->angZ = -9.0f * lean;
    RwV3d step = right * (0.1f * lean * f.aggression);
    // At aggression 0.5 the sidestep is held to 0.01 a frame, reached once the lean passes 0.2.
    if (RwV3dLength(step) > 0.02f * f.aggression) step = unit(step) * (0.02f * f.aggression);
    self->pos += step;
    self->animSpeed = 1.4f + RwV3dLength(step) / kWingBeatStep;

    const float beat = 0.5f * animDuration(self) - animTime(self);
    // The lift is nil at the middle of the clip and greatest at its ends, so it bobs with its
    // wings while tending to 0.2 above the hero.
    self->pos.y += 0.02f * square(beat) + climbToward(self, dorrelInst->pos.y + 0.2f);
}

void strafe(const Flight& f) {
    Gargoyle& gargoyle = f.gargoyle;
    gargoyle.collides = true;
    holdDistance(f);
    weave(f);

    if (runsOut(gargoyle.counter)) {
        playAnim(f.self, kGargoyleClipFly);
        f.self->angZ = 0.0f;
        // The chance of giving up and going home is one minus its aggression: 30% at 0.7.
        gargoyle.state = randOneNew() >= f.aggression ? State::TurningHome : State::TakingOff;
    } else if (runsOut(gargoyle.fireCount)) {
        playAnim(f.self, kGargoyleClipThrow);
        f.self->animSpeed = 1.0f;
        // From here the count times the throw instead of the wait for it.
        gargoyle.fireCount = kThrowFrames;
        gargoyle.state = State::Throwing;
    } else if ((padEdge & kPadL) && randOneNew() < 0.4f * f.aggression) {
        gargoyle.state = State::StartingDash;
    }
}

// The glow follows the hand and swells by 0.003 a frame, some 0.13 over the 44 frames, then gives
// way to the fireball at the same place.
void gatherFire(const Flight& f) {
    Particle& glow = gargoyleGlow(f.self);
    glow.pos = bonePoint(f.self, f.gargoyle.handFrame);
    if (glow.rgba.alpha < 252) brightensFully(glow, 10);
    glow.size += 0.003f;
    if (--f.gargoyle.fireCount != 0) return;

    hideGargoyleGlow(f.self);
    init_SoundFXCount(kBankSounds, f.self->pos, kSoundGargoyleFire, kPositional, 63, 3.0f, 1.0f);
    f.gargoyle.fireballSlot =
        InstanceRef::fromSlot(createFireball(glow.pos, dorrelInst, 10, 0.06f, 0.1f * f.aggression));
}

void throwFire(const Flight& f) {
    f.gargoyle.collides = true;
    // The count goes on to -1, which stops the gathering while the clip plays out.
    if (f.gargoyle.fireCount >= 0) gatherFire(f);
    if (!animFinished(f.self)) return;

    // gatherFire runs once more at a count of 0 and lights the glow again, so it is put out here
    // too.
    hideGargoyleGlow(f.self);
    f.gargoyle.fireCount = drawFireCount(f.aggression, 400.0f, 70.0f);
    playAnimBlend(f.self, kGargoyleClipHover);
    f.gargoyle.state = State::Strafing;
}

void startDash(const Flight& f) {
    playAnimBlend(f.self, kGargoyleClipFly);
    f.gargoyle.climb = 0.02f * f.aggression + 0.01f;
    // During a dash this holds the last distance to the hero; so large a value keeps the first
    // comparison from ending it.
    f.gargoyle.strafeTimer = kFarAway;
    f.gargoyle.counter = toInt(500.0f * f.aggression * randOneNew() + 120.0f);
    // The aim is taken once. dash only changes the length of this vector, so the hero can step out
    // of its line.
    f.self->vel = dorrelInst->pos - f.self->pos;
    f.self->angY = headingOf(f.self->vel);
    f.gargoyle.state = State::Dashing;
}

void dash(const Flight& f) {
    Instance* self = f.self;
    Gargoyle& gargoyle = f.gargoyle;
    // At aggression 0.5 it goes from 0.02 to 0.2 in steps of 0.0015, some 120 frames.
    gargoyle.climb = std::min(gargoyle.climb + 0.003f * f.aggression, 0.4f * f.aggression);
    self->vel = unit(self->vel) * gargoyle.climb;
    self->pos += self->vel;
    self->animSpeed = 2.0f + gargoyle.climb / kWingBeatStep;
    self->angX = 2.0f * self->animSpeed;
    gargoyleGlow(self).pos = bonePoint(self, gargoyle.mouthFrame);
    gargoyleGlow(self).size = kGargoyleGlowSize;
    flicker(f);

    const bool struck = f.heroDistance < kStrikeRange;
    if (struck) dorrelInst->hitLink = self;
    // Ends on a strike, when time runs out, or when the hero is suddenly 0.8 further off than in
    // the last frame.
    if (struck || runsOut(gargoyle.counter) || f.heroDistance > gargoyle.strafeTimer + 0.8f) {
        self->angX = 0.0f;
        hideGargoyleGlow(self);
        gargoyle.state = struck ? State::TakingOff : State::Hunting;
    }
    gargoyle.strafeTimer = f.heroDistance;
}

// Under fire.

void dodge(const Flight& f) {
    Instance* self = f.self;
    levelOut(self);
    // Turns its own rightward direction about the line of the shot by -20 to 100 degrees, so that
    // dodges vary.
    const RwMatrix turn = rotationMatrix(gShootAt, 120.0f * randOneNew() - 20.0f);
    const RwV3d direction = transformVector(self->frame->matrix.right, turn);
    // The nearer the hero, the harder the dodge: at aggression 0.5 and distance 0.5 it adds 0.01
    // to 0.03. A distance of zero adds nothing.
    const float speed =
        RwV3dLength(self->vel) + divideOrZero(0.02f * f.aggression * (0.5f + randOneNew()), f.heroDistance);
    self->vel = unit(direction * speed + self->vel) * speed;
    f.gargoyle.counter = toInt(f.aggression * 30.0f * randOneNew() + 20.0f);
    self->animSpeed = 2.5f;
    f.gargoyle.state = State::Swerving;
}

void swerve(const Flight& f) {
    // Gains half a percent a frame, then loses 4% in each of the last six.
    f.self->vel *= f.gargoyle.counter < 7 ? 0.96f : 1.005f;
    f.self->pos += f.self->vel;
    if (runsOut(f.gargoyle.counter)) f.gargoyle.state = State::Braking;
}

void fallFrozen(const Flight& f) {
    Instance* self = f.self;
    f.gargoyle.collides = true;
    self->vel *= 0.99f;
    self->pos += self->vel;
    // Spin serves as the falling speed here, starting from zero in freeze: after 60 frames it
    // drops 0.016 a frame.
    f.gargoyle.spin -= 0.000266667f;
    self->pos.y += f.gargoyle.spin;
    if (!runsOut(f.gargoyle.counter)) return;

    // Thaws in mid-air if it has met nothing on the way; meeting something makes collideInFlight
    // shatter it.
    f.gargoyle.state = State::TakingOff;
    gargoyleClearEffects(self);
    self->renderMode = RenderMode::Blended;
    self->animSpeed = 1.0f;
    f.gargoyle.spin = 0.0f;
}

void tumble(const Flight& f) {
    Instance* self = f.self;
    f.gargoyle.collides = true;
    self->vel *= 0.99f;
    self->vel.y -= 0.000133333f;
    self->pos += self->vel;
    // The tilt shrinks with the square of the frames left, from the full turn that stagger
    // arranged, so little remains for levelOut to remove.
    self->angX = self->angZ = f.gargoyle.spin * square(static_cast<float>(f.gargoyle.counter));
    self->angY += f.gargoyle.yawSpin;
    if (!runsOut(f.gargoyle.counter)) return;

    self->animSpeed = 2.0f;
    levelOut(self);
    // At aggression 0.5 one recovery in four turns into a dash.
    f.gargoyle.state = randOneNew() >= 0.5f * f.aggression ? State::TakingOff : State::StartingDash;
}

// Going home.

void turnHome(const Flight& f) {
    levelOut(f.self);
    flicker(f);
    playAnimBlend(f.self, kGargoyleClipFly);
    f.gargoyle.state = State::Returning;
}

void flyHome(const Flight& f) {
    Instance* self = f.self;
    Gargoyle& gargoyle = f.gargoyle;
    const RwV3d abovePerch = gargoyle.perchPos + kAxisY * 2.0f;
    const float dx = std::fabs(abovePerch.x - self->pos.x);
    const float dz = std::fabs(abovePerch.z - self->pos.z);
    easeYawToward(self, abovePerch);
    // Full speed until the two offsets together are below 1, then slowing in proportion.
    const float step = std::min(0.03f * (dx + dz), 0.03f);
    self->pos += forward(self) * step + kAxisY * climbToward(self, abovePerch.y);
    self->animSpeed = 1.2f + step / kWingBeatStep;
    if (dx >= 0.06f || dz >= 0.06f) return;

    // Five turns on the way down.
    gargoyle.spin = divideOrZero(1800.0f + self->angY - gargoyle.perchYaw, square(self->pos.y - gargoyle.perchPos.y));
    gargoyle.state = State::Spiralling;
}

void spiralDown(const Flight& f) {
    f.gargoyle.collides = false;
    const float height = f.self->pos.y - f.gargoyle.perchPos.y;
    f.self->angY = f.gargoyle.spin * square(height) + f.gargoyle.perchYaw;
    // The descent slows near the perch, and the added 0.1 keeps it from stalling just above it.
    f.self->pos.y -= 0.015f * (0.1f + height);
    if (f.self->pos.y - f.gargoyle.perchPos.y < 0.005f) f.gargoyle.state = State::Landing;
}

void land(const Flight& f) {
    levelOut(f.self);
    flicker(f);
    f.self->angY = f.gargoyle.perchYaw;
    f.self->animSpeed = 1.0f;
    playAnimBlend(f.self, kGargoyleClipTakeOff);
    f.self->vel = {};
    f.gargoyle.collides = false;
    f.gargoyle.state = State::Settling;
}

void settle(const Flight& f) {
    // Waits for the blend into the statue's pose. Already opaque, it then passes through Appearing
    // in one frame and turns to stone.
    if (!f.self->blending) f.gargoyle.state = State::Appearing;
}

}  // namespace

bool fadeGargoyleIn(Instance* self) {
    auto& gargoyle = record<Gargoyle>(self);
    gargoyle.collides = false;
    // Stored once, with zero standing for not yet stored, so later hits do not alter what it
    // returns to.
    if (gargoyle.savedAggression == 0.0f) gargoyle.savedAggression = aggressionOf(self);
    if (self->alpha >= 255) return true;
    ++self->alpha;
    return false;
}

void flyGargoyle(Instance* self, float heroDistance) {
    const Flight flight{self, record<Gargoyle>(self), aggressionOf(self), heroDistance};
    // The state is read once, so a manoeuvre that changes it hands over on the next frame. There
    // is no default: a state without a case here would leave the gargoyle hanging.
    switch (flight.gargoyle.state) {
    case State::Appearing: turnToStone(flight); break;
    case State::Statue: watch(flight); break;
    case State::TakingOff: takeOff(flight); break;
    case State::Climbing: climb(flight); break;
    case State::Levelling: startFlying(flight); break;
    case State::Hunting: hunt(flight); break;
    case State::Passing: pass(flight); break;
    case State::Hovering: hover(flight); break;
    case State::Braking: brake(flight); break;
    case State::Strafing: strafe(flight); break;
    case State::Throwing: throwFire(flight); break;
    case State::StartingDash: startDash(flight); break;
    case State::Dashing: dash(flight); break;
    case State::Dodging: dodge(flight); break;
    case State::Swerving: swerve(flight); break;
    case State::Frozen: fallFrozen(flight); break;
    case State::Staggered: tumble(flight); break;
    case State::TurningHome: turnHome(flight); break;
    case State::Returning: flyHome(flight); break;
    case State::Spiralling: spiralDown(flight); break;
    case State::Landing: land(flight); break;
    case State::Settling: settle(flight); break;
    }
}

void startGargoyleRun(Instance* self, RunStart start) {
    auto& gargoyle = record<Gargoyle>(self);
    const float aggression = aggressionOf(self);
    const float calm = 1.1f - aggression;
    // At aggression 0.5 calm squared is 0.36, so the run lasts 600 to 1320 frames; at 1.0 it is
    // 600 to 620.
    gargoyle.counter = toInt(2000.0f * square(calm) * randOneNew() + 600.0f);
    gargoyle.strafeTimer = 300.0f * calm * randOneNew() + 120.0f;
    gargoyle.strafePhase = randOneNew() - 0.5f;
    // The sign is random, so it may start to either side. After a block the rate ignores
    // aggression and lies within 0.05 either way.
    gargoyle.strafeRate = (start == RunStart::AfterBlock ? 0.1f : aggression * 0.15f) * (randOneNew() - 0.5f);
    gargoyle.holdDistance = 0.4f + randOneNew();
    gargoyle.fireCount = start == RunStart::AfterDodge ? drawFireCount(aggression, 40.0f, 70.0f)
                                                       : drawFireCount(aggression, 100.0f, 60.0f);
    self->animSpeed = 2.5f;
    gargoyle.spin = 0.0f;
    gargoyle.state = State::Strafing;
}
