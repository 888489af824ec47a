/*
 * Runs the boss fight from jackCode, which takes one step a frame for each concern: the box, the
 * cannons, damage, daze and attacks. The current clip serves as his state, and a step may change
 * it for the steps after it. Finished small boxes raise the cannons; once no box is left he stops
 * hiding and spirit blasts load the cannons, which fire together when all are loaded and cost him
 * a life. Shots alone just daze him. Losing the last life starts the death clip, and die then
 * takes over the frame.
 */
#include "worlds/carnival/jack/jack.h"

#include <utility>

#include "enemies/common/walker.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/objects/bone_boxes.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "platform/engine/skeleton.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/jack/attacks.h"
#include "worlds/carnival/jack/box.h"
#include "worlds/carnival/jack/dizzy_stars.h"
#include "worlds/carnival/jack/spring.h"
#include "worlds/carnival/jack/state.h"

namespace {

constexpr std::string_view kClipFolder = "MODELS/CARNIVAL/BADDIES/JACK/";
// One bit per cannon; three cannons would give 7.
constexpr int kAllCannonsLoaded = (1 << kMovingCannons) - 1;
constexpr int kFinaleFrames = 180;

constexpr BoneBoxSpec kBoneBoxes[] = {
    {"jaccol01", 1},  {"jaccol02", 6},  {"jaccol03", 16}, {"jaccol04", 17}, {"jaccol05", 18}, {"jaccol06", 11},
    {"jaccol07", 12}, {"jaccol08", 13}, {"jaccol09", 38}, {"jaccol10", 39}, {"jaccol11", 40}, {"jaccol12", 41},
    {"jaccol13", 31}, {"jaccol14", 32}, {"jaccol15", 33}, {"jaccol16", 35}, {"jaccol17", 22},
};

void findScene(Jack& jack) {
    findLidAndCrank(jack);
    jack.movingCannons = findMovingCannons();
    jack.crankBoxes = findSmallBoxes();
    jack.sceneFound = true;
}

void explodeSomewhere(const Instance* self) {
    const RwV3d point = self->pos + RwV3dCreateRandPointInSph(3.5f);
    const bool flash = (randInt() & 1) != 0;
    if (flash) {
        createSpriteBlast(point, 255, 12, kDefaultFlash, 0.2f, 1.05f, 0.07f);
    } else {
        createExplosionCloud(point, 16, 0.07f);
    }
    if (randOneNew() >= 0.3f) return;
    const int sound = flash ? kSoundBurst : kSoundCannonFire;
    const int pitch = toInt(static_cast<float>(naturalPitch(kBankSounds, sound)) + (800.0f * randOneNew() - 400.0f));
    init_SoundPitch(kBankSounds, point, sound, flash ? 82 : 118, pitch, 4.0f, 50.0f);
}

void die(Instance* self, Jack& jack) {
    dampSpring(jack);
    if (!animFinished(self)) {
        explodeSomewhere(self);
        // jackCode goes no further than die now, so the attacks can't stop their own loops.
        silenceAttacks(jack);
        return;
    }
    dorrelPuzzles.jackStage = kJackStageBeaten;
    StopAllSounds();
    globalTomAnim_playLabel("strongwin1_setup");
    self->code = nullptr;
}

// Each pair of boxes raises one cannon.
void runSmallBoxes(Jack& jack) {
    for (int i = 0; i < kSmallJackBoxes; ++i) {
        if (!runSmallBox(jack.crankBoxes[i])) continue;
        // Boxes 0 and 1 belong to cannon 0, boxes 2 and 3 to cannon 1, and so on.
        raiseCannon(jack.movingCannons[i / 2]);
        g_smallJackBoxesLeft = --jack.boxesLeft;
    }
}

void repelHero(Instance* self) {
    const RwV3d away = horizontal(dorrelInst->pos - self->pos);
    if (objRange(self, dorrelInst) >= 1.5f || RwV3dLength(away) >= 0.7f) return;
    strikeHero(self, 0.04f);
    // The push is 0.05 of the level distance, so 0.03 at a distance of 0.6. The upward part is
    // left alone.
    heroRecord().impulse.x = 0.05f * away.x;
    heroRecord().impulse.z = 0.05f * away.z;
}

void hideWhenDue(Instance* self, Jack& jack) {
    if (jack.boxesLeft <= 0 || self->clip == kJackPopIn) return;
    // The timer may run out during an attack and then goes on below 0; he hides at the first idle
    // frame after that.
    if (--jack.popInTimer > 0 || self->clip != kJackIdle) return;
    playAnimBlend(self, kJackPopIn);
    jack.easeStep = kJackLastEaseStep;
    jack.popInTimer = kJackOutFrames;
}

void runFinale(Instance* self, Jack& jack) {
    if (self->clip == kJackPopIn || jack.boxesLeft != 0 || jack.loadedCannons != kAllCannonsLoaded) return;
    if (jack.finaleTimer == 0) {
        globalTomAnim_playLabel("watch_jack");
        dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
        dorrelPuzzles.jackStage = kJackStageFinale;
        jack.finaleTimer = kFinaleFrames;
        // This outlasts the 180 frames of the finale, so no new attack begins before the cannons
        // fire.
        jack.attackCooldown = 1000;
    }
    if (--jack.finaleTimer > 0) return;

    for (Instance* cannon : jack.movingCannons) fireCannon(cannon);
    // The cannons must be loaded afresh for his next life. The timer is at 0 again, so the opening
    // part above will run then too.
    jack.loadedCannons = 0;
    if (--jack.lives > 0) {
        playAnim(self, kJackGetHit);
        return;
    }
    stopAnim(self);
    playAnim(self, kJackDie);
    init_SoundFXCount(kBankVoices, self->pos, kVoiceJackDie, kPositional, 97, 3.0f, 50.0f);
}

void flinch(Instance* self, Jack& jack) {
    dampSpring(jack);
    if (animFinished(self) && jack.lives > 0) playAnimBlend(self, kJackIdle);
}

// The bone boxes leave the damage in `hitTimer`.
void takeHits(Instance* self, Jack& jack) {
    // A hit while he is hidden or on his way in is taken off the link and has no effect.
    if (!std::exchange(self->hitLink, nullptr) || self->clip == kJackPopIn) return;
    jack.flashTimer = 4;
    colour_object(self, 255, 0, 0);
    // With 3 left, a hit of 5 leaves -2, dazes him and sets the meter to 0; a hit of 3 leaves 0
    // and doesn't. During a daze, further damage holds the meter down and so prolongs it.
    jack.dazeMeter -= self->hitTimer;
    if (jack.dazeMeter >= 0) return;
    // The cannons may have fired in this very frame.
    if (self->clip != kJackDazed && self->clip != kJackDie) {
        playAnimBlend(self, kJackDazed);
        // The clip has to change first: the stars remember it, and vanish when it changes.
        createDizzyStars(self, jack.headFrame, 1.0f);
    }
    jack.dazeMeter = 0;
}

void stayDazed(Instance* self, Jack& jack) {
    silenceAttacks(jack);
    dampSpring(jack);
    // Makes up for the countdown in hideWhenDue, so the time until he hides stands still during a
    // daze.
    ++jack.popInTimer;
    if (framecnt % 32 == 0) ++jack.dazeMeter;
    if (jack.dazeMeter >= kJackSteadyDaze) playAnimBlend(self, kJackIdle);
}

void loadCannons(Jack& jack) {
    for (int i = 0; i < kMovingCannons; ++i) {
        Instance* cannon = jack.movingCannons[i];
        if (!cannon) continue;
        // A loaded cannon keeps its bit until the finale clears it, and its fuse is burned on
        // every call until then.
        if (catchesSpiritBlast(cannon)) jack.loadedCannons |= 1 << i;
        if (jack.loadedCannons & 1 << i) burnFuse(cannon);
    }
}

void idle(const Instance* self, Jack& jack) {
    dampSpring(jack);
    if (jack.tauntTimer > 0.0f) {
        jack.tauntTimer -= 0.1f;
        return;
    }
    if (randOnePMNew() > 0.5f) init_SoundFXCount(kBankVoices, self->pos, kVoiceJackLaugh, kPositional, 88, 3.0f, 20.0f);
    // The timer restarts whether or not he laughed.
    jack.tauntTimer = kJackTauntTime;
}

}  // namespace

void dffSetup_jack(int tocIndex) {
    loadEnemyClips(tocIndex, kClipFolder,
                   {{"idle.ska"},
                    {"hammer.ska", kPlaysOnce},
                    {"gethit.ska", kPlaysOnce},
                    {"idle.ska", kPlaysOnce},
                    {"popin.ska", kPlaysOnce},
                    {"popout.ska", kPlaysOnce},
                    {"throw.ska", kPlaysOnce},
                    {"turn.ska"},
                    {"die.ska", kPlaysOnce},
                    {"dazed.ska"}});
    loadEnemyClips(g_objTOC_loadDffByName("jackSpring"), kClipFolder, {{"spring.ska"}});
    // Loaded in advance for landHammer, which throws rocks, and for the planes from the box.
    g_objTOC_loadDffByIndex(ROCK1);
    g_objTOC_loadDffByName("planeClown");
    g_objTOC_loadDffByName("planeProp");
    dorrelPuzzles.jackStage = kJackStageWaiting;
}

void instSetup_jack(int slot) {
    Instance* self = &inst[slot];
    if (!self->frame) return;
    self->code = jackCode;
    self->destroyCode = jackDestroy;

    auto& jack = record<Jack>(self);
    jack.laserFrameA = attachFrameToBone(self, 29);
    jack.laserFrameB = attachFrameToBone(self, 27);
    jack.handFrame = attachFrameToBone(self, 36);
    jack.throwFrame = attachFrameToBone(self, 41);
    jack.headFrame = attachFrameToBone(self, 6);
    updateBones(self);
    createSpring(self, jack);

    // He begins as if he had just gone in: at the end of the clip, marked finished and hidden.
    // popIn then does nothing until the box lets him out.
    playAnim(self, kJackPopIn);
    if (self->hierarchy) RpHAnimHierarchySetCurrentAnimTime(self->hierarchy, animDuration(self) - 0.001f);
    self->flags |= kFlagAnimFinished;
    hideJack(self, jack);
    g_smallJackBoxesLeft = 0;
    setupBoneCollisionBoxes(self, kBoneBoxes);
}

void jackCode(Instance* self) {
    // Steps below use the hero without a test of their own.
    if (!dorrelInst) return;
    auto& jack = record<Jack>(self);
    if (!jack.sceneFound) findScene(jack);
    if (jack.flashTimer > 0 && --jack.flashTimer == 0) colour_object(self, 255, 255, 255);
    updateBones(self);
    poseOnSpring(self, jack);

    if (self->clip == kJackDie) return die(self, jack);
    if (self->clip == kJackPopOut) popOut(self, jack);
    if (self->clip == kJackPopIn) popIn(self, jack);
    for (Instance* cannon : jack.movingCannons) moveCannon(cannon);
    runSmallBoxes(jack);
    repelHero(self);
    hideWhenDue(self, jack);
    runFinale(self, jack);
    if (self->clip == kJackGetHit) flinch(self, jack);
    takeHits(self, jack);
    if (self->clip == kJackDazed) stayDazed(self, jack);
    if (jack.boxesLeft == 0) loadCannons(jack);
    runBox(self, jack);
    if (self->clip == kJackIdle) idle(self, jack);
    runAttacks(self, jack);
}

void jackDestroy(Instance* self) {
    auto& jack = record<Jack>(self);
    // Every frame attached in instSetup_jack has to be listed here too.
    for (RwFrame** frame : {&jack.laserFrameA, &jack.laserFrameB, &jack.handFrame, &jack.throwFrame, &jack.headFrame}) {
        detachFrameFromBone(self, *frame);
    }
    silenceAttacks(jack);
    deleteSpring(jack);
}
