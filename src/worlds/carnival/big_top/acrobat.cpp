/*
 * Moves a circus clown round a graph of waypoints by a state machine. Each frame circusClownCode
 * runs the function of the current state, then keeps the hero out of him and positions the model.
 * Choosing is the hub: it picks a link from the waypoint he has reached, and the link's kind sets
 * the clip, speed and next state, which leads back to Choosing on arrival. The bounce waypoint
 * noted at that moment is also his way off a rope, when he is hit or loses his balance. The last
 * two functions let other code ask about the clowns.
 */
#include "worlds/carnival/big_top/acrobat.h"

#include <span>
#include <utility>

#include "enemies/common/path_start.h"
#include "enemies/common/walker.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"
#include "world/waypoints.h"
#include "worlds/carnival/clowns/body.h"

namespace {

constexpr float kMaxTurn = 5.0f;
constexpr float kBounceSpeed = 0.005f;
constexpr float kBounceAcceleration = 0.000533333f;
constexpr float kFallAcceleration = 0.00026666667f;
constexpr float kStepOffDrop = 0.2f;
constexpr float kLandingSoundHeight = -1.129f;  // in the big top: just below a clown who stands on the trampoline
constexpr float kTroupeRangeSquared = 1000.0f;

enum AcrobatClip : int {
    kClipBalance,
    kClipClimb,
    kClipRopeWalk,
    kClipFall,
    kClipWalk,
    kClipBounce,
    kClipCrawl,
    kClipStepOff,
    kClipDrop,
};

enum class State { Start, Clambering, Balancing, Walking, OnRope, Bouncing, Choosing, SteppingOff, Falling };

// His vertical speed is `motion.velocity.y`.
struct Acrobat {
    State state = State::Start;
    float speed = 0.0f;
    RwV3d step;
    RwV3d target;  // where he is when his feet are on the waypoint
    float targetYaw = 0.0f;
    const AiPathNode* pathNode = nullptr;  // the waypoint that he left last
    int targetNode = 0;
    int jumpNode = kNoWaypoint;
    int waitTimer = 0;
    bool stepSoundPending = true;
    bool fallSoundArmed = true;
    bool airborne = false;
    bool onRope = false;
};

int framesUntilBalancing() { return toInt(120.0f * randOneNew() + 120.0f); }

// The target is raised by the depth of his bounding box below his origin, so it can be compared
// with his position directly. With bboxMin.y at -0.1 it lies 0.1 above the waypoint.
void headFor(const Instance* self, Acrobat& acrobat, const AiPathNode& node) {
    acrobat.targetNode = node.index;
    acrobat.target = node.position - kAxisY * self->bboxMin.y;
}

void start(Instance* self, Acrobat& acrobat) {
    // The path name has to be read before the next line frees the record that holds it.
    if (hasPath(self)) acrobat.targetNode = g_AIPath_getIndexByName(record<PathStart>(self).aiPathName);
    free_IDT_PATH_START_code(self);
    acrobat.pathNode = waypointAt(acrobat.targetNode);
    acrobat.state = State::Choosing;
}

// Choosing the way on.

int findJumpNode(std::span<const AiPathLink> links, const AiPathNode* previous) {
    // The last matching link wins. The waypoint he came from is left out, so he is not sent back
    // the way he came.
    int found = kNoWaypoint;
    for (const auto& [kind, neighbour] : links) {
        if (kind == kLinkBounce && neighbour && neighbour != previous) found = neighbour->index;
    }
    return found;
}

// Needs at least one link. The first climb, crawl or rope link that does not lead back is taken
// without a draw.
const AiPathLink& chooseLink(std::span<const AiPathLink> links, const AiPathNode* previous) {
    for (const AiPathLink& link : links) {
        const bool preferred = link.flag == kLinkClimb || link.flag == kLinkCrawl || link.flag == kLinkRope;
        if (preferred && link.neighbour != previous) return link;
    }
    // With three links, a draw of 0.4 gives index 0 and 0.6 gives index 1. If the drawn link leads
    // back the last one is taken instead, so at a dead end with a single link he turns round.
    const AiPathLink& drawn = links[toInt(static_cast<float>(links.size() - 1) * randOneNew())];
    return drawn.neighbour == previous ? links.back() : drawn;
}

// A clip that is already running is not started again, so he walks through a row of waypoints
// without a hitch in his stride.
void goOnWith(Instance* self, int clip, float animSpeed) {
    if (self->clip != clip) playAnimBlend(self, clip);
    self->animSpeed = animSpeed;
}

void takeLink(Instance* self, Acrobat& acrobat, int kind) {
    const auto enter = [&](State state, float speed, bool airborne) {
        acrobat.state = state;
        acrobat.speed = speed;
        acrobat.airborne = airborne;
    };
    switch (kind) {
    case kLinkClimb:
    case kLinkCrawl:
        enter(State::Clambering, 0.004f, false);
        goOnWith(self, kind == kLinkClimb ? kClipClimb : kClipCrawl, 1.0f);
        break;
    case kLinkRope:
        enter(State::OnRope, 0.0015f, false);
        goOnWith(self, kClipRopeWalk, 1.0f);
        acrobat.waitTimer = framesUntilBalancing();
        acrobat.onRope = true;
        break;
    case kLinkBounce:
        enter(State::Bouncing, kBounceSpeed, true);
        playAnimBlend(self, kClipFall);
        acrobat.onRope = false;
        break;
    case kLinkDrop:
        enter(State::SteppingOff, 0.004f, false);
        playAnimBlend(self, kClipStepOff);
        self->animSpeed = 1.0f;
        break;
    default:
        enter(State::Walking, 0.005f, true);
        goOnWith(self, kClipWalk, 1.2f);
        acrobat.onRope = false;
        break;
    }
}

// Without a path he marks time.
void choose(Instance* self, Acrobat& acrobat) {
    const AiPathNode* here = waypointAt(acrobat.targetNode);
    // He stays in Choosing here, so the look-up is simply repeated on the next frame.
    if (!here || here->links.empty()) return;
    acrobat.jumpNode = findJumpNode(here->links, acrobat.pathNode);
    const AiPathLink& link = chooseLink(here->links, acrobat.pathNode);
    if (!link.neighbour) return;

    headFor(self, acrobat, *link.neighbour);
    takeLink(self, acrobat, link.flag);
    // Set only now, because both searches above still needed the waypoint before this one.
    acrobat.pathNode = here;
    // This has to follow takeLink, which sets the speed. It aims from where he really is, since a
    // bounce or a drop need not leave him exactly on the waypoint.
    acrobat.step = unit(acrobat.target - self->pos) * acrobat.speed;
    acrobat.targetYaw = yawOf(acrobat.step);
}

// The states.

void move(Instance* self, Acrobat& acrobat) {
    // Takes the shorter way round. From 350 to 10 the difference of -340 becomes 20, which is then
    // limited to 5 degrees a frame.
    const float turn = posmod(acrobat.targetYaw - self->angY + 180.0f, 360.0f) - 180.0f;
    self->angY += clampTo(turn, -kMaxTurn, kMaxTurn);
    // Within one step of the target he is put exactly on it, as another full step could carry him
    // past and he would never arrive.
    if (distanceSquared(self->pos, acrobat.target) > square(acrobat.speed)) {
        self->pos += acrobat.step;
    } else {
        self->pos = acrobat.target;
        acrobat.state = State::Choosing;
    }
}

// Call this only with a jumpNode set, because the waypoint is dereferenced without a test.
void leaveRope(Instance* self, Acrobat& acrobat, float verticalSpeed) {
    acrobat.state = State::Bouncing;
    acrobat.speed = kBounceSpeed;
    acrobat.airborne = true;
    acrobat.onRope = false;
    self->motion.velocity.y = verticalSpeed;
    playAnimBlend(self, kClipFall);
    self->animSpeed = 1.5f;
    // Only the height of this target matters to the bounce, which moves him straight up and down.
    headFor(self, acrobat, *waypointAt(acrobat.jumpNode));
}

void fallOffIfHit(Instance* self, Acrobat& acrobat, float radius) {
    // Where the waypoint he set out from offered no bounce link, a hit does not dislodge him.
    if (hitByDorrelWeapons(self->pos, self, radius) != 0 && acrobat.jumpNode != kNoWaypoint) {
        leaveRope(self, acrobat, 0.0001f);
    }
}

void walkRope(Instance* self, Acrobat& acrobat) {
    if (--acrobat.waitTimer == 0) {
        playAnimBlend(self, kClipBalance);
        acrobat.state = State::Balancing;
    }
    fallOffIfHit(self, acrobat, 0.11f);
    // The move comes last, so reaching the rope's end on this frame puts him in Choosing even if a
    // balance has just begun.
    move(self, acrobat);
}

void balance(Instance* self, Acrobat& acrobat) {
    if (animFinished(self)) {
        // Half the time he loses his balance, provided there is somewhere to land. Otherwise he
        // walks on with the step and target he already had.
        if (acrobat.jumpNode != kNoWaypoint && randInt() % 2 == 0) {
            leaveRope(self, acrobat, 0.0f);
        } else {
            playAnim(self, kClipRopeWalk);
            self->animSpeed = 1.0f;
            acrobat.state = State::OnRope;
            acrobat.waitTimer = framesUntilBalancing();
        }
    }
    fallOffIfHit(self, acrobat, 0.1f);
}

void bounce(Instance* self, Acrobat& acrobat) {
    // Plays once for each climb or crawl, since only the Clambering state sets the flag again.
    if (acrobat.stepSoundPending) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundTightrope, kPositional, 32, 3.0f, 1.75f);
        acrobat.stepSoundPending = false;
    }
    float& rise = self->motion.velocity.y;
    // The target height acts as the surface of a spring: he is pulled down above it and pushed up
    // below it with equal strength.
    rise += acrobat.airborne ? -kBounceAcceleration : kBounceAcceleration;
    self->pos.y += rise;

    const bool above = self->pos.y > acrobat.target.y;
    // Each full bounce keeps 0.4 * 1.1 = 0.44 of his speed. Coming down at 0.01 he rises at about
    // 0.0044, then 0.0019, then 0.00085, which is under 0.001 and ends the bouncing.
    if (above && !acrobat.airborne) {
        rise *= 1.1f;
        playAnimBlend(self, kClipFall);
        if (rise < 0.001f) acrobat.state = State::Choosing;
    } else if (!above && acrobat.airborne) {
        playAnimBlend(self, kClipBounce);
        rise *= 0.4f;
    }
    acrobat.airborne = above;
}

void stepOff(Instance* self, Acrobat& acrobat) {
    // He stands still until the clip has ended, then is shifted to the start of the drop in one
    // go.
    if (!animFinished(self)) return;
    acrobat.state = State::Falling;
    self->pos.y -= kStepOffDrop;
    self->pos.z = acrobat.target.z;
    playAnim(self, kClipDrop);
    self->animSpeed = 1.0f;
    // Overwrites whatever vertical speed an earlier bounce left behind.
    self->motion.velocity.y = -kFallAcceleration;
}

void fall(Instance* self, Acrobat& acrobat) {
    self->pos.y += self->motion.velocity.y;
    self->motion.velocity.y -= kFallAcceleration;
    if (self->pos.y > acrobat.target.y) return;
    // The last step may carry him below the target, so he is set back on it.
    self->pos.y = acrobat.target.y;
    acrobat.state = State::Choosing;
}

void soundLanding(const Instance* self, Acrobat& acrobat) {
    // Rising above the height arms the sound and sinking below it plays it once, so a clown who
    // stays low does not repeat it each frame.
    if (self->pos.y > kLandingSoundHeight) {
        acrobat.fallSoundArmed = true;
    } else if (self->pos.y < kLandingSoundHeight && acrobat.fallSoundArmed) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundTrampoline, kPositional, 35, 3.0f, 1.75f);
        acrobat.fallSoundArmed = false;
    }
}

void findTroupe(const Instance* apparatus, Troupe& troupe) {
    const int type = g_objTOC_findIndexForName("circus_clown");
    // Distances are compared squared, so 1000 means about 31.6 units.
    float nearest = kTroupeRangeSquared;
    float second = kTroupeRangeSquared;
    for (const Instance* other : listedObjects()) {
        if (type == kNoType || other->tocIndex != type) continue;
        const float range = distanceSquared(other->pos, apparatus->pos);
        if (range < nearest) {
            // A new nearest clown pushes the old one into second place. With squared distances 9,
            // 4 and 6 in turn, clownA ends as the one at 4 and clownB as the one at 6.
            troupe.clownB = std::exchange(troupe.clownA, other);
            second = std::exchange(nearest, range);
        } else if (range < second) {
            troupe.clownB = other;
            second = range;
        }
    }
}

}  // namespace

void dffSetup_circusClown(int tocIndex) {
    // The order has to match AcrobatClip, whose values are used as clip indices. Balance and
    // step-off must play once, because their states wait for the clip to finish.
    loadEnemyClips(tocIndex, kClownFolder,
                   {{"clwntbal.ska", kPlaysOnce},
                    {"clwnclmb.ska"},
                    {"clwntwlk.ska"},
                    {"clwntfll.ska"},
                    {"clwnwalk.ska"},
                    {"clwnbou2.ska", kPlaysOnce},
                    {"clwntcwl.ska"},
                    {"clwntoff.ska", kPlaysOnce},
                    {"clwndrop.ska", kPlaysOnce}});
}

bool scriptExe_setupAs_circusClown(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_circusClown(index);
    if (phase != SetupPhase::Setup) return true;

    Instance* self = &inst[index];
    self->code = circusClownCode;
    // Releases the path record if he is destroyed before his first frame has done so.
    self->destroyCode = free_IDT_PATH_START_code;
    setAtomicFlags(self, kAtomicRender);
    playAnim(self, kClipWalk);
    record<Acrobat>(self) = {};
    self->soundSet = kCuesCircusClown;
    record<SoundCues>(self).nextFoot = Foot::Right;
    return true;
}

void circusClownCode(Instance* self) {
    auto& acrobat = record<Acrobat>(self);
    updateBones(self);
    // One case runs per call, so a state set here is first acted on in the next frame.
    switch (acrobat.state) {
    case State::Start: start(self, acrobat); break;
    case State::Choosing: choose(self, acrobat); break;
    // Clambering moves just as walking does; it only readies the sound for the next bounce as
    // well.
    case State::Clambering: acrobat.stepSoundPending = true; [[fallthrough]];
    case State::Walking: move(self, acrobat); break;
    case State::OnRope: walkRope(self, acrobat); break;
    case State::Balancing: balance(self, acrobat); break;
    case State::Bouncing: bounce(self, acrobat); break;
    case State::SteppingOff: stepOff(self, acrobat); break;
    case State::Falling: fall(self, acrobat); break;
    }
    keepHeroOutOfClown(self);
    if (level == kBigTopLevel) soundLanding(self, acrobat);
    position_object(self);
}

bool isOnRope(const Instance* acrobat) {
    const auto* state = findRecord<Acrobat>(acrobat);
    // An instance without an acrobat's record counts as not on a rope.
    return state && state->onRope;
}

// The first call only searches and returns false. Later calls return true while both clowns are
// there, and otherwise delete the apparatus, so after a false result the caller should leave it
// alone for that frame.
bool troupeIsReady(Instance* apparatus, Troupe& troupe) {
    if (!std::exchange(troupe.searched, true)) {
        findTroupe(apparatus, troupe);
        return false;
    }
    if (troupe.clownA && troupe.clownB) return true;
    del_inst(apparatus);
    return false;
}
