/*
 * Plays the game for tests by pressing pad buttons while frames run, and by putting the hero where
 * a move should begin. Many moves come down to waitUntil with a condition that may also press
 * buttons or put the hero back in place. Reading has one core, readUntil, which readOn and
 * arriveIn wrap, and the shots share throwAfter in the same way. Progress is judged by the game's
 * own globals, such as level, CHAR_FLAG and dorrelStats.
 */
#include "support/road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "drive/game_state.h"
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/text.h"
#include "frontend/screen_flags.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/upgrade_screen.h"
#include "platform/engine/frame.h"
#include "platform/report.h"
#include "support/airways.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr int kTapFrames = 2;
constexpr int kChargeFrames = 80;
constexpr int kThrowFrames = 22;
constexpr int kPageFrames = 8;

const char* shotFolder() { return std::getenv("DORREL_SHOTS"); }

DriverOptions drawnIfWatched(DriverOptions options) {
    options.draw = options.draw || shotFolder();
    return options;
}

template <typename Test>
std::vector<Instance*> objectsWhere(Test test) {
    std::vector<Instance*> found;
    for (Instance* object : listedObjects()) {
        if (isAlive(object) && test(object)) found.push_back(object);
    }
    // Sorting by serial makes firstOf return the oldest match, and lets a seeded index in rummage
    // mean the same object on every run.
    std::ranges::sort(found, {}, &Instance::serial);
    return found;
}

Instance* firstOf(const std::vector<Instance*>& objects) { return objects.empty() ? nullptr : objects.front(); }

bool waitsForA() { return CHAR_FLAG || MENU_FLAG || INTRO_TEXT || dorrelUpgradeSelect; }

}  // namespace

std::vector<Instance*> objectsNamed(std::string_view type) {
    return objectsWhere([&](const Instance* object) { return equalsIgnoringCase(typeName(object), type); });
}

std::vector<Instance*> objectsRunning(InstanceCode code) {
    return objectsWhere([&](const Instance* object) { return object->code == code; });
}

Instance* objectNamed(std::string_view type) { return firstOf(objectsNamed(type)); }
Instance* objectRunning(InstanceCode code) { return firstOf(objectsRunning(code)); }

bool heroIsFree() {
    return isAlive(dorrelInst) && dorrelInst->code == playerCode && !waitsForA() && cinematic < 0.0f &&
           !isPauseScreenUp() && loading == 0;
}

Road::Road(DriverOptions options)
    : Driver(drawnIfWatched(std::move(options))), shotFolder_(shotFolder() ? shotFolder() : "") {
    std::error_code error;
    // create_directories also returns false for a folder that is already there, so only the error
    // code tells that from a failure. Clearing the name then turns look() off, which leaves one
    // failure instead of one for each picture.
    if (!shotFolder_.empty() && !std::filesystem::create_directories(shotFolder_, error) && error) {
        ADD_FAILURE() << "DORREL_SHOTS: cannot make " << shotFolder_ << ": " << error.message();
        shotFolder_.clear();
    }
}

Road::~Road() {
    if (!badFilesAllowed_) {
        EXPECT_EQ(badFileReports(), 0) << "see standard error";
    }
}

// Must run before the hero is moved, as it measures from where he still stands. A failure is only
// recorded, and he is placed all the same.
void Road::checkWayTo(const RwV3d& pos) const {
    if (!waysChecked_ || !dorrelInst || canFly(dorrelInst->pos, pos)) return;
    const RwV3d& from = dorrelInst->pos;
    ADD_FAILURE() << formatText("level %i has no way from %.2f %.2f %.2f to %.2f %.2f %.2f", level, from.x, from.y,
                                from.z, pos.x, pos.y, pos.z);
}

bool Road::place(const RwV3d& pos) {
    checkWayTo(pos);
    return Driver::place(pos);
}

bool Road::place(const RwV3d& pos, float yaw, float pitch) {
    checkWayTo(pos);
    return Driver::place(pos, yaw, pitch);
}

void Road::look(std::string_view name) {
    if (shotFolder_.empty()) return;
    const std::string path = shotFolder_ + "/" + std::string(name) + ".png";
    EXPECT_TRUE(shot(path)) << "cannot save " << path;
}

bool Road::newGame() {
    if (!title()) return false;
    // The title ignores the pad while it fades in.
    for (int tries = 0; tries < 100 && level == kTitleLevel; ++tries) tap(kPADButtonA);
    return arriveIn(kHouseLevel);
}

bool Road::arriveIn(int wanted, int maxFrames) {
    if (!readUntil([&] { return level == wanted; }, maxFrames)) return false;
    const int switchFrame = framecnt;
    // The level number can change before the level has run a frame, so this waits for framecnt to
    // move and then checks the level again. Each of the two waits has its own maxFrames, 6000 in
    // all by default.
    return waitUntil([&] { return framecnt != switchFrame; }, maxFrames) && level == wanted;
}

bool Road::readUntil(const Condition& done, int maxFrames) {
    int frame = 0;
    const bool arrived = waitUntil(
        [&] {
            if (done()) return true;
            // The count goes up only while something waits for A. A is down at counts 1, 8, 9, 16
            // and 17 and up in between, because a button held throughout would be a single press
            // and turn a single page.
            waitsForA() && ++frame % kPageFrames < kTapFrames ? hold(kPADButtonA) : release(kPADButtonA);
            return false;
        },
        maxFrames);
    release(kPADButtonA);
    return arrived;
}

bool Road::readOn(int maxFrames) {
    // He can be free for a moment between two lines.
    constexpr int kSettledFrames = 4;
    int freeFrames = 0;
    // Counts the checks in a row that find him free, and starts again from zero at any break. The
    // fifth in a row ends the wait.
    return readUntil([&] { return (freeFrames = heroIsFree() ? freeFrames + 1 : 0) > kSettledFrames; }, maxFrames);
}

void Road::aim(const RwV3d& from, const RwV3d& target) {
    const RwV3d toward = target - from;
    // Pitch is positive downward, hence the minus: a target 1 ahead and 1 below gives atan2(1, 1),
    // which is 45 degrees.
    place(from, yawOf(toward), toDegrees(game::atan2f(-toward.y, RwV3dLength(horizontal(toward)))));
}

bool Road::talkTo(Instance* character, float distance) {
    if (!character) return false;
    const auto talking = [] { return CHAR_FLAG; };
    const RwV3d facing = unit(horizontal(character->frame->matrix.at));
    aim(character->pos + facing * distance + RwV3d{0.0f, 0.05f, 0.0f}, character->pos + RwV3d{0.0f, 0.05f, 0.0f});
    for (int tries = 0; tries < 10 && !waitUntil(talking, 10); ++tries) {
        if (MENU_FLAG) readUntil([] { return !MENU_FLAG; });
        // Reading a menu away may have let the talk begin, so the flag is looked at again before Z
        // is pressed.
        if (!CHAR_FLAG) tap(kPADButtonZ);
    }
    return CHAR_FLAG && readOn();
}

bool Road::flyAt(const RwV3d& from, const RwV3d& target, const Condition& done, int maxFrames) {
    aim(from, target);
    hold(kPADButtonL);
    const bool arrived = waitUntil(done, maxFrames);
    release(kPADButtonL);
    return arrived;
}

void Road::touch(const RwV3d& pos) {
    place(RwV3d(pos));
    wait(3);
    if (!heroIsFree()) readOn();
}

bool Road::selectShot(SelectedShot shot) {
    for (int tries = 0; tries < 3 && dorrelStats.selectedShot != shot; ++tries) tap(kPADButtonDown);
    return dorrelStats.selectedShot == shot;
}

// The condition is there for its side effect: the callers' lambdas aim the hero anew and return
// false, so both waits run their full length. Aiming goes on for kTapFrames after the release. A
// plain shot takes about 2 + 2 + 22 = 26 frames, a charged one 80 + 2 + 22 = 104.
void Road::throwAfter(int holdFrames, const Condition& keepAimed) {
    hold(kPADButtonA);
    waitUntil(keepAimed, holdFrames);
    release(kPADButtonA);
    waitUntil(keepAimed, kTapFrames);
    wait(kThrowFrames);
}

void Road::shoot(const RwV3d& from, const RwV3d& target) {
    throwAfter(kTapFrames, [=, this] { return aim(from, target), false; });
}

void Road::shootCharged(const RwV3d& from, const RwV3d& target) {
    throwAfter(kChargeFrames, [=, this] { return aim(from, target), false; });
}

bool Road::shootUntil(InstanceRef target, const RwV3d& offset, const Condition& done, int maxShots) {
    for (int shots = 0; shots < maxShots && !done() && target; ++shots) {
        if (!heroIsFree()) readOn();
        topUp();
        throwAfter(kTapFrames, [&] {
            // The target may vanish in the middle of a throw, so the reference is tested at each
            // aim and not just once for each shot.
            if (target) aim(target->pos + offset, target->pos);
            return false;
        });
    }
    return done();
}

void Road::rummage(std::uint32_t seed, int visits) {
    std::mt19937 dice(seed);
    for (; visits > 0; --visits) {
        // The list is made anew for each visit, because the play at the last one may have removed
        // things or added them.
        const std::vector<Instance*> things = objectsWhere(
            [](const Instance* object) { return object->tocIndex > kUntyped && RwV3dLength(object->pos) < 50.0f; });
        if (!things.empty() && heroIsFree()) {
            const RwV3d target = things[dice() % things.size()]->pos;
            aim(target + RwV3d{0.1f, 0.1f, 0.2f}, target);
        }
        monkey(dice(), kFramesPerSecond);
        readOn(kFramesPerSecond);
    }
}

void Road::topUp() {
    constexpr int kPlenty = 30;
    dorrelStats.health = MAX_HEALTH;
    dorrelStats.comet = MAX_COMET;
    dorrelStats.power = MAX_POWER;
    for (int* ammo : {&dorrelStats.fireAmmo, &dorrelStats.iceAmmo}) {
        // Ammunition at zero stays at zero, so a kind he has not picked up is not handed to him.
        // With kPlenty at 30, 12 becomes 30 and 45 stays 45.
        if (*ammo > 0) *ammo = std::max(*ammo, kPlenty);
    }
}
