/*
 * Runs the house's controller each frame: the intro pages, the witch's wand, the doors, the
 * villain's blow and then the cutscene cues. One timer serves several of these in turn.
 * countDownToDoor lowers it while it is positive and opens a door when it gets to 0, so the intro
 * and the blow have to act while it stands at 1. At 0 and below it rests.
 */
#include "worlds/house/house.h"

#include "enemies/vorlak/clips.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/dialogue.h"
#include "fx/intro_text.h"
#include "fx/shots/plasma_pulse.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/talker.h"
#include "hero/companions/wand_glow.h"
#include "hero/stats.h"
#include "script/generic/bone_space.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/house/house_door.h"
#include "worlds/house/house_state.h"

namespace {

constexpr int kIntroPages = 9;
constexpr int kLettersPerSecond = 18;

// Values of House::timer.
constexpr int kDoorDelay = 100;
constexpr int kBlowDelay = 60;
constexpr int kTimerDoorOpened = -1;
constexpr int kTimerAwaitsGoodWitch = -2;

constexpr float kWandGrowth = 0.05f;
constexpr float kWandLength = 0.04f;

bool isPlaying(const Instance* character, int clip) { return character && character->clip == clip; }

void endIntro(House& house) {
    INTRO_TEXT = false;
    house.timer = house.introPage = 0;
    house.introRunning = false;
    globalTomAnim_playLabel("intro_end");
}

// The pages take the place of the level's hints, as the last entry of its dialogue.
std::string_view introText(int page) {
    const charDialogLine* line = findDialogLine(static_cast<int>(g_charDialogs.entries.size()) - 1, page);
    return line && line->text() ? std::string_view(*line->text()) : kMissingText;
}

void showIntroPage(House& house) {
    // 90 letters take 90 * 60 / 18 = 300 frames to read. Such a text is created for 540 frames,
    // and the timer is set to 480, or to 570 on the last page.
    const std::string_view text = introText(house.introPage);
    const int readingFrames = static_cast<int>(text.size()) * 60 / kLettersPerSecond;
    INTRO_TEXT = true;
    createIntroText(text, readingFrames + 240);
    house.timer = readingFrames + (++house.introPage == kIntroPages ? 270 : 180);
}

void runIntro(House& house) {
    // Set before the skip is checked, so a skipped intro counts as seen and setFirstStage does not
    // start it again.
    dorrelStats.levelVisited[kHouseLevel] = 1;
    if (pad & (kPadStart | kPadA)) return endIntro(house);
    if (house.timer != 1) return;
    house.introPage == kIntroPages ? endIntro(house) : showIntroPage(house);
}

RwFrame* wandBone(const House& house) { return record<Talker>(house.nimsy).boneB; }

void conjureWand(const Instance* self, House& house) {
    // Started before the wand is checked, so the door opens even if no wand could be made.
    house.timer = kDoorDelay;
    house.wand =
        instanceAt(init_inst(self->pos, g_objTOC_findIndexForName("nimsy_wand"), InstanceKind::Model, nullptr));
    if (!house.wand) return;
    house.wand->scale = {1.0f, 1.0f, 0.0f};
    const RwV3d offset;
    house.wandGlow = instanceAt(createWandGlow(house.nimsy, wandBone(house), &offset, {255, 0, 255, 255}));
}

void holdWand(const House& house, float length) {
    Instance* wand = house.wand;
    wand->scale.z = length;
    if (house.wandGlow) record<WandGlow>(house.wandGlow).glowOffset.z = kWandLength * length;

    // The matrix is copied afresh from the bone each time, so the turn and the scale do not build
    // up. With PreConcat the scale, though added last, acts on the model first.
    RwMatrix& matrix = wand->frame->matrix = boneMatrix(house.nimsy, wandBone(house));
    RwMatrixRotate(matrix, kAxisX, 180.0f, RwCombine::PreConcat);
    RwMatrixScale(matrix, wand->scale, RwCombine::PreConcat);
    RwFrameUpdateObjects(wand->frame);
}

// Her wand grows from her hand for as long as she casts, and shrinks away afterwards.
void updateWand(const Instance* self, House& house) {
    // Full length takes about 20 frames. If she casts again while the wand shrinks, it grows from
    // its present length and the timer is left alone.
    if (isPlaying(house.nimsy, kNimsyClipZap)) {
        if (!house.wand) conjureWand(self, house);
        if (house.wand) holdWand(house, std::fmin(house.wand->scale.z + kWandGrowth, 1.0f));
    } else if (house.wand && house.nimsy && house.wand->scale.z > 0.0f) {
        holdWand(house, house.wand->scale.z - kWandGrowth);
    } else {
        dropInstance(house.wand);
        dropInstance(house.wandGlow);
    }
}

void countDownToDoor(const Instance* self, House& house) {
    if (house.timer <= 0 || --house.timer > 0) return;
    house.timer = kTimerDoorOpened;
    int& stage = dorrelPuzzles.houseStage;
    // Stage n opens stageDoors[n], so this check also bounds the index. The stage goes up even
    // when the door is missing.
    if (stage < 0 || stage >= kLastHouseStage) return;

    if (Instance* door = house.stageDoors[stage]) door->code = hDoorCode;
    ++stage;
    init_SoundFXCount(kBankSounds, self->pos, kSoundDoorOpen, kPositional, 75, 5.0f, 100.0f);
}

// The blow lands one frame before the timer would open a door.
void strikeWitch(House& house) {
    // A blow starts only from a timer of 0. The throw clip has to last until the blow lands, or
    // the countdown would run on and open a door. The -2 set then holds the countdown until the
    // good witch's portal clip.
    RwFrame*& hand = vorlakFrames[kVillainCastingBone];
    if (house.timer == 0) {
        house.timer = kBlowDelay;
        hand = nullptr;
    } else if (house.timer == 1) {
        house.timer = kTimerAwaitsGoodWitch;
        hand = attachFrameToBone(house.vorlak, kVillainCastingBone);
        createPlasmaPulse(house.vorlak, hand, house.nimsy, nullptr, {100, 255, 0, 255}, 140, nullptr, 1.0f, 0.04f,
                          0.05f);
        createPlasmaPulse(house.vorlak, hand, house.nimsy, nullptr, {255, 80, 0, 255}, 140, nullptr, 1.0f, 0.07f,
                          0.03f);
    }
}

}  // namespace

void houseCode(Instance* self) {
    auto& house = record<House>(self);
    if (!house.setUp) setHouseStage(self, house);
    house.setUp = true;

    // On the first frame of the intro the timer is already 1. runIntro must raise it before
    // countDownToDoor runs, or the first door would open.
    if (house.introRunning) runIntro(house);
    updateWand(self, house);
    if (isPlaying(house.goodWitch, kGoodWitchClipPortal) && house.timer == kTimerAwaitsGoodWitch) {
        house.timer = kDoorDelay;
    }
    countDownToDoor(self, house);
    if (isPlaying(house.vorlak, kVorlakClipThrow)) strikeWitch(house);
    runHouseCue(self, house);
}
