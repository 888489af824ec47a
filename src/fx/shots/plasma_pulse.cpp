/*
 * Stretches a ribbon of nodes from a bone, or the shooter's position, to a target, a given point
 * or the place where something blocked the line. Creation chooses the node count from the length,
 * tests the line at once and reports whether it was clear. Each later call finds both ends again,
 * cuts the beam at an obstacle, spreads the nodes, sets their widths from a travelling sine wave
 * and adds flashes. After the hold time the beam thins out, and at its end a surviving target
 * receives its new code.
 */
#include "fx/shots/plasma_pulse.h"

#include <numbers>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "fx/shots/wandering_pitch.h"
#include "hero/hero.h"
#include "script/generic/blow_up.h"
#include "script/generic/bone_space.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/collision/lines.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/burst_fade.h"

namespace {

constexpr float kNodeSpacing = 0.1f;
constexpr float kArrivalMargin = 0.1f;  // a hit this near the end is the target itself
constexpr float kLeastMove = 0.001f;
constexpr int kFadeStep = 3;
constexpr int kToughestBreakable = 18;
constexpr RwRGBA kGreen{0, 255, 50, 255};
constexpr RwRGBA kYellow{255, 255, 50, 255};

struct PlasmaPulse {
    InstanceRef shooter;
    RwFrame* frame = nullptr;  // the shooter's
    InstanceRef target;
    InstanceCode targetCode = nullptr;
    const RwV3d* endPoint = nullptr;  // outranks the target
    // `endPoint` may point here, into the record itself.
    RwV3d blockedEnd;
    RwV3d start;  // the two ends in the last frame
    RwV3d end;
    float phaseRate = 0.0f;
    float baseWidth = 0.0f;
    float waveWidth = 0.0f;
    int holdTime = 0;
    int intensity = 255;
    bool startSoundDue = true;
};

// All beams hum as one.
WanderingPitch beamPitch{150.0f};
// Shared by all beams: a new one on a villain level sets it back to 0.1 for the others too.
float beamVolume = 0.0f;

// The ribbon is laid out by each node's share j / (N - 1) of the way, which has no value for fewer than two nodes;
// a beam too short for its spacing still has one at each end.
int nodesFor(float length) {
    // A length of 3.02 gives 30 nodes, 15 on the final battle level and 120 on the house level.
    int nodes = toInt(length / kNodeSpacing);
    if (level == kFinalBattleLevel) nodes /= 2;
    if (level == kHouseLevel) nodes *= 4;
    return nodes < 2 ? 2 : nodes;
}

RwV3d startOf(const Instance* shooter, RwFrame* frame) { return frame ? bonePoint(shooter, frame) : shooter->pos; }

RwV3d endOf(const PlasmaPulse& pulse) {
    if (pulse.endPoint) return *pulse.endPoint;
    // If the target has gone, the beam stays on the end it had in the last frame.
    return pulse.target ? pulse.target->pos : pulse.end;
}

void blockAt(PlasmaPulse& pulse, const RwV3d& point, Instance* obstacle) {
    pulse.blockedEnd = point;
    // As the end point outranks the target, the beam keeps aiming at this spot from now on, even
    // if the obstacle disappears.
    pulse.endPoint = &pulse.blockedEnd;
    // Only a living obstacle of 1 to 18 pieces is blown up, by replacing its code; others merely
    // stop the beam.
    if (isAlive(obstacle) && obstacle->numPieces >= 1 && obstacle->numPieces <= kToughestBreakable) {
        obstacle->code = genObjectBlowUp;
    }
}

float shareAlong(const Instance* self, int node) {
    return static_cast<float>(node) / static_cast<float>(self->numParticles - 1);
}

void layOut(Instance* self, const RwV3d& start, const RwV3d& end) {
    // There is one gap fewer than nodes: with 5 nodes, node 1 lies a quarter of the way and node 4
    // exactly on the end.
    const auto gaps = static_cast<float>(self->numParticles - 1);
    for (int i = 0; i < self->numParticles; ++i) {
        self->particles[i].pos = start + (end - start) * static_cast<float>(i) / gaps;
    }
}

void ripple(Instance* self, const PlasmaPulse& pulse, float phase) {
    // Intensity scales the width, so a fading beam grows thinner; at 127 it is about half as wide.
    const float strength = static_cast<float>(pulse.intensity) / 255.0f;
    for (int i = 0; i < self->numParticles; ++i) {
        // The share runs from 0 to 1, so 5 pi puts two and a half waves on the beam whatever its
        // length. The phase slides them along.
        const float wave = std::sin(5.0f * std::numbers::pi_v<float> * (shareAlong(self, i) + phase));
        self->particles[i].size = strength * (pulse.baseWidth + pulse.waveWidth * wave);
    }
}

void updateSound(Instance* self, PlasmaPulse& pulse) {
    // The cry sounds once per beam, and waits for a hero to exist because it is placed at his
    // position.
    if (level == kHouseLevel && pulse.startSoundDue && dorrelInst) {
        init_SoundFXDelay(kBankVoices, kVoiceWitchCry, dorrelInst->pos, 67, 10, 3.0f, 1000.0f);
        pulse.startSoundDue = false;
    }
    const bool villains = level == kFinalBattleLevel || level == kHouseLevel;
    if (!villains && level != kSpiritTestsLevel) return;

    const SoundSample& hum = sounds[kSoundMagicBeam];
    if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(hum, 1.0f, 100.0f);
        if (villains) beamVolume = 0.1f;
    } else if (villains) {
        // The volume creeps up by 0.001 a call, so a lone beam takes about 900 calls from 0.1 to
        // full.
        beamVolume = std::fmin(beamVolume + 0.001f, 1.0f);
        updateSoundPitch2(self->sound3d, self->pos, hum.pitch + beamPitch.step(), beamVolume);
    } else {
        // The changed volume holds only until the end of this block.
        const ScopedSoundVolume unducked(FX_ORIGINAL_VOLUME);
        update3dSound(self->sound3d, self->pos);
    }
}

void flashAt(const RwV3d& point, int alpha, int step, float size, float greenGrowth, float yellowGrowth) {
    const bool green = randInt() & 1;
    initBurstFade(point, alpha, step, green ? kGreen : kYellow, size, green ? greenGrowth : yellowGrowth, 3.0f);
}

void crackle(const PlasmaPulse& pulse) {
    // On the final battle level, flashes at the end are further limited to every fourth frame.
    if (randInt() % 2 == 0 && (level != kFinalBattleLevel || framecnt % 4 == 0)) {
        flashAt(pulse.end, pulse.intensity, -8, 0.35f, 1.05f, 1.04f);
    }
    if (randInt() % 4 == 0) flashAt(pulse.start, pulse.intensity, -12, 0.1f, 1.02f, 1.015f);
}

void holdOrFade(Instance* self, PlasmaPulse& pulse) {
    if (pulse.holdTime > 0) {
        --pulse.holdTime;
        return;
    }
    pulse.intensity -= kFadeStep;
    // From 255 in steps of 3, the 84th fading call leaves 3 and the 85th leaves 0, which ends the
    // beam.
    if (pulse.intensity >= kFadeStep) return;
    if (pulse.target && pulse.targetCode) pulse.target->code = pulse.targetCode;
    del_inst(self);
}

}  // namespace

bool createPlasmaPulse(Instance* shooter, RwFrame* frame, Instance* target, const RwV3d* endPoint, RwRGBA colour,
                       int holdTime, InstanceCode targetCode, float phaseRate, float baseWidth, float waveWidth) {
    if (!target && !endPoint) return false;
    const RwV3d start = startOf(shooter, frame);
    const RwV3d goal = target ? target->pos : *endPoint;
    const float length = RwV3dDistance(start, goal);
    const int nodes = nodesFor(length);
    Instance* self =
        instanceAt(init_string_particle_inst(start, plasmaPulseCode, string_particles_drawcode, nodes, nodes));
    if (!self) return false;
    // The radius reaches from the start to the goal, so it covers the whole ribbon.
    self->radius = length;

    auto& pulse = record<PlasmaPulse>(self);
    pulse = {shooter, frame, target, targetCode, endPoint, {}, start, goal, phaseRate, baseWidth, waveWidth, holdTime};

    RwV3d reached = goal;
    Instance* obstacle = nullptr;
    // `reached` goes in as the goal and comes back as the hit. A hit 0.05 short of the goal counts
    // as arrival, one 0.5 short as blocked.
    const bool blocked =
        line_collideReturnObject(obstacle, start, reached) && RwV3dDistance(reached, goal) > kArrivalMargin;
    if (blocked) {
        // This has to follow the filling of the record, which would otherwise overwrite the end
        // point set here.
        blockAt(pulse, reached, obstacle);
        pulse.end = reached;
        // Without a target, holdOrFade has nobody to give the new code to.
        pulse.target = {};
    }

    // One call adds the whole string at the start point; layOut then spreads it.
    add_string_particle(self, start, 0.01f, sprites[kSpriteLightning], withAlpha(colour, 255));
    layOut(self, pulse.start, pulse.end);
    ripple(self, pulse, static_cast<float>(framecnt) / 60.0f);
    return !blocked;
}

void plasmaPulseCode(Instance* self) {
    auto& pulse = record<PlasmaPulse>(self);
    if (!pulse.shooter) return del_inst(self);
    updateSound(self, pulse);

    const RwV3d start = startOf(pulse.shooter, pulse.frame);
    RwV3d end = endOf(pulse);
    // `end` is both the goal and the result, so after a hit the rest of the frame uses the
    // shortened beam.
    if (Instance* obstacle = nullptr; line_collideReturnObject(obstacle, start, end)) blockAt(pulse, end, obstacle);
    // The target may move while the shooter stands still: a ribbon laid out again only when its start moved would
    // stay on the target's old place.
    if (RwV3dDistance(start, pulse.start) >= kLeastMove || RwV3dDistance(end, pulse.end) >= kLeastMove) {
        layOut(self, start, end);
    }
    pulse.start = start;
    pulse.end = end;

    // The minus sign makes the waves run from start to end for a positive rate. At a rate of 1
    // they cover the beam's length in 30 frames; a rate of 0 leaves them standing.
    ripple(self, pulse, -divideOrZero(static_cast<float>(framecnt), 30.0f * pulse.phaseRate));
    crackle(pulse);
    // This comes last because it may delete the instance.
    holdOrFade(self, pulse);
}
