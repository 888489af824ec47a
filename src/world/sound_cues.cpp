/*
 * Times a character's sounds by comparing its clip time with small windows. On each call
 * updateBoneSounds builds a Performer and picks the function for the soundSet, which chooses cues
 * by clip and hands them to run or footstep. These sound a cue only when the SoundCues record,
 * which lives on between calls, says it is next, and then move the record on, so a window lasting
 * several frames gives one sound. run counts through an ordered list that another window rearms on
 * each pass, while footstep swaps between the feet.
 */
#include "world/sound_cues.h"

#include <initializer_list>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "hero/companions/character_clips.h"
#include "world/animation.h"
#include "world/sound_controllers.h"

namespace {

// Seconds into the clip, without its ends. A window spans a few frames, so that none can be stepped over.
struct Window {
    float from;
    float to;
};

enum class Style {
    Placed,
    Flat,
    Varied,        // in pitch, a little
    VariedLow,     // the same, lower down
    VariedWidely,  // twice as much
};

struct Sound {
    SoundId id;
    int frames;
    float volume = 4.0f;
    float fadeOff = 0.5f;
    Style style = Style::Placed;
};

struct Cue {
    Window when;
    Sound sound;
};

// Adds the variation to the sample's natural pitch. A randOneNew of 0.25 gives 100 - 200 = -100,
// which VariedLow takes down to -500.
int variedPitch(const Sound& sound) {
    const int natural = naturalPitch(kBankSounds, sound.id);
    if (sound.style == Style::VariedWidely) return toInt(natural + 400.0f * randOnePMNew());
    const int variation = toInt(400.0f * randOneNew() - 200.0f);
    return natural + variation - (sound.style == Style::VariedLow ? 400 : 0);
}

// One character at the present moment of its clip.
struct Performer {
    Instance* self;
    // A reference, so the const methods below can still move the cues on, and the change outlasts
    // this Performer.
    SoundCues& cues;
    int clip;
    float time;

    bool within(Window window) const { return time > window.from && time < window.to; }
    bool isNearerThan(float distance) const { return self->camDist < distance; }

    void play(const Sound& sound) const {
        if (sound.style == Style::Placed || sound.style == Style::Flat) {
            init_SoundFXCount(kBankSounds, self->pos, sound.id, sound.style == Style::Placed, sound.frames,
                              sound.volume, sound.fadeOff);
        } else {
            init_SoundPitch(kBankSounds, self->pos, sound.id, sound.frames, variedPitch(sound), sound.volume,
                            sound.fadeOff);
        }
    }

    // Cues that sound in turn, once each after the clip has passed through `arm`.
    void run(int& step, Window arm, std::initializer_list<Cue> sequence) const {
        // Holds the step at 1 for as long as the window lasts, so a cue's window must not overlap
        // it, or the cue would play again on each frame there. It also restarts a run that was cut
        // short.
        if (within(arm)) step = SoundCues::kArmed;
        int place = SoundCues::kArmed;
        for (const Cue& cue : sequence) {
            // A cue whose window was missed holds back those after it until the run is armed
            // again. With three cues the step goes 1, 2, 3, then 0, which matches no place because
            // places start at 1.
            if (step == place && within(cue.when)) {
                step = &cue + 1 == sequence.end() ? 0 : place + 1;
                play(cue.sound);
            }
            ++place;
        }
    }

    void run(Window arm, std::initializer_list<Cue> sequence) const { run(cues.step, arm, sequence); }

    void footstep(Foot foot, Window when, const Sound& sound) const {
        // Swapping the foot closes this window to later frames. A missed step leaves the same foot
        // awaited, so the other one is silent until it has sounded.
        if (cues.nextFoot != foot || !within(when)) return;
        cues.nextFoot = foot == Foot::Left ? Foot::Right : Foot::Left;
        play(sound);
    }
};

void tallKnight(const Performer& who) {
    constexpr int kClipWalk = 0;
    if (who.clip != kClipWalk || !who.isNearerThan(4.0f)) return;
    // Sets the foot early in the pass, so the knight needs no priming and a missed right step
    // cannot silence the next left one.
    if (who.within({0.1f, 0.2f})) who.cues.nextFoot = Foot::Left;
    who.footstep(Foot::Left, {0.65f, 0.75f}, {kSoundKnightStep1, 30});
    who.footstep(Foot::Right, {1.5f, 1.6f}, {kSoundKnightStep2, 35});
}

void thief(const Performer& who) {
    constexpr int kClipSneak = 0;
    constexpr Sound kLeft{kSoundThiefStep1, 46};
    constexpr Sound kRight{kSoundThiefStep2, 47};
    if (who.clip != kClipSneak || !who.isNearerThan(5.0f)) return;
    who.run({0.0f, 0.2f}, {{{0.8f, 1.0f}, kLeft},
                           {{1.7f, 1.9f}, kRight},
                           {{2.7f, 2.9f}, kLeft},
                           {{3.5f, 3.7f}, kRight},
                           {{4.3f, 4.5f}, kLeft},
                           {{5.7f, 5.9f}, kRight}});
}

void circusClown(const Performer& who) {
    constexpr int kClipWalk = 4;
    if (who.clip != kClipWalk || !who.isNearerThan(1.5f)) return;
    who.footstep(Foot::Right, {0.35f, 0.4f}, {kSoundClownStep1, 42, 4.0f, 0.75f});
    who.footstep(Foot::Left, {0.9f, 1.0f}, {kSoundClownStep2, 42, 4.0f, 0.75f});
}

void pirateSteps(const Performer& who) {
    constexpr int kClipWalk = 4;
    constexpr Sound kStep{kSoundPirateStep, 20, 0.3f, 0.5f, Style::Varied};
    if (who.clip != kClipWalk || !who.isNearerThan(1.0f)) return;
    who.footstep(Foot::Right, {0.35f, 0.4f}, kStep);
    who.footstep(Foot::Left, {0.8f, 0.85f}, kStep);
}

void ghostPirate(const Performer& who) {
    constexpr int kClipSwing = 3;
    constexpr Sound kSwing{kSoundPirateSwordSwing, 42, 3.0f, 1.5f, Style::VariedWidely};
    // Needs no clip test here: pirateSteps leaves unless the walk is playing, and the swing keeps
    // a separate step, so neither disturbs the other.
    pirateSteps(who);
    if (who.clip == kClipSwing && who.isNearerThan(1.0f)) {
        who.run(who.cues.swordStep, {0.1f, 0.15f}, {{{0.5f, 0.55f}, kSwing}});
    }
}

void pirateCaptain(const Performer& who) {
    constexpr int kClipWalk = 4;
    constexpr int kClipOtherWalk = 5;
    constexpr Sound kRight{kSoundCaptainStep1, 62, 1.0f, 2.5f, Style::Varied};
    // The awaited foot carries over between the two walks, whose feet fall in opposite order.
    // Starting on Left, the first walk is silent at 0.3, sounds at 1.1 and from then on takes both
    // feet.
    if (who.clip == kClipWalk) {
        who.footstep(Foot::Left, {1.1f, 1.2f}, {kSoundCaptainStep2, 62, 1.0f, 2.5f, Style::Varied});
        who.footstep(Foot::Right, {0.3f, 0.4f}, kRight);
    } else if (who.clip == kClipOtherWalk) {
        who.footstep(Foot::Right, {1.4f, 1.5f}, kRight);
        who.footstep(Foot::Left, {0.2f, 0.3f}, {kSoundCaptainStep2, 62, 1.0f, 2.5f, Style::VariedLow});
    }
}

void ironSkeleton(const Performer& who) {
    constexpr int kClipWalk = 1;
    if (who.clip != kClipWalk || !who.isNearerThan(1.0f)) return;
    who.footstep(Foot::Right, {0.05f, 0.1f}, {kSoundIronSkeletonStep1, 42});
    who.footstep(Foot::Left, {0.8f, 0.9f}, {kSoundIronSkeletonStep2, 42});
}

void steelSpider(const Performer& who) {
    constexpr int kClipWalk = 4;
    if (who.clip != kClipWalk) return;
    who.run({0.0f, 0.2f},
            {{{0.9f, 1.0f}, {kSoundSpiderStep1, 22, 4.0f, 1.5f}}, {{1.8f, 1.9f}, {kSoundSpiderStep2, 17, 4.0f, 1.5f}}});
}

void gargoyle(const Performer& who) {
    constexpr Sound kFlap{kSoundWingFlap, 22, 1.0f, 1.5f};
    if (!who.isNearerThan(4.0f)) return;
    switch (who.clip) {
    case 0: return who.run({0.1f, 0.3f}, {{{0.8f, 0.9f}, kFlap}, {{1.5f, 1.6f}, kFlap}});
    case 1:
    case 2: return who.run({0.1f, 0.5f}, {{{1.2f, 1.3f}, kFlap}});
    }
}

// The wings beat through nearly all of the guardian's clips, each in its own time.
void guardian(const Performer& who) {
    constexpr Window kArm{0.1f, 0.2f};
    constexpr Sound kDown{kSoundGuardianWing1, 42, 0.5f, 0.5f};
    constexpr Sound kUp{kSoundGuardianWing2, 42, 0.5f, 0.5f};
    if (!who.isNearerThan(4.0f)) return;
    // A clip change keeps the step. Leaving clip 1 at step 3 for clip 0, which has two cues, gives
    // silence until kArm sets it back to 1.
    switch (who.clip) {
    case 0: return who.run(kArm, {{{1.1f, 1.2f}, kDown}, {{2.5f, 2.6f}, kUp}});
    case 1:
        return who.run(kArm, {{{0.7f, 0.8f}, kDown}, {{1.6f, 1.7f}, kUp}, {{2.4f, 2.5f}, kDown}, {{3.3f, 3.4f}, kUp}});
    case 2: return who.run(kArm, {{{0.5f, 0.6f}, kDown}, {{1.8f, 1.9f}, kUp}, {{2.5f, 2.6f}, kDown}});
    case 4: return who.run(kArm, {{{1.3f, 1.4f}, kDown}, {{3.0f, 3.1f}, kUp}});
    case 5: return who.run(kArm, {{{0.9f, 1.0f}, kDown}, {{2.0f, 2.1f}, kUp}, {{3.2f, 3.3f}, kDown}});
    case 6: return who.run(kArm, {{{2.0f, 2.1f}, kDown}, {{3.2f, 3.3f}, kUp}});
    }
}

void ringMaster(const Performer& who) {
    constexpr int kClipWhip = 1;
    if (who.clip != kClipWhip || !who.isNearerThan(4.0f)) return;
    who.run({0.1f, 0.2f}, {{{0.8f, 0.9f}, {kSoundWhip, 53, 4.0f, 2.0f}}});
}

// The bells on his cap ring wherever a clip jerks his head.
void jester(const Performer& who) {
    constexpr Window kArm{0.0f, 0.1f};
    constexpr Sound kBell{kSoundJesterBell, 62, 0.3f, 2.0f, Style::Varied};
    switch (who.clip) {
    // The last three windows lie only 0.05 apart and are told apart by the step: 2, 3 and 4.
    // Missing the one at 2.3 silences the other two as well.
    case 1:
        return who.run(
            kArm, {{{0.5f, 0.55f}, kBell}, {{2.3f, 2.35f}, kBell}, {{2.4f, 2.45f}, kBell}, {{2.5f, 2.55f}, kBell}});
    case 2:
        return who.run(
            kArm, {{{0.67f, 0.72f}, kBell}, {{1.1f, 1.15f}, kBell}, {{1.9f, 1.95f}, kBell}, {{3.0f, 3.1f}, kBell}});
    case 4: return who.run(kArm, {{{0.865f, 0.95f}, kBell}, {{1.528f, 1.6f}, kBell}});
    case 6: return who.run(kArm, {{{1.2f, 1.25f}, kBell}, {{1.6f, 1.65f}, kBell}, {{2.1f, 2.15f}, kBell}});
    case 7: return who.run(kArm, {{{0.78f, 0.9f}, kBell}, {{1.3f, 1.4f}, kBell}, {{2.1f, 2.3f}, kBell}});
    case 8: return who.run(kArm, {{{0.891f, 1.0f}, kBell}});
    case 9: return who.run(kArm, {{{0.67f, 1.0f}, kBell}});
    }
}

void robotBoss(const Performer& who) {
    constexpr Window kArm{0.1f, 0.2f};
    constexpr Sound kSnap{kSoundPincer, 42, 4.0f, 2.0f};
    constexpr Sound kFlap{kSoundFlapOpen, 33, 4.0f, 2.0f, Style::Flat};
    constexpr Sound kHiss{kSoundHydraulics, 80, 4.0f, 2.0f};
    switch (who.clip) {
    case 0:
    case 10:
    case 11:
        // One run for each pincer. They share a step, so only the earlier snap of each pair is heard.
        who.run(kArm, {{{2.1f, 2.2f}, kSnap}, {{4.3f, 4.4f}, kSnap}, {{5.2f, 5.3f}, kSnap}, {{7.1f, 7.2f}, kSnap}});
        // At step 1 the 1.7 snap here moves the step to 2, so the 2.1 one above no longer matches.
        // In the last pair it is the 7.1 snap above that ends the run, before 7.2 is reached.
        who.run(kArm, {{{1.7f, 1.8f}, kSnap}, {{4.0f, 4.1f}, kSnap}, {{5.0f, 5.1f}, kSnap}, {{7.2f, 7.3f}, kSnap}});
        return;
    case 1:
    case 2: return who.run(who.cues.flapStep, kArm, {{{0.9f, 1.0f}, kFlap}});
    case 3:
        // These three runs overlap in one clip and so need a step each. With a shared one, the
        // hiss at 0.5 would end the run at 0, and neither the flap at 0.9 nor the snap at 2.7
        // would sound.
        who.run(who.cues.hydraulicsStep, kArm, {{{0.5f, 0.6f}, kHiss}});
        who.run(kArm, {{{2.7f, 2.8f}, kSnap}});
        who.run(who.cues.flapStep, kArm, {{{0.9f, 1.0f}, kFlap}});
        return;
    case 5: return who.run(who.cues.flapStep, kArm, {{{1.1f, 1.2f}, kFlap}});
    case 6: return who.run({0.0f, 0.2f}, {{{0.3f, 0.5f}, kSnap}});
    }
}

constexpr Sound kWand{kSoundMagicWand, 77, 4.0f, 0.5f, Style::Flat};

void witch(const Performer& who) {
    constexpr Window kArm{0.0f, 0.2f};
    constexpr Sound kLeft{kSoundWitchStep1, 42};
    constexpr Sound kRight{kSoundWitchStep2, 42};
    if (who.clip == kNimsyClipTeleport && level == kFinalBattleLevel) {
        who.run(kArm, {{{1.4f, 1.5f}, kWand}});
    } else if (who.clip == kNimsyClipZap) {
        who.run(kArm, {{{0.5f, 0.6f}, kWand}});
    } else if (who.clip == kNimsyClipPivot) {
        who.run(kArm, {{{0.5f, 0.6f}, kLeft}, {{0.9f, 1.0f}, kRight}, {{1.5f, 1.6f}, kLeft}, {{2.1f, 2.2f}, kRight}});
    }
}

void factoryRobot(const Performer& who) {
    // The head and arms are armed after their cue, so theirs sounds early in the next clip to come round.
    const auto upper = [&](SoundId id, int frames) {
        // The cue at 0.2 comes before the arming at 0.5, so the step left at 1 by one such clip is
        // used by the next, which plays its own sound, not the earlier clip's.
        who.run({0.5f, 0.6f}, {{{0.2f, 0.3f}, {id, frames, 1.0f, 6.0f}}});
    };
    const auto leg = [&](SoundId id, int frames) { who.run({0.0f, 0.2f}, {{{0.5f, 0.6f}, {id, frames, 1.0f, 6.0f}}}); };
    switch (who.clip) {
    case kGbotClipHead: return upper(kSoundRobotHead, 327);
    case kGbotClipRightArm: return upper(kSoundRobotRightArm, 349);
    case kGbotClipLeftArm: return upper(kSoundRobotLeftArm, 375);
    case kGbotClipRightLeg: return leg(kSoundRobotRightLeg, 228);
    case kGbotClipLeftLeg: return leg(kSoundRobotLeftLeg, 256);
    }
}

void goodWitch(const Performer& who) {
    // Outside the house level the run is not even armed, so the step is left alone.
    if (who.clip == kGoodWitchClipPortal && level == kHouseLevel) who.run({0.0f, 0.2f}, {{{0.733f, 0.9f}, kWand}});
}

}  // namespace

void updateBoneSounds(Instance* self) {
    // Leaves before the record is read, so a character without cues need not have one.
    if (self->soundSet == kCuesNone) return;

    // During a blend this is the blend's own time, though `clip` is already the new one.
    const Performer who{self, record<SoundCues>(self), self->clip, animTime(self)};
    switch (self->soundSet) {
    case kCuesTallKnight: return tallKnight(who);
    case kCuesThief: return thief(who);
    case kCuesCircusClown: return circusClown(who);
    case kCuesGhostPirate: return ghostPirate(who);
    case kCuesPirateCaptain: return pirateCaptain(who);
    case kCuesIronSkeleton: return ironSkeleton(who);
    case kCuesSteelSpider: return steelSpider(who);
    case kCuesGargoyle: return gargoyle(who);
    case kCuesGuardian: return guardian(who);
    case kCuesRingMaster: return ringMaster(who);
    case kCuesGunPirate: return pirateSteps(who);
    case kCuesJester: return jester(who);
    case kCuesRobotBoss: return robotBoss(who);
    case kCuesWitch: return witch(who);
    case kCuesFactoryRobot: return factoryRobot(who);
    case kCuesGoodWitch: return goodWitch(who);
    }
}
