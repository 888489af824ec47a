/*
 * Shows the progress of the current level's quest as a model icon with a count beside it, and the
 * victory texts of two boss levels. questDisplay picks the routine by level each frame; that
 * routine tells keepCounter whether a counter is wanted, and keepCounter makes, keeps or drops the
 * icon and prints the numbers. The icon slots are shared between the levels, and the numbers come
 * from quest state kept elsewhere. Icons persist between frames, whereas texts must be printed
 * anew in each one.
 */
#include "frontend/hud/quest_display.h"

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/boxes.h"
#include "frontend/language.h"
#include "frontend/quest_progress.h"
#include "frontend/text.h"
#include "fx/pickups/ammo_icons.h"
#include "hero/companions/quest_engine.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/cutscene/timeline.h"
#include "worlds/carnival/jack/jack.h"
#include "worlds/carnival/mini_games.h"
#include "worlds/factory/factory_counter.h"
#include "worlds/medieval/collectibles.h"
#include "worlds/medieval/tower/tower_state.h"
#include "worlds/spirit/castle/seals.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

constexpr float kCountX = 520;
constexpr float kFirstRowY = 417;
constexpr float kRowStep = 25;

constexpr int kSmallJackBoxes = 8;
constexpr int kSpectresInTest = 24;
constexpr int kLapsPerRace = 3;

// ---- Icons

// Each reads as none once its icon has been deleted, by whomever.
InstanceRef questIcon1;
InstanceRef questIcon2;
InstanceRef questIcon3;
InstanceRef gtimerIcon;
InstanceRef spectresIcon;

// Describes a counter icon: its catalogue type, its place and the routine that runs it. An entry
// that names no routine gets the plain hudIconCounter_code.
struct Icon {
    std::string_view type;
    RwV2d pos;  // in the HUD's space: x grows to the left, y upward
    float scale = 1.0f;
    float yaw = 0.0f;
    InstanceCode code = hudIconCounter_code;
};

constexpr Icon kArmourIcon{"armorCounter", {-0.38f, -0.38f}, 1.8f, 180, armorCounter_code};
constexpr Icon kArcherIcon{"archerCounter", {-0.38f, -0.38f}, 1.8f, 180};
constexpr Icon kCoinIcon{"coinsCounter", {-0.33f, -0.37f}, 2, 0, coinsCounter_code};
constexpr Icon kOrbIcon{"orbgenCounter", {-0.39f, -0.365f}, 0.6f};
constexpr Icon kKingKeyIcon{"king_keyCounter", {-0.35f, -0.41f}, 2, -90, king_keyCounter_code};
constexpr Icon kKegIcon{"carrykegCounter", {-0.37f, -0.35f}, 1.5f, -100};
constexpr Icon kJackIcon{"jacknboxCounter", {-0.37f, -0.41f}, 0.3f};
constexpr Icon kRobotKeyIcon{"lvl13KeyCounter", {-0.39f, -0.37f}, 1};
constexpr Icon kTimerIcon{"gtimerCounter", {-0.39f, -0.39f}, 1.5f};
constexpr Icon kSpectreIcon{"spectresCounter", {-0.375f, -0.392f}, 1.5f, 180};

// Keeps the icon for as long as it is wanted. Returns it on the frame in which it is made.
Instance* keepIcon(InstanceRef& slot, bool wanted, const Icon& icon) {
    // Dropping happens only here, so a routine must go on calling with wanted = false after its
    // quest has ended, or the icon would stay.
    if (!wanted) {
        dropInstance(slot);
        return nullptr;
    }
    // False covers two cases: the icon is already there, or it could not be made. In the second
    // the slot stays empty and the next frame tries again.
    if (!makeSureWeHaveCounterIcon(slot, icon.type, {icon.pos.x, icon.pos.y, 1}, {0, icon.yaw, 0}, icon.scale))
        return nullptr;
    // Replaces the plain routine that makeSureWeHaveCounterIcon has just set.
    slot->code = icon.code;
    return slot;
}

Instance* keepCounter(InstanceRef& slot, bool wanted, const Icon& icon, int count, int goal, int row = 0) {
    Instance* made = keepIcon(slot, wanted, icon);
    // The numbers do not depend on the icon: they are printed even if it could not be made.
    if (wanted) textCounter(count, goal, kHighlightColour, row);
    return made;
}

// ---- Texts

void printNumber(RwV2d pos, std::string_view format, int value, RwRGBA colour = kHighlightColour) {
    print_Text(pos, substitute(format, {value}), colour, 1, 1);
}

void printCentred(float y, const Localized& text, float scale = 1.0f) {
    print_TextCentered({0, y}, localize(text), kHighlightColour, scale, scale);
}

void congratulate(const Localized& first, const Localized& second) {
    printCentred(112, {"CONGRATULATIONS!", "Félicitations!", "Gratulation!", "[Enhorabuena!", "Complimenti!"}, 1.5f);
    printCentred(300, first);
    printCentred(330, second);
}

void keepRaceTimer() {
    keepIcon(gtimerIcon, gtimer != 0, kTimerIcon);
    // Whole seconds, so the display reads 0 during the last one while the icon is still up.
    if (gtimer != 0) printNumber({kCountX, kFirstRowY}, "%i", gtimer / kFramesPerSecond);
}

// ---- The levels

bool isFirstQuest() { return questNum == kPhaseFirstQuest; }

void level01_questDisplay() {
    // Both calls run in every phase. The one whose quest is not active removes its icon, so the
    // armour goes when the archers come.
    keepCounter(questIcon1, isFirstQuest(), kArmourIcon, dorrelPuzzles.armourPieces, kArmourPiecesGoal);
    keepCounter(questIcon2, questNum == kPhaseSecondQuest, kArcherIcon, dorrelPuzzles.archersDefeated, kArchersGoal);
}

void level02_questDisplay() {
    Instance* made = keepCounter(questIcon1, isFirstQuest(), kCoinIcon, dorrelPuzzles.goldCoins, kGoldCoinsGoal);
    // Only in the frame that makes the icon, since keepCounter returns null afterwards.
    if (made) lightMeOff(made);
}

void level05_questDisplay() {
    if (!isFirstQuest()) return;
    // The second line takes the rest of a sentence that is split. Here only German needs it, so
    // the others leave it empty.
    congratulate({"you defeated the dragons!", "tu as vaincu les Dragons !", "du hast die",
                  "[Has derrotado a los dragones!", "hai sconfitto i draghi!"},
                 {"", "", " Drachen besiegt!", "", ""});
}

void showGalleryResult() {
    if (g_lvl06_flags & kLvl06Won) {
        printCentred(110, {"WINNER", "GAGNÉ", "VINTO", "GANADO", "IL VINCITORE"});
    } else if (g_lvl06_flags & kLvl06Lost) {
        // The lower line comes first in the code: y grows downward for texts, so this word stands
        // under the one at 110.
        printCentred(135, {"AGAIN", "UNE FOIS", "einmal", "VEZ", ""});
        printCentred(110, {"TRY", "ENCORE", "noch", "OTRA", "ANCORA"});
    }
}

// The rows that are shown stack upward.
void level06_questDisplay() {
    RwV2d pos{-0.37f, -0.4f};
    int row = 0;
    // Adds one row and moves on only if it is wanted, so a missing row leaves no gap. The icon
    // climbs by 0.06 in its upward space while textCounter moves the numbers up by 25 pixels; the
    // two steps must be changed together.
    const auto stack = [&](InstanceRef& slot, bool wanted, std::string_view type, float yaw, int count, int goal) {
        Instance* made = keepCounter(slot, wanted, {type, pos, 0.6f, yaw}, count, goal, row);
        if (wanted) {
            pos.y += 0.06f;
            ++row;
        }
        return made;
    };

    stack(questIcon1, isFirstQuest(), "lvl06_blockCounter", 0, g_lvl06_curBlocks, g_lvl06_maxBlocks);

    const bool shooting = g_lvl06_flags & kLvl06ShootingGallery;
    // A shift slightly to the right, which also holds for the later rows and the timer icon.
    if (g_lvl06_maxGoal1 >= 1) pos.x = -0.38f;
    stack(questIcon2, g_lvl06_maxGoal1 >= 1, shooting ? "duckCounter" : "bottleCounter", 90, g_lvl06_curGoal1,
          g_lvl06_maxGoal1);
    Instance* second = stack(questIcon3, g_lvl06_maxGoal2 >= 1, shooting ? "targetCounter" : "bottleCounter", 90,
                             g_lvl06_curGoal2, g_lvl06_maxGoal2);
    if (second) record<objB>(second).rot.t = 0.3f;  // out of step with the icon below it

    const bool timed = g_lvl06_gallerGameTimer > 0.0f;
    keepIcon(gtimerIcon, timed, {kTimerIcon.type, pos, 0.7f});
    // The timer takes the place after the last row: with three rows above each other, y is 417 -
    // 75 - 12 = 330. The added 1 keeps 0 from showing while time is left, so 0.2 reads as 1.
    if (timed) printNumber({kCountX, kFirstRowY - kRowStep * row - 12}, "%i", toInt(g_lvl06_gallerGameTimer) + 1);
    showGalleryResult();
}

void level08_questDisplay() {
    // Appears with the first box destroyed and goes with the last: 8 left shows nothing, 5 left
    // shows 3/8, and 0 left hides it again.
    const bool fighting = g_smallJackBoxesLeft > 0 && g_smallJackBoxesLeft < kSmallJackBoxes;
    keepCounter(questIcon1, fighting, kJackIcon, kSmallJackBoxes - g_smallJackBoxesLeft, kSmallJackBoxes);
}

void level09_questDisplay() {
    keepRaceTimer();
    // The variable counts down and the display up: 24 to go reads 0/24, 1 to go reads 23/24, and
    // at 0 the counter goes.
    keepCounter(spectresIcon, spectresToGo >= 1, kSpectreIcon, kSpectresInTest - spectresToGo, kSpectresInTest);
}

void level11_questDisplay() {
    constexpr Localized kLap{"LAP:", "TOUR :", "RUNDE:", "VUELTA:", "CIRCUITO:"};
    // Longer words start further left, to leave room for the count at 520.
    constexpr ByLanguage<float> kLapX{440, 380, 380, 320, 320};
    keepRaceTimer();
    if (questNum <= kPhaseNoQuest) return;
    print_Text({kLapX.current(), 51}, localize(kLap), kHighlightColour, 1, 1);
    printNumber({kCountX, 42}, "%i", dorrelPuzzles.ringPoints);
    printNumber({540, 42}, "/%i", kLapsPerRace);
}

void level14_questDisplay() {
    if (questNum != kPhaseSecondQuest) return;
    congratulate({"you defeated the evil robot!", "tu as vaincu le", "du hast den bösen", "[Has derrotado al",
                  "hai sconfitto il"},
                 {"", "Robot maléfique !", "Roboter besiegt!", "robot malvado!", "robot cattivo!"});
}

void showObjectives() {
    const QuestProgress& quests = dorrelPuzzles;
    switch (level) {
    case kKnightsLevel: level01_questDisplay(); break;
    case kJesterLevel: level02_questDisplay(); break;
    case kTowerLevel:
        // The count goes as soon as the shield does, even if the quest phase has not moved on yet.
        keepCounter(questIcon1, isFirstQuest() && !shieldGone, kOrbIcon, quests.orbGemsDestroyed, kOrbGemsGoal);
        break;
    case kThievesLevel: keepCounter(questIcon1, isFirstQuest(), kKingKeyIcon, quests.kingKeys, kKingKeysGoal); break;
    case kFairgroundLevel: level06_questDisplay(); break;
    case kShipLevel:
        // Depends on the kegs alone and not on the quest phase, so it shows from the start until
        // the last one is delivered.
        keepCounter(questIcon1, quests.kegsDelivered < kKegsGoal, kKegIcon, quests.kegsDelivered, kKegsGoal);
        break;
    case kJackLevel: level08_questDisplay(); break;
    case kSpiritTestsLevel: level09_questDisplay(); break;
    case kCastleLevel:
        if (isFirstQuest()) level10_sealCounterDisplay(520, 325);
        break;
    case kBigTopLevel: level11_questDisplay(); break;
    case kDynamoLevel: level12_counterDisplay(500, 400); break;
    case kRobotKeysLevel:
        keepCounter(questIcon1, isFirstQuest(), kRobotKeyIcon, quests.robotKeysDelivered, kRobotKeysGoal);
        break;
    }
}

}  // namespace

void questDisplay() {
    // The victory texts show during the victory scenes.
    if (level == kDragonsLevel) level05_questDisplay();
    if (level == kRobotBossLevel) level14_questDisplay();
    // During a scene the counts are not printed, but icons are not dropped either, because
    // keepIcon does not run. A quest that ends in a scene loses its icon afterwards.
    if (cinematic < 0.0f) showObjectives();
}

void textCounter(int count, int goal, RwRGBA colour, int row) {
    // Row 1 at the fairground lies at 417 - 25 - 10 = 382.
    const float y = kFirstRowY - kRowStep * row - (level == kFairgroundLevel || level == kCastleLevel ? 10 : 0);
    const bool longGoal = goal >= 10;
    // A single digit before a two-digit goal moves 6 pixels right, closer to the slash: 7/24
    // prints at 526 and 552, 12/24 at 520 and 552, and 3/8 at 520 and 540. The spacing allows for
    // two digits on either side.
    printNumber({longGoal && count < 10 ? kCountX + 6 : kCountX, y}, "%i", count, colour);
    printNumber({longGoal ? 552.0f : 540.0f, y}, "/%i", goal, colour);
}

bool makeSureWeHaveCounterIcon(InstanceRef& slot, std::string_view typeName, const RwV3d& position, const RwV3d& angles,
                               float scale) {
    if (slot) return false;
    Instance* icon = instanceAt(scriptExe_makeInstanceFromName(typeName));
    if (!icon) return false;

    icon->pos = position;
    setAngles(icon, angles);
    icon->scale = uniform(scale);
    g_objTOC_setInstDefaults(icon->index);
    // The instance may be gone once the defaults are applied. The slot is filled only after this
    // test, so it never receives a dead icon here.
    if (!isAlive(icon)) return false;
    // Set after the defaults, so that no routine they may have chosen stays in place.
    icon->code = hudIconCounter_code;
    slot = icon;
    return true;
}

void hudIconCounter_code(Instance* icon) {
    dontDrawWhenTalking(icon, RenderMode::Blended, nullptr);
    objB_calc(icon);
}
