/*
 * Runs a talking character frame by frame, from idling through noticing the hero to gesturing
 * along with a line. setup_npc installs npcCode, which first handles cues, sounds and the watched
 * counter, then lets the talk state act, and last picks gestures or idling by the speaking flag.
 * The talk state can start an exchange or delete the character, so its result decides whether the
 * rest of the frame runs. g_setMe is shared with the cutscenes' cues and serves both as a cue and
 * as the number of a clip to hold.
 */
#include "hero/companions/talker.h"

#include <cmath>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frontend/dialogue.h"
#include "frontend/hints.h"
#include "frontend/settings.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/cues.h"
#include "hero/companions/exchange.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "world/animation.h"
#include "world/camera/avoidance.h"
#include "world/collision/shapes.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/materialise.h"

namespace {

// Distances from the camera.
constexpr float kLivelyRange = 4.0f;
constexpr float kHintRange = 0.4f;
constexpr float kLeavingRange = 2.0f;

// How far below the character's lowest point the hero may stand and still be noticed.
constexpr float kNoticedBelowFeet = 0.45f;
constexpr int kFadedInAlpha = 240;
constexpr int kBlinkInterval = 4;
constexpr int kBlinkOddsMask = 63;

// Adds 4 a frame, so a character at alpha 0 takes 60 frames to reach 240. Arriving there clears
// the cue, which is how others can tell that the fade is over.
void fadeInOnCue(Instance* character) {
    if (g_setMe != kCueFadeIn || character->alpha >= kFadedInAlpha) return;
    character->alpha += 4;
    if (character->alpha < kFadedInAlpha) return;
    character->alpha = kFadedInAlpha;
    g_setMe = kCueNone;
}

// The timer counts down to 1 and waits there until the camera is near and the character is not
// speaking. After the sound it restarts at 240 to 600 frames. A timer of 0 matches neither branch,
// so such a character stays silent.
void makeIdleSound(const Instance* character, Talker& talker) {
    if (talker.idleSoundTimer > 1) {
        --talker.idleSoundTimer;
    } else if (talker.idleSoundTimer == 1 && character->camDist < kLivelyRange && !(character->flags & kFlagSpeaking)) {
        init_SoundFXCount(kBankSounds, character->pos, kSoundFrog, kPositional, 20, 1.0f, 1.0f);
        talker.idleSoundTimer = toInt(240.0f + 360.0f * randOneNew());
    }
}

// The line after the reminder is the thanks.
void watchCounter(Talker& talker) {
    if (!talker.waitCounter || *talker.waitCounter != talker.waitTarget) return;
    // Set from whatever state the character was in, so one that was exhausted can speak again. The
    // test is for equality: a counter that jumps past the target goes unnoticed.
    talker.talkState = TalkState::Approach;
    ++talker.lineIndex;
    // Dropping the pointer makes this happen once; otherwise the line index would rise on each
    // frame while the counter stays at its target.
    talker.waitCounter = nullptr;
    skippable = false;
}

// Brings the angle between the character's heading and the hero into -180 to 180 before comparing.
// With the hero at yaw 350 and the character facing 10, posmod gives 340, which becomes -20 and
// lies within a half angle of 45.
bool facesHero(const Instance* character, const Talker& talker) {
    RwV3d fromHero = character->pos - dorrelInst->pos;
    const float distance = RwV3dNormalize(fromHero);
    float heading = posmod(yawOf(-fromHero) - character->angY, 360.0f);
    if (heading > 180.0f) heading -= 360.0f;
    return distance <= talker.talkRadius && std::abs(heading) < talker.talkHalfAngle;
}

// Height is limited from below alone; above the character, the talk radius is the limit. isAsked
// makes no such height test.
bool isApproached(const Instance* character, const Talker& talker) {
    const float lowest = character->pos.y + character->bboxMin.y - kNoticedBelowFeet;
    return dorrelInst->pos.y >= lowest && facesHero(character, talker);
}

bool isAsked(const Instance* character, const Talker& talker) {
    const PadButton talkButton = g_currentControlConfig == kConfigLBoost ? kPadY : kPadZ;
    return (padEdge & talkButton) && facesHero(character, talker);
}

void hintAtTalkButton(const Instance* character) {
    // The bit is kept in the hero's stats and not in the talker, so one character's hint also
    // serves for the others.
    if ((dorrelStats.hintsSeen & kHintSeenTalk) || character->camDist >= kHintRange) return;
    dorrelStats.hintsSeen |= kHintSeenTalk;
    createInfoSphere(kInfoTalk, character->pos);
}

// These return false when the rest of the character's frame is to be skipped.

bool waitForHero(Instance* character, bool addressed) {
    // When an exchange does not let the frame go on, the push is skipped along with the animation.
    if (addressed && !startExchange(character)) return false;
    pushHeroFromBody(character);
    return true;
}

// Deletes the character once nobody can see it go. The result is read after del_inst, and on false
// the caller must not touch the character again.
bool linger(Instance* character) {
    pushHeroFromBody(character);
    const bool unseen = !character->visible && character->camDist > kLeavingRange;
    if (unseen && (character->flags & kTalkerFlagLeavesWhenDone)) del_inst(character);
    return isAlive(character);
}

bool runTalkState(Instance* character, const Talker& talker) {
    switch (talker.talkState) {
    case TalkState::Approach:
        // Under the hold cue this is false, so the character neither looks for the hero nor pushes
        // him, and its clips are left alone for the frame.
        return g_setMe != kCueHoldTalkers && waitForHero(character, isApproached(character, talker));
    case TalkState::Ask: hintAtTalkButton(character); return waitForHero(character, isAsked(character, talker));
    case TalkState::Speaking: updateOwnLine(character); return true;
    case TalkState::Listening: updateOthersLine(character); return true;
    case TalkState::Exhausted: return linger(character);
    default: return true;
    }
}

void blendInto(Instance* character, int clip) {
    // A finished line can leave its fitted speed behind, and the idling clips are meant to run at
    // 1.
    character->animSpeed = 1.0f;
    playAnimBlend(character, clip);
}

void idle(Instance* character, Talker& talker) {
    if (animFinished(character)) {
        blendInto(character, kTalkerClipIdle);
        restartFidgetTimer(talker);
    }
    // The timer runs down only for characters with a second idle clip. Starting the fidget parks
    // it at kFidgetHeldOff, so the fidget is not started again while it plays; the end of the clip
    // brings back the idle and a fresh timer.
    if (talker.idleClips > 1 && talker.fidgetTimer-- <= 0) {
        blendInto(character, kTalkerClipFidget);
        talker.fidgetTimer = kFidgetHeldOff;
    }
}

void conjureHandOut(const Instance* character, Talker& talker) {
    // gesture calls this on each frame of the held pose, so the reference also serves as the mark
    // that the thing has been conjured. Both bones are needed, as it appears midway between them.
    if (talker.handOut.wasSet() || !talker.boneA || !talker.boneB) return;
    const RwV3d between = (bonePoint(character, talker.boneA) + bonePoint(character, talker.boneB)) * 0.5f;
    talker.handOut = instanceAt(animeSpawn(talker.handOutModel, between + kAxisY * 0.03f, 8, true, character->angY));
    init_SoundFXCount(kBankSounds, character->pos, kSoundReward, kFlat, 124, 1.0f, 1.0f);
}

// A giving pose is held until the line ends.
void gesture(Instance* character, Talker& talker) {
    if (!animFinished(character)) return;
    // The cue holds a clip number here. While it matches the finished clip, no next clip is
    // started and the character keeps its last pose.
    if (g_setMe == character->clip) {
        conjureHandOut(character, talker);
    } else if (!playNextLineClip(character)) {
        blendInto(character, kTalkerClipIdle);
    }
}

// Acts on every fourth frame. Open eyes then have 1 chance in 64 of closing, about once in 256
// frames, and shut eyes open at the next turn, 4 frames later.
void blink(Instance* character, const Talker& talker) {
    if (!character->visible || !talker.eyeSlot || framecnt % kBlinkInterval != 0) return;
    if (character->flags & kTalkerFlagEyesShut) {
        talker.eyeSlot->texture = talker.eyeOpenTexture;
        character->flags &= ~kTalkerFlagEyesShut;
    } else if ((randInt() & kBlinkOddsMask) == 0) {
        talker.eyeSlot->texture = talker.eyeClosedTexture;
        character->flags |= kTalkerFlagEyesShut;
    }
}

}  // namespace

void setup_npc(int slot, int idleClips) {
    Instance* character = &inst[slot];
    character->sound3d = kNoChannel;
    if (character->atomic) character->atomic->flags = kAtomicRender;
    character->code = npcCode;
    character->destroyCode = del_NPC;
    // Averages the half widths along x and z: 0.3 and 0.2 give a body radius of 0.25.
    character->radius = (character->bboxMax.x + character->bboxMax.z) * 0.5f;
    character->animSpeed = 1.0f;
    playAnim(character, kTalkerClipIdle);

    auto& talker = record<Talker>(character);
    // These are starting values; the setup of a particular character changes them afterwards.
    talker.talkState = TalkState::Approach;
    talker.idleClips = idleClips;
    talker.handOut = {};
    talker.talkRadius = 0.4f;
    talker.talkHalfAngle = 45.0f;
    restartFidgetTimer(talker);
}

void npcCode(Instance* character) {
    if (!dorrelInst) return;
    auto& talker = record<Talker>(character);
    cameraAvoidObject(character->pos, kAvoidBehind, character->camDist, 0.2f);
    fadeInOnCue(character);
    makeIdleSound(character, talker);
    // Comes before the talk state, so a counter that has just reached its target can lead to the
    // thanks in the same frame.
    watchCounter(talker);
    if (character->visible && character->camDist < kLivelyRange) updateBones(character);
    // The character may have been deleted in here, so nothing below may run on false.
    if (!runTalkState(character, talker)) return;

    if (character->flags & kFlagSpeaking) {
        gesture(character, talker);
    } else {
        idle(character, talker);
    }
    blink(character, talker);
}

void del_NPC(Instance* character) {
    auto& talker = record<Talker>(character);
    if (talker.boneA) detachFrameFromBone(character, talker.boneA);
    if (talker.boneB) detachFrameFromBone(character, talker.boneB);
}

// Gives 120 to 360 frames, two to six seconds at 60 frames a second.
void restartFidgetTimer(Talker& talker) { talker.fidgetTimer = toInt(120.0f + 240.0f * randOneNew()); }

void pushHeroFromBody(Instance* character) {
    if (!character->visible) return;
    // The hero is tested as a point, so the cylinder is widened by his radius at the top, the
    // bottom and the sides. The collision moves a copy of his position, and pushDorrel gets both
    // the old and the new one.
    const float bottom = character->pos.y + character->bboxMin.y - kHeroCollisionRadius;
    const float top = character->pos.y + character->bboxMax.y + kHeroCollisionRadius;
    RwV3d pushed = dorrelInst->pos;
    if (cyl_collide_obj(pushed, character->pos, kHeroCollisionRadius + character->radius, bottom, top)) {
        pushDorrel(gObjMove, dorrelInst->pos, pushed);
    }
}
