/*
 * Runs two fairground booths, bottles and shooting, on one state machine. The hero is led to a
 * stand, plays against a clock and is judged; a first win brings out the booth's activity block,
 * and Leave then waits until he has walked off. Nothing here adds up hits: the first-frame code
 * hands the targets pointers to the counters in the Gallery record. Both booths show their score
 * through the same g_lvl06 globals, and a cannon ride ends a game in play.
 */
#include "worlds/carnival/gallery.h"

#include <algorithm>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/settings.h"
#include "fx/objects/rebreakable.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "worlds/carnival/activity_block.h"
#include "worlds/carnival/gallery_target.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr float kEnterRange = 0.3f;
// Wider than kEnterRange, so a hero at the edge does not start a new game the moment one ends.
constexpr float kLeaveRange = 0.4f;
constexpr float kLeadSpeed = 0.005f;
constexpr float kLeadTurn = 1.0f;
constexpr float kMaxAimOff = 30.0f;
constexpr float kPrizeDepth = 5.0f;
constexpr float kNoClock = -1.0f;
constexpr int kBottles = 8;
constexpr int kDucks = 4;  // to knock down at first, and more after each win
constexpr int kBulls = 2;

enum class Booth { Bottles, Shooting };
enum class GameState { Idle = 7, Approach, Play, Judge, Won, Lost, Leave };

struct Gallery {
    Booth booth = Booth::Bottles;
    float clock = 0.0f;  // seconds
    float gameLength = 0.0f;
    int hits1 = 0;  // bottles, or ducks
    int hits2 = 0;  // bulls
    int goal1 = 0;
    int goal2 = 0;
    GameState gameState = GameState::Idle;
    InstanceCode savedHeroCode = nullptr;  // while he is led to the stand
    InstanceRef prize;

    // The bottle booth leaves goal2 at 0, so its second test passes by itself.
    bool goalsMet() const { return hits1 >= goal1 && hits2 >= goal2; }
};

void clearScoreboard() {
    g_lvl06_flags &= ~(kLvl06ShootingGallery | kLvl06Won | kLvl06Lost);
    g_lvl06_maxGoal1 = g_lvl06_maxGoal2 = 0;
    g_lvl06_gallerGameTimer = kNoClock;
}

Gallery& setUp(Instance* self, Booth booth, InstanceCode firstFrameCode) {
    self->code = firstFrameCode;
    clearScoreboard();
    g_lvl06_curGoal1 = g_lvl06_curGoal2 = 0;
    auto& game = record<Gallery>(self);
    game.booth = booth;
    return game;
}

// A first win takes the bottle booth from 25.5 to 23.5 seconds, and it stops at 1. The shooting
// booth keeps its time but goes from 4 ducks and 2 bulls to 8 and 4.
void makeHarder(Gallery& game) {
    if (game.booth == Booth::Bottles) {
        game.gameLength = std::max(game.gameLength - 2.0f, 1.0f);
    } else {
        game.goal1 += kDucks;
        game.goal2 += kBulls;
    }
}

void hidePrize(const Instance* self, Gallery& game) {
    game.prize = InstanceRef::fromSlot(getNearestInstance(self, lvl06_actBlock_code_pickMeUp));
    if (!game.prize) return;
    game.prize->pos.y -= kPrizeDepth;
    // A scale below zero marks the prize as still hidden; raisePrize looks for it before lifting
    // the block by the same depth.
    game.prize->scale = uniform(-0.1f);
    posRotObjectScale(game.prize);
}

// True while the prize is still coming out.
bool raisePrize(Gallery& game) {
    Instance* prize = game.prize;
    // The reference is emptied once the prize is out, so later wins pass straight through.
    if (!prize) return false;
    if (prize->scale.x <= 0.0f) {
        prize->pos.y += kPrizeDepth;
        prize->scale = uniform(0.01f);
        sparkleAt(prize);
        return true;
    }
    if (prize->scale.x < 1.0f) {
        // From 0.01, about 66 steps of 0.015 bring it to full size, and win is repeated for as
        // long.
        prize->scale += uniform(0.015f);
        posRotObjectScale(prize);
        if (randOneNew() < 0.05f) sparkleAt(prize);
        return true;
    }
    sparkleAt(prize);
    game.prize = {};
    return false;
}

void awaitHero(const Instance* self, Gallery& game) {
    // The booth opens while a quest is running, or for good once the cannon quest is done.
    if (!isQuestDone(kQuestCannon) && questNum <= kPhaseNoQuest) return;
    if (!(objRange(self, dorrelInst) < kEnterRange + dorrelInst->radius)) return;
    game.savedHeroCode = dorrelInst->code;
    // Without his code he cannot move himself while he is led. His angles are then taken from his
    // matrix, because leadToStand turns him by angY.
    dorrelInst->code = nullptr;
    dorrelMatrix_vectorsToAngles();
    if (game.booth == Booth::Bottles) g_lvl06_flags |= kLvl06RestoreBottles;
    game.gameState = GameState::Approach;
}

// One step. True when he stands there and faces the booth.
bool leadToStand(const Instance* self) {
    RwV3d way = self->pos - dorrelInst->pos;
    // RwV3dNormalize returns the length from before it scaled the vector, so this is the distance
    // left. Within one step he is put exactly on the stand.
    const bool there = RwV3dNormalize(way) < kLeadSpeed;
    dorrelInst->pos = there ? self->pos : dorrelInst->pos + way * kLeadSpeed;
    // Keeps the stand's angle within 1 degree of his own, so from 10 towards 40 he turns to 11,
    // then 12.
    dorrelInst->angY = clampTo(self->angY, dorrelInst->angY - kLeadTurn, dorrelInst->angY + kLeadTurn);
    posRotObject(dorrelInst);
    return there && std::fabs(dorrelInst->angY - self->angY) < 0.001f;
}

void approach(const Instance* self, Gallery& game) {
    if (g_lvl06_flags & kLvl06RidingCannon) {
        // The cannon takes this over as the code to give him back after the ride.
        dorrelInst->code = game.savedHeroCode;
        game.gameState = GameState::Leave;
    }
    // levelAllowsAttack reads this flag, so the clowns leave him alone until awaitLeaving lowers
    // it.
    g_lvl06_flags |= kLvl06InGallery;
    if (!leadToStand(self)) return;

    // He needs his own code back to play, and his matrix rebuilt from the angles that were turned
    // on the way.
    dorrelInst->code = game.savedHeroCode;
    dorrelMatrix_anglesToVectors();
    game.clock = game.gameLength;
    // Targets hit before play began do not count.
    game.hits1 = game.hits2 = 0;
    if (game.booth == Booth::Bottles) g_lvl06_flags &= ~kLvl06RestoreBottles;
    game.gameState = GameState::Play;
}

void showScore(const Gallery& game) {
    g_lvl06_flags &= ~kLvl06ShootingGallery;
    if (game.booth == Booth::Shooting) g_lvl06_flags |= kLvl06ShootingGallery;
    g_lvl06_curGoal1 = game.hits1;
    g_lvl06_curGoal2 = game.hits2;
    g_lvl06_maxGoal1 = game.goal1;
    g_lvl06_maxGoal2 = game.goal2;
    g_lvl06_gallerGameTimer = game.clock;
}

// Repeated each frame of play, as his own code is free to move him. With the stand at 90 he may
// face from 60 to 120, and his matrix is rebuilt only when that limit has changed his angle.
void holdAtStand(const Instance* self) {
    dorrelInst->pos = self->pos;
    dorrelMatrix_vectorsToAngles();
    const float allowed = clampTo(dorrelInst->angY, self->angY - kMaxAimOff, self->angY + kMaxAimOff);
    if (dorrelInst->angY == allowed) return;
    dorrelInst->angY = allowed;
    posRotObject(dorrelInst);
    dorrelMatrix_anglesToVectors();
}

void play(const Instance* self, Gallery& game) {
    if (g_lvl06_flags & kLvl06RidingCannon) {
        game.clock = 0.0f;
        game.gameState = GameState::Leave;
        return;
    }
    game.clock = std::max(game.clock - secondsPassed, 0.0f);
    // The targets can push a counter past its goal, so it is cut back before it is shown.
    game.hits1 = std::min(game.hits1, game.goal1);
    game.hits2 = std::min(game.hits2, game.goal2);
    showScore(game);
    holdAtStand(self);
    if (game.goalsMet() || game.clock <= 0.0f) game.gameState = GameState::Judge;
}

void judge(Gallery& game) {
    // Zero is a real reading at the end of a game, so -1 stands for no clock at all.
    game.clock = g_lvl06_gallerGameTimer = kNoClock;
    // Goals are what decide, so meeting them on the frame the clock runs out is still a win.
    game.gameState = game.goalsMet() ? GameState::Won : GameState::Lost;
}

void win(Gallery& game) {
    g_lvl06_flags |= kLvl06Won;
    // The state stays at Won until the prize is fully out, so makeHarder runs once for each win.
    if (raisePrize(game)) return;
    makeHarder(game);
    game.gameState = GameState::Leave;
}

void lose(Gallery& game) {
    g_lvl06_flags |= kLvl06Lost;
    // A loss leaves the difficulty as it was. The lost flag stays up until the hero walks off and
    // awaitLeaving clears the scoreboard.
    game.gameState = GameState::Leave;
}

void awaitLeaving(const Instance* self, Gallery& game) {
    if (!(objRange(self, dorrelInst) > kLeaveRange + dorrelInst->radius)) return;
    g_lvl06_flags &= ~kLvl06InGallery;
    clearScoreboard();
    game.gameState = GameState::Idle;
}

void runGame(Instance* self) {
    if (!dorrelInst) return;
    auto& game = record<Gallery>(self);
    switch (game.gameState) {
    case GameState::Idle: awaitHero(self, game); break;
    case GameState::Approach: approach(self, game); break;
    case GameState::Play: play(self, game); break;
    case GameState::Judge: judge(game); break;
    case GameState::Won: win(game); break;
    case GameState::Lost: lose(game); break;
    case GameState::Leave: awaitLeaving(self, game); break;
    }
}

}  // namespace

void lvl06_btlGalGam_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    Gallery& game = setUp(self, Booth::Bottles, lvl06_btlGalGam_firstFrameCode);
    game.gameLength = HARD_DIFFICULTY ? 15.5f : 25.5f;
    game.goal1 = kBottles;
    // With the cannon quest already done the booth starts one step harder, at 23.5 seconds, or
    // 13.5 on the hard setting.
    if (isQuestDone(kQuestCannon)) makeHarder(game);
}

void lvl06_btlGalGam_firstFrameCode(Instance* self) {
    auto& game = record<Gallery>(self);
    const int bottle = g_objTOC_findIndexForName("rebrk_bottle");
    for (Instance* other : listedObjects()) {
        // Linked on the first frame because setup would miss bottles that are set up later. The
        // pointer leads into this booth's own record, and self goes with it to name the owner.
        if (other->tocIndex == bottle) record<Rebreakable>(other).breakCounter = {self, &game.hits1};
    }
    hidePrize(self, game);
    self->code = lvl06_btlGalGam_code;
}

void lvl06_btlGalGam_code(Instance* self) { runGame(self); }

void lvl06_shtGalGam_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    Gallery& game = setUp(self, Booth::Shooting, lvl06_shtGalGam_firstFrameCode);
    game.gameLength = HARD_DIFFICULTY ? 10.5f : 20.5f;
    game.goal1 = kDucks;
    game.goal2 = kBulls;
    // In that case the booth opens with 8 ducks and 4 bulls.
    if (isQuestDone(kQuestCannon)) makeHarder(game);
}

void lvl06_shtGalGam_firstFrameCode(Instance* self) {
    auto& game = record<Gallery>(self);
    const int ducks = g_objTOC_findIndexForName("shootgalDuck");
    const int bulls = g_objTOC_findIndexForName("shootgalBull");
    for (Instance* other : listedObjects()) {
        // Ducks and bulls feed separate counters, since each has a goal of its own and both must
        // be met.
        if (other->tocIndex == ducks) record<TargetSpawner>(other).hitCounter = {self, &game.hits1};
        if (other->tocIndex == bulls) record<TargetSpawner>(other).hitCounter = {self, &game.hits2};
    }
    hidePrize(self, game);
    self->code = lvl06_shtGalGam_code;
}

void lvl06_shtGalGam_code(Instance* self) { runGame(self); }
