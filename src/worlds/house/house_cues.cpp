/*
 * Carries out what a cutscene asks for by number in g_setMe. runCue calls the matching function
 * once a frame until it returns true, and runHouseCue then clears the request. The fades keep
 * their progress in the character's own alpha and scale, while House keeps the spin, the fog ramp,
 * the glows and the rain count between frames. A number that is not listed stays in g_setMe.
 */
#include "enemies/vorlak/vorlak.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/scene.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "fx/ambient/light_fog_zone.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/trails/contrail.h"
#include "hero/companions/cues.h"
#include "hero/companions/talker.h"
#include "hero/companions/wand_glow.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/screen_fade.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/weather/weather.h"
#include "worlds/house/house_state.h"

namespace {

enum HouseCue {
    kCueDarken = 2010,
    kCueGoodWitchArrives = 2228,
    kCueFogReturns = 5732,
    kCueWitchTaken = 8080,
    kCueWitchVanishes = 8081,
    kCueVillainArrives = 8522,
    kCueVillainLeaves = 8523,
    kCueCredits = 16234,
};

// villainArrives stops at this value and villainLeaves takes it as the sign of its first frame, so
// the two must agree.
constexpr int kVillainAlpha = 201;
constexpr int kFlashInterval = 16;
constexpr float kGlowClimbFrames = 127.0f;
constexpr FogColour kHouseFog{7, 19, 34};
constexpr float kFogReturnFrames = 120.0f;

// Each cue below returns true once it is finished. One whose character is missing is finished at once.

void flashNowAndThen(const Instance* character, int alpha, float growth) {
    if (framecnt % kFlashInterval != 0) return;
    createSpriteBlast(character->pos, alpha / 2, 1, kSpriteGreenFlash, 0.05f, 1.0f, growth);
}

void rumble(const Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundVillainArrival, kFlat, 76, 4.0f, 1.0f);
    init_SoundFXDelay(kBankSounds, kSoundVillainRumble, self->pos, 69, 120, 4.0f, 1.0f);
}

bool villainArrives(const Instance* self, Instance* villain) {
    if (!villain) return true;
    if (villain->alpha < 2) {
        rumble(self);
        villain->scale = uniform(0.1f);
    } else {
        // Closes 1.5% of the remaining gap each frame: 0.1 becomes 0.1135, and after the 230 or so
        // frames of the fade he stands at about 0.97.
        villain->scale += (uniform(1.0f) - villain->scale) * 0.015f;
    }
    posRotObjectScale(villain);

    // At half speed while he is only a shimmer.
    if (villain->alpha >= 32 || (framecnt & 4)) ++villain->alpha;
    flashNowAndThen(villain, 210 - villain->alpha, 0.013f);
    if (villain->alpha < kVillainAlpha) return false;
    villain->alpha = kVillainAlpha;
    villain->code = npcCode;
    return true;
}

bool villainLeaves(const Instance* self, Instance* villain) {
    if (!villain) return true;
    // Holds on the first frame only, since alpha drops below the value in the same call. Over the
    // 201 frames his scale falls to 0.993^201, about a quarter.
    if (villain->alpha == kVillainAlpha) rumble(self);
    flashNowAndThen(villain, villain->alpha, 0.013f);
    villain->scale *= 0.993f;
    posRotObjectScale(villain);
    if (--villain->alpha > 0) return false;
    villain->alpha = 0;
    villain->code = nullptr;
    return true;
}

struct SmokeSource {
    int age = 0;
};

void delIn120(Instance* self) {
    if (++record<SmokeSource>(self).age > 120) del_inst(self);
}

void takeWitch(Instance* witch) {
    if (!witch) return;
    if (Instance* source = instanceAt(init_inst(witch->pos, kUntyped, InstanceKind::Code, delIn120))) {
        createRisingContrail(source, {0.0f, -0.1f, 0.0f}, sprites[kSpriteFog], RwBlendFunction::InvSrcAlpha,
                             {20, 100, 50, 127}, 32, 128, 0.004f, 0.1f, 1.03f, 0.0002f, 32.0f);
    }
    witch->alpha = 255;
    witch->scale = uniform(1.0f);
}

void hideWitch(const House& house, Instance* witch) {
    RwFrame*& hand = vorlakFrames[kVillainCastingBone];
    // strikeWitch attached this frame for its pulses. The cue can also run without a blow, hence
    // the test.
    if (hand && house.vorlak) detachFrameFromBone(house.vorlak, hand);
    createSpriteBlast(witch->pos, 200, 6, kSpriteWitchFlare, 0.03f, 1.0f, 0.002f);
    witch->alpha = 0;
    setAtomicFlags(witch, 0);
}

bool witchVanishes(House& house) {
    Instance* witch = house.nimsy;
    if (!witch) return true;
    // Alpha falls from 255 by one a frame. For the first 62 frames it is above 192 and she shrinks
    // slowly, to about 0.73. The other 192 frames take her to about 0.015, while the spin climbs
    // to 6.2 + 57.6 = 63.8 degrees a frame. At alpha 1 she is gone.
    if (witch->alpha > 1) --witch->alpha;
    const bool holdingOn = witch->alpha > 192;
    witch->scale *= holdingOn ? 0.995f : 0.98f;
    witch->angY += house.spinSpeed;
    house.spinSpeed += holdingOn ? 0.1f : 0.3f;
    if (witch->alpha > 0) flashNowAndThen(witch, witch->alpha, 0.009f);

    const bool gone = witch->alpha <= 1;
    if (gone) hideWitch(house, witch);
    posRotObjectScale(witch);
    return gone;
}

bool rises(int glow) { return glow < 2; }

void makeClimbingGlows(const Instance* self, House& house, Instance* witch) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundReward, kFlat, 124, 1.5f, 1.5f);
    for (int i = 0; i < std::ssize(house.climbingGlows); ++i) {
        ClimbingGlow& climber = house.climbingGlows[i];
        climber.frame = Ref<RwFrame>::adopt(RwFrameCreate());
        if (!climber.frame) continue;
        // Even glows start on one side and odd ones on the other, so the two of a pair stay
        // opposite each other as they turn. The rising pair starts at the bottom of her box, the
        // sinking pair at the top.
        const RwV3d start{i % 2 == 0 ? 0.05f : -0.05f, rises(i) ? witch->bboxMin.y : witch->bboxMax.y, 0.0f};
        RwFrameTranslate(climber.frame, start, RwCombine::Replace);
        climber.glow = instanceAt(createWandGlow(witch, climber.frame, nullptr, {255, 255, 255, 255}));
    }
}

void windClimbingGlows(House& house, const Instance* witch) {
    const float step = (witch->bboxMax.y - witch->bboxMin.y) / kGlowClimbFrames;
    for (int i = 0; i < std::ssize(house.climbingGlows); ++i) {
        RwFrame* frame = house.climbingGlows[i].frame;
        if (!frame) continue;
        const float way = rises(i) ? 1.0f : -1.0f;
        RwFrameTranslate(frame, kAxisY * (way * step), RwCombine::PostConcat);
        // PostConcat turns the frame about her upright axis, so it circles her and does not spin
        // on the spot. For the sinking glows both the axis and the angle are negated, which
        // cancels out: all four circle the same way.
        RwFrameRotate(frame, kAxisY * way, 8.0f * way, RwCombine::PostConcat);
    }
}

bool goodWitchArrives(const Instance* self, House& house) {
    Instance* witch = house.goodWitch;
    if (!witch) return true;
    // A null first frame marks the start of the cue, and clearing the frames at the end makes it
    // so again.
    if (!house.climbingGlows[0].frame) makeClimbingGlows(self, house, witch);
    windClimbingGlows(house, witch);
    witch->renderMode = RenderMode::Faded;
    // From 0, 127 steps of 2 reach 254, which is not yet enough, and the 128th ends the cue.
    // kGlowClimbFrames matches this, so the glows cross her height in the time she takes to
    // appear.
    witch->alpha += 2;
    if (witch->alpha <= 254) return false;

    for (ClimbingGlow& climber : house.climbingGlows) {
        dropInstance(climber.glow);
        climber.frame = nullptr;
    }
    witch->alpha = 255;
    witch->renderMode = RenderMode::Blended;
    lightGoodWitchWand(witch);
    return true;
}

// Once the screen is black, the fade acts as a fog zone for one frame. Its colour was never set, so the fog is black.
bool darken(House& house) {
    if (Instance* fade = fadeToBlackInst_create(180, 2, 60, lightFogAdjustCode)) {
        record<LightFogZone>(fade).framesLeft = 1;
        fade->flags |= kFlagZoneFogColour;
    }
    for (Instance* object : listedObjects()) {
        if (object->code != myRainCode) continue;
        house.savedRainCount = object->numParticles;
        // The rain is emptied and not deleted, so that rollCredits can fill it again.
        object->numParticles = 0;
    }
    return true;
}

bool fogReturns(House& house) {
    // The ramp is kept in floats because a step is less than one unit of colour: red rises by 7 /
    // 120, about 0.06. It starts from 0, like the black fog of setFirstStage. The three colours
    // reach their targets together, so blue alone can show the end.
    auto& [red, green, blue] = house.fogRamp;
    red += kHouseFog.red / kFogReturnFrames;
    green += kHouseFog.green / kFogReturnFrames;
    blue += kHouseFog.blue / kFogReturnFrames;
    fogy = {toByte(red), toByte(green), toByte(blue)};
    if (fogy.blue < kHouseFog.blue) return false;
    // Ends the wait that setFirstStage began with playerWaitCode.
    if (dorrelInst) dorrelInst->code = dorrelInst->savedCode = playerCode;
    return true;
}

bool rollCredits(const House& house) {
    for (Instance* object : listedObjects()) {
        // The count may be another rain's: more drops than this one has room for would run past the end of its pool.
        if (object->code == myRainCode) object->numParticles = clampTo(house.savedRainCount, 0, object->maxParticles);
    }
    CREDIT_MENU = true;
    CHAR_FLAG = MENU_FLAG = INFO_FLAG = false;
    menuOff();
    return true;
}

bool runCue(const Instance* self, House& house) {
    switch (g_setMe) {
    case kCueVillainArrives: return villainArrives(self, house.vorlak);
    case kCueVillainLeaves: return villainLeaves(self, house.vorlak);
    // takeWitch must run once only, so the request is moved on to the vanishing, whose first frame
    // follows at once.
    case kCueWitchTaken:
        takeWitch(house.nimsy);
        g_setMe = kCueWitchVanishes;
        [[fallthrough]];
    case kCueWitchVanishes: return witchVanishes(house);
    case kCueGoodWitchArrives: return goodWitchArrives(self, house);
    case kCueDarken: return darken(house);
    case kCueFogReturns: return fogReturns(house);
    case kCueCredits: return rollCredits(house);
    default: return false;
    }
}

}  // namespace

void runHouseCue(Instance* self, House& house) {
    if (runCue(self, house)) g_setMe = kCueNone;
}
