/*
 * Runs the collectable pieces of three sets and the icons that count them. A piece close enough to
 * the hero plays its sound, raises its set's counter in `dorrelPuzzles`, throws sparkles and
 * deletes itself. When that counter has reached the goal, the same pickup plays the closing scene
 * and marks the quest as done. What differs between the sets is held in `Collection` constants, so
 * the shared helpers take the set as a parameter.
 */
#include "worlds/medieval/collectibles.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/particle_motions.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/measure.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/twinkle.h"

namespace {

constexpr float kNearCamera = 3.0f;
constexpr int kTwinkleChanceMask = 0x3F;
constexpr float kTwinkleSize = 0.1f;
constexpr int kGoldenBlue = 128;  // of a twinkle; its red and green are full
constexpr int kPaleBlue = 160;

struct PickupSound {
    SoundId id;
    int frames;
    float volume;
    float fadeOff;
};

// `count` is a pointer to a member, so one helper can raise the counter of whichever set it is
// given.
struct Collection {
    float pickupRadius;
    PickupSound sound;
    int QuestProgress::*count;
    int goal;
    std::string_view closingLabel;
    Quest quest;
};

constexpr Collection kArmour{0.098f,
                             {kSoundArmourPickup, 38, 1.0f, 1.0f},
                             &QuestProgress::armourPieces,
                             kArmourPiecesGoal,
                             "knightwin1_setup",
                             kQuestArmour};
constexpr Collection kCoins{0.098f,         {kSoundCoin, 38, 3.0f, 5.0f}, &QuestProgress::goldCoins,
                            kGoldCoinsGoal, "jesterwin1_setup",           kQuestGold};
constexpr Collection kKeys{
    0.168f, {kSoundKey, 39, 3.0f, 5.0f}, &QuestProgress::kingKeys, kKingKeysGoal, "kingwin1_setup", kQuestKingKeys};

// Returns false until the first quest phase, and the callers then skip the touch test too, so a
// hidden piece cannot be taken.
bool revealForQuest(Instance* self) {
    if (!self->visible || questNum != kPhaseFirstQuest) return false;
    setAtomicFlags(self, kAtomicRender);
    return true;
}

// The twinkle sits toward the camera, so that the piece does not hide it.
void sparkle(Instance* self, int blue) {
    // All six masked bits must be zero, so about one call in 64 makes a twinkle.
    if ((randInt() & kTwinkleChanceMask) != 0) return;
    RwV3d point = getRandomPointFromAtomic(self->atomic);
    point += unit(cameraPosition() - point) * (0.5f * self->radius);
    createTwinkleEffect(point, 255, 255, blue, kTwinkleSize);
}

// The hero is tested first, because without him there is no distance to measure.
bool isTouched(const Instance* self, const Collection& set) {
    return dorrelInst && objRange(self, dorrelInst) < set.pickupRadius;
}

void chime(const Instance* self, const Collection& set) {
    const PickupSound& sound = set.sound;
    init_SoundFXCount(kBankSounds, self->pos, sound.id, kPositional, sound.frames, sound.volume, sound.fadeOff);
}

void countPiece(const Instance* self, const Collection& set) {
    ++(dorrelPuzzles.*set.count);
    splashPartCode(self->pos, 40, sprites[kSpriteSparkle], kSplashMixed);
}

// Comes last in a pickup: it deletes the piece, whose position the sound and the splash still
// need. The counter must already include this piece, or the set would close one piece late.
void finishPickup(Instance* self, const Collection& set) {
    del_inst(self);
    if (dorrelPuzzles.*set.count < set.goal) return;
    globalTomAnim_playLabel(set.closingLabel);
    dorrelPuzzles.done |= set.quest;
    ++dorrelPuzzles.medievalQuestsDone;
}

// The camera test comes before the touch test, so a piece further than `kNearCamera` from the
// camera is not taken even if the hero touches it.
void offerGold(Instance* self, const Collection& set, int twinkleBlue) {
    if (self->camDist > kNearCamera) return;
    sparkle(self, twinkleBlue);
    if (!isTouched(self, set)) return;
    chime(self, set);
    countPiece(self, set);
    finishPickup(self, set);
}

void twinklingCounter(Instance* icon) {
    if (randOneNew() < 0.01f) {
        const RwV3d point = randomVertexOf(icon->atomic) + icon->pos;
        // The twinkle is moved to the HUD layer so that it is drawn with its icon. There may be
        // none, hence the test.
        if (Instance* twinkle = createTwinkleEffect(point, 255, 255, kGoldenBlue, kTwinkleSize)) {
            twinkle->flags |= kFlagHud;
            twinkle->layer = kLayerHud;
        }
    }
    objB_calc(icon);
}

}  // namespace

// Unlike `offerGold`, the camera distance limits only the twinkling here; the touch is tested at
// any distance.
void armorPieceCode(Instance* self) {
    if (!revealForQuest(self)) return;
    if (self->camDist < kNearCamera) sparkle(self, kGoldenBlue);
    if (!isTouched(self, kArmour)) return;
    countPiece(self, kArmour);
    chime(self, kArmour);
    finishPickup(self, kArmour);
}

void goldCoinCode(Instance* self) {
    if (revealForQuest(self)) offerGold(self, kCoins, kGoldenBlue);
}

void keyCode(Instance* self) {
    if (self->visible) offerGold(self, kKeys, kPaleBlue);
}

void armorCounter_code(Instance* icon) { twinklingCounter(icon); }
void coinsCounter_code(Instance* icon) { twinklingCounter(icon); }
void king_keyCounter_code(Instance* icon) { twinklingCounter(icon); }
