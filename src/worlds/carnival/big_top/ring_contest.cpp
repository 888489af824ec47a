/*
 * Runs the three hoop races from a single controller object. Its first update, setupRings, gathers
 * the placed hoops into the record and parks them overhead, then hands over to ringsCode. That
 * steps the music and, while questNum is at or past kPhaseFirstQuest, calls runRace, which counts
 * gtimer down, raises the hoops of the current course and passes a touched one to passHoop. Laps
 * and time left decide between win and lose, and both go through endRace, which resets the record
 * for another start.
 */
#include "worlds/carnival/big_top/ring_contest.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "hero/companions/cues.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/big_top/race_music.h"

namespace {

constexpr float kParkedHeight = 100.0f;
constexpr float kTouchRange = 0.15f;
constexpr int kLaps = 3;
constexpr int kFramesLostPerMiss = 300;
constexpr int kFinishHoop = 0;
constexpr unsigned kShown = kAtomicRender | kAtomicCollisionTest;

struct Course {
    int firstNumber;  // as placed
    int ringCount;
    int lostLine;  // of the ring master
    int wonLine;
};

constexpr std::array<Course, kRingRacesGoal> kCourses{{{1, 21, 3, 4}, {31, 16, 7, 8}, {61, 19, 10, 11}}};

struct Hoop {
    InstanceRef object;
    float restHeight = 0.0f;
    int ringRace = 0;
    int ringNumber = 0;  // from 1 in flying order, except that the last is kFinishHoop
};

struct RingContest {
    std::vector<Hoop> ringList;
    InstanceRef ringMaster;
    InstanceRef marker;
    RaceMusic music;
    int race = 0;
    int laps = 0;
    int lastRing = kFinishHoop;
    int nextRing = 1;
    // Goes 1, 2, 1, 2 with successive misses. The groan is heard on the ones, so at every second
    // miss.
    int missToggle = 0;
    int cheerCountdown = 0;
    bool startPending = true;
    bool raised = false;

    // Once every race is won `race` is one past the courses: it reads the last, not what lies beyond the table.
    const Course& course() const { return kCourses[clampTo(race, 0, kRingRacesGoal - 1)]; }
};

int hoopsUntilCheer() { return toInt(6.0f * randOneNew() + 4.0f); }

void setHeight(Instance* object, float height) {
    if (!object) return;
    object->pos.y = height;
    position_object(object);
}

// Turns a placed number into a race and a number within it. Placed number 46 falls in race 1,
// where 46 - 30 = 16 equals ringCount, so it becomes kFinishHoop; 45 stays 15. The height is read
// here, so this must run before the hoop is parked.
Hoop hoopFrom(Instance* object) {
    const int placedNumber = object->work[kRingNumber];
    const int race = placedNumber < kCourses[1].firstNumber ? 0 : placedNumber < kCourses[2].firstNumber ? 1 : 2;
    const int number = placedNumber - (kCourses[race].firstNumber - 1);
    return {object, object->pos.y, race, number == kCourses[race].ringCount ? kFinishHoop : number};
}

void parkHoops(RingContest& contest) {
    setHeight(contest.marker, kParkedHeight);
    for (const Hoop& hoop : contest.ringList) setHeight(hoop.object, kParkedHeight);
    contest.raised = false;
}

void markHoop(Instance* marker, const Hoop& hoop) {
    if (!marker) return;
    marker->pos = hoop.object->pos;
    marker->angY = hoop.object->angY;
    position_object(marker);
    colour_object(marker, 255, hoop.ringNumber == kFinishHoop ? 255 : 64, 64);
}

// Puts up the hoops of this race. Returns the one that the hero touches, if any.
const Hoop* raiseHoops(const RingContest& contest) {
    // Hoops of the other races are parked again every frame. The next hoop keeps its collision but
    // is not drawn, because the marker is put in its place. If the hero is in range of several,
    // the last in the list is returned.
    const Hoop* touched = nullptr;
    for (const Hoop& hoop : contest.ringList) {
        const bool inRace = hoop.ringRace == contest.race;
        setHeight(hoop.object, inRace ? hoop.restHeight : kParkedHeight);
        if (!inRace || !hoop.object) continue;
        const bool isNext = hoop.ringNumber == contest.nextRing;
        if (isNext) markHoop(contest.marker, hoop);
        setAtomicFlags(hoop.object, isNext ? unsigned{kAtomicCollisionTest} : kShown);
        if (dorrelInst && objRange(hoop.object, dorrelInst) < kTouchRange) touched = &hoop;
    }
    return touched;
}

void cheer(const Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundCheer, kPositional, 227, 1.0f, 100.0f);
}

void groan(const Instance* self, bool positional) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundCrowdGroan, positional, 112, 4.0f, 100.0f);
}

// Returns how many hoops he has left out. One behind the last counts as the next lap's.
int passHoop(const Instance* self, RingContest& contest, int number) {
    // With 21 hoops the order is 1 to 20, then 0. From 5 to 8 gives 8 - 5 - 1 = 2 missed. From 20
    // to 0 is a new lap and gives 0 - 20 - 1 + 21 = 0. Going back from 5 to 4 also counts a lap,
    // but with 19 missed. The caller has ruled out the same hoop twice, which would give -1.
    const int ringCount = contest.course().ringCount;
    int missed = number - contest.lastRing - 1;
    if (number < contest.lastRing) {
        ++contest.laps;
        ++dorrelPuzzles.ringPoints;
        missed += ringCount;
    }
    // After 19 comes 20; after 20 the sum reaches ringCount and gives the finish hoop, 0; after
    // that comes 1.
    contest.nextRing = number + 1 < ringCount ? number + 1 : kFinishHoop;
    contest.lastRing = number;

    if (missed == 0) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundRingPass, kFlat, 282, 0.25f, 1.0f);
        // Counts hoops passed with none left out. A miss neither lowers the count nor resets it.
        if (--contest.cheerCountdown == 0) {
            contest.cheerCountdown = hoopsUntilCheer();
            cheer(self);
        }
    } else {
        contest.missToggle = contest.missToggle % 2 + 1;
        if (contest.missToggle == 1) groan(self, kFlat);
    }
    return missed;
}

// Leaves `race` alone, so a lost race is flown again. Arming the music makes its fade start afresh
// even if the last change was still under way.
void endRace(RingContest& contest, int ringMasterLine) {
    contest.music.musicState = RaceMusic::State::ToLevel;
    contest.music.musicArmed = true;
    contest.startPending = true;
    if (auto* talker = findRecord<Talker>(contest.ringMaster)) {
        talker->lineIndex = ringMasterLine;
        talker->talkState = TalkState::Approach;
    }
    globalTomAnim_playLabel("winlose_setup");
    questNum = kPhaseRaceEnded;
    g_setMe = kCueHoldTalkers;
    gtimer = 0;
    contest.lastRing = kFinishHoop;
    contest.laps = 0;
    contest.nextRing = 1;
}

void lose(const Instance* self, RingContest& contest) {
    groan(self, kPositional);
    endRace(contest, contest.course().lostLine);
}

void win(const Instance* self, RingContest& contest) {
    cheer(self);
    // The line comes from course(), which reads `race`, so the race must be ended before the
    // number goes up.
    endRace(contest, contest.course().wonLine);
    ++contest.race;
    // The equality holds at the last race alone, so the contest adds one finished quest.
    if (++dorrelPuzzles.ringContestState == kRingRacesGoal) ++dorrelPuzzles.carnivalQuestsDone;
}

// Works on a local copy of the timer and stores it at the end. The early returns skip that,
// because endRace has already set gtimer to 0.
void runRace(const Instance* self, RingContest& contest) {
    contest.raised = true;
    if (contest.startPending) {
        contest.music.musicState = RaceMusic::State::ToContest;
        contest.startPending = false;
    }
    int timer = gtimer - 1;
    if (timer < 0) return lose(self, contest);

    const Hoop* touched = raiseHoops(contest);
    // The hero stays within range of a hoop for several frames, and this counts it once. Since
    // lastRing starts as kFinishHoop, touching the finish hoop before any other does nothing.
    if (touched && touched->ringNumber != contest.lastRing) {
        // Two hoops left out cost 600 frames. Time is checked before laps, so a penalty that
        // empties the clock loses the race even at the end of the third lap.
        timer -= kFramesLostPerMiss * passHoop(self, contest, touched->ringNumber);
        if (timer < 0) return lose(self, contest);
        if (contest.laps == kLaps) return win(self, contest);
    }
    gtimer = timer;
}

}  // namespace

void createRings(int ringMaster) {
    const RwV3d pos = inst[ringMaster].pos;
    Instance* self = instanceAt(init_inst(pos, kUntyped, InstanceKind::Code, setupRings));
    if (!self) return;
    auto& contest = record<RingContest>(self);
    contest.ringMaster = InstanceRef::fromSlot(ringMaster);
    contest.cheerCountdown = hoopsUntilCheer();
    // Resumes at the first race not yet won, as the saved progress has it.
    contest.race = dorrelPuzzles.ringContestState;

    contest.marker = instanceAt(init_inst(pos, g_objTOC_loadDffByName("ring3"), InstanceKind::Model, nullptr));
    if (!contest.marker) return;
    setAtomicFlags(contest.marker, kShown);
    setHeight(contest.marker, pos.y + kParkedHeight);
}

void setupRings(Instance* self) {
    const std::array types{g_objTOC_findIndexForName("circus_ring1"), g_objTOC_findIndexForName("circus_ring2"),
                           g_objTOC_findIndexForName("circus_ring3")};
    auto& contest = record<RingContest>(self);
    for (Instance* object : listedObjects()) {
        // Objects without a type are passed over first, so a name lookup that gave kNoType could
        // not sweep them all in.
        if (object->tocIndex == kNoType || std::ranges::find(types, object->tocIndex) == types.end()) continue;
        contest.ringList.push_back(hoopFrom(object));
        setHeight(object, kParkedHeight);
        colour_object(object, 100, 0, 0);
    }
    self->code = ringsCode;
}

void ringsCode(Instance* self) {
    auto& contest = record<RingContest>(self);
    // The music is stepped before the race, so a change asked for by runRace or endRace begins in
    // the next frame.
    runRaceMusic(self, contest.music);
    if (questNum >= kPhaseFirstQuest) {
        // `raised` makes the parking happen once after a race, not in every idle frame.
        runRace(self, contest);
    } else if (contest.raised) {
        parkHoops(contest);
    }
}
