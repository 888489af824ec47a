/*
 * Runs a beam from a bone of its owner. Its segments first run outward; once one has covered the
 * whole length the hero can be caught, and then they run back while he is drawn to the emitter and
 * hurt. The line is read from the bone again each frame, so the beam swings with it. The timer and
 * the caught flag belong to the owner and are reached by pointer, so the owner is tested before
 * either is touched.
 */
#include "worlds/factory/robot/grab_beam.h"

#include "frame/audio/loop.h"
#include "frame/clock.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/laser_beam.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kSegmentAlpha = 63;
constexpr float kPinchRange = 0.2f;
constexpr float kReelSpeed = 0.03f;

// Its pointers are good while the owner is.
struct GrabBeam {
    float beamSpeed = 0.0f;  // of the segments; negative while they run back
    float beamLength = 0.0f;
    InstanceRef beamOwner;
    RwFrame* beamFrame = nullptr;
    int* beamTimerRef = nullptr;
    bool* beamCaughtRef = nullptr;
    int beamState = 0;  // the owner's clip
    int beamAxis = 0;
    bool beamCaught = false;
    bool beamReached = false;  // a segment has run the whole length
};

struct Segment {
    float travel;
};

// Once the beam runs backward, new segments start at the far end, and with no alpha, as that is
// where moveSegments has them faded out.
void addSegment(Instance* self, const GrabBeam& beam) {
    const bool outward = beam.beamSpeed > 0.0f;
    const RwRGBA colour = withAlpha(kOpaqueWhite, outward ? kSegmentAlpha : 0);
    if (Particle* segment = addSprite(self, self->pos, 0.1f, sprites[kSpriteSpiral], colour)) {
        effectWork<Segment>(*segment).travel = outward ? 0.0f : beam.beamLength;
    }
}

void tryToCatch(const Instance* self, GrabBeam& beam, const RwV3d& direction) {
    const float along = dot(dorrelInst->pos - self->pos, direction);
    if (along <= 0.0f || along >= beam.beamLength) return;
    // The reach is a cone that widens with distance, a quarter of the segments' size at the same
    // place. With a length of 4, a hero 2 along is caught within 0.275 of the line.
    if (pointLineDist(self->pos, direction, dorrelInst->pos) >= 0.5f * along / beam.beamLength + 0.025f) return;
    beam.beamCaught = *beam.beamCaughtRef = true;
    // Turns the segments round, and addSegment goes by the sign as well.
    beam.beamSpeed = -beam.beamSpeed;
}

// True once he is at the emitter.
bool reelIn(const Instance* self, const RwV3d& direction) {
    // Where he would be with the movement already gathered for him.
    const RwV3d before = dorrelInst->pos + gObjMove;
    // At least 0.1 in front of the emitter, so he is not drawn to a point behind it.
    const RwV3d onLine = self->pos + direction * std::fmax(dot(before - self->pos, direction), 0.1f);
    // Three tenths of the way onto the line each frame, so he swings in smoothly; the push below
    // adds the pull toward the emitter.
    const RwV3d drawn = before + (onLine - before) * 0.3f;
    if (vecRange(drawn, self->pos) <= kPinchRange) return true;
    pushDorrel(gObjMove, before, drawn + unit(self->pos - drawn) * kReelSpeed);
    return false;
}

void pinch(Instance* self, const GrabBeam& beam) {
    createExplosionCloud(self->pos, 8, 0.1f);
    // Tells the hero what has hit him. The zeroed timer then ends the owner's attack.
    dorrelInst->hitLink = self;
    *beam.beamTimerRef = 0;
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 118, 1.0f, 2.0f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundPincer, kPositional, 42, 1.0f, 2.0f);
    del_inst(self);
}

void moveSegments(Instance* self, GrabBeam& beam, const RwV3d& direction) {
    for (Particle& segment : liveParticles(self)) {
        float& travel = effectWork<Segment>(segment).travel;
        const float share = divideOrZero(travel, beam.beamLength);
        segment.pos = self->pos + direction * travel;
        // From 0.1 at the emitter to 2.1 at the far end, while the alpha falls from 63 to 0.
        segment.size = 2.0f * share + 0.1f;
        segment.rgba.alpha = toByte(std::fmax(kSegmentAlpha * (1.0f - share), 0.0f));
        segment.state |= kParticleChanged;
        if (beam.beamCaught) segment.angle += -8.0f * (1.0f - share);

        travel += beam.beamSpeed;
        // A segment goes when it leaves either end: the far one on the way out, the near one on
        // the way back.
        if (travel >= 0.0f && travel <= beam.beamLength) continue;
        delete_particle(self, segment);
        beam.beamReached = true;
    }
}

}  // namespace

void fireGrabBeam(Instance* owner, RwFrame* frame, int* timerRef, bool* caughtRef, int axis, float speed,
                  float length) {
    Instance* self = instanceAt(init_particle_inst(bonePoint(owner, frame), grabBeamCode, particles_ST_drawcode, 120));
    if (!self) return;
    self->radius = 100.0f;
    // The owner's clip is noted here, so the owner must have changed to its attack clip before it
    // fires.
    record<GrabBeam>(self) = {speed, length, owner, frame, timerRef, caughtRef, owner->clip, axis};
}

void grabBeamCode(Instance* self) {
    auto& beam = record<GrabBeam>(self);
    if (!beam.beamOwner || !dorrelInst) return del_inst(self);
    keepPlaying(self->sound3d, kSoundRobotBeam, self->pos, 1.0f, 2.0f);

    const RwMatrix emitter = boneMatrix(beam.beamOwner, beam.beamFrame);
    const RwV3d direction = beamDirection(emitter, beam.beamAxis);
    self->pos = emitter.pos;
    if ((framecnt & 3) == 0) addSegment(self, beam);

    // Gives the hero time to get away: at a speed of 0.05 and a length of 4, the first segment
    // takes about 80 frames.
    if (!beam.beamCaught && beam.beamReached) tryToCatch(self, beam, direction);
    if (beam.beamCaught && reelIn(self, direction)) return pinch(self, beam);
    moveSegments(self, beam, direction);
    // A change of clip, as when the owner is staggered, ends the beam even with time left.
    if (*beam.beamTimerRef <= 0 || beam.beamOwner->clip != beam.beamState) del_inst(self);
}
