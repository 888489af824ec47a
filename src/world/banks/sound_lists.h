// Which file fills each slot of the `sounds` and `voices` banks, and which slots each level loads.
// Data only: the disc tool reads these tables too.
#pragma once

#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"

#include <span>
#include <string_view>

// A sample's path is its folder, its name and this extension, which the sound engine swaps for its own.
inline constexpr std::string_view kSampleExtension = ".vag";
// The slash at the end is part of the value, because loadSample joins folder, name and extension
// with nothing between them: kSoundTorch gives "models/sounds/", "torch1" and ".vag", so
// models/sounds/torch1.vag. Effects and cries are both read from here; remarks and dialogue take a
// folder by language instead.
inline constexpr std::string_view kSoundFolder = "models/sounds/";

// Ties one bank slot to one file. The slot is written in the row, so a table may have gaps and its
// rows may stand in any order. kLevelSamples works the other way: there the place of a row is the
// level number.
struct SampleFile {
    // A plain int, so that sound ids, voice ids and speech slots all fit the same row. The number
    // does not tell which bank it belongs to, and the same value can mean one sample in `sounds`
    // and another in `voices`. A lookup must therefore be given the table of its own bank.
    int slot;
    // Has neither folder nor extension, as loadSample adds both. Slots may share a name:
    // kSoundGemCollect and kSoundBlockCollect both have "collect2", and the file is read once for
    // each of them that is loaded. A digit in the name need not agree with the one in the id:
    // kSoundDog1 is "dog2" and kSoundDog2 is "dog3".
    std::string_view name;
};

// The name that a table gives a slot; empty when it gives none.
constexpr std::string_view sampleName(std::span<const SampleFile> files, int slot) {
    // A plain search from the top, so the table needs no sorting. The search is made once for each
    // sample loaded, not each time a sound is played.
    for (const SampleFile& file : files) {
        // The first match wins. A second row for the same slot would never be reached, so give a
        // slot another file by editing its row, not by adding one further down. The result is a
        // view of the text in the table, not a copy.
        if (file.slot == slot) return file.name;
    }
    // The caller is not told that the slot was missing: loadSample would join folder and extension
    // around the empty name and ask for "models/sounds/.vag". So an id put in a level's list needs
    // a row in kSoundFiles, and a cry needs one in kCryFiles.
    return {};
}

// clang-format off

// The `sounds` bank, all in kSoundFolder.
inline constexpr SampleFile kSoundFiles[] = {
    {kSoundBlastShot, "spblast3"}, {kSoundSpectreShot, "specb2"}, {kSoundSpiritBlastFire, "sbfire"},
    {kSoundCharging, "charging"}, {kSoundChargedBlast, "cblast"}, {kSoundCometShield, "cshield"},
    {kSoundRicochet, "ricochet"}, {kSoundChargedBlastHit, "cbhit"}, {kSoundRespawn, "spawn2"},
    {kSoundGemCollect, "collect2"}, {kSoundPickup, "pickup4"}, {kSoundChestOpen, "chestop"},
    {kSoundWindLoop, "wndloop2"}, {kSoundTorch, "torch1"}, {kSoundCrossbow, "cbow"}, {kSoundCannonFire, "canfire2"},
    {kSoundKey, "key"}, {kSoundPortalEntry, "vortexfl"}, {kSoundFire, "fire3"}, {kSoundWallBreak, "wbreak"},
    {kSoundRockHit, "rockhit"}, {kSoundKnightStep1, "knghtft1"}, {kSoundKnightStep2, "knghtft2"},
    {kSoundThiefStep1, "thiefft3"}, {kSoundThiefStep2, "thiefft4"}, {kSoundClownStep1, "clownft1"},
    {kSoundClownStep2, "clownft2"}, {kSoundIronSkeletonStep1, "ssleg1"}, {kSoundIronSkeletonStep2, "ssleg2"},
    {kSoundSpiderDie, "ssdie"}, {kSoundSpiderStep1, "sleg1"}, {kSoundSpiderStep2, "sleg2"},
    {kSoundSpiderLaser, "slaser"}, {kSoundWingFlap, "wflap"}, {kSoundGargoyleFire, "gargfire"},
    {kSoundGargoyleHit, "garghit"}, {kSoundGargoyleDie, "gargdie"}, {kSoundWaspWings, "waspwing"},
    {kSoundCannonExplosion, "canexpl5"}, {kSoundArrowFlyBy, "arrow"}, {kSoundStoneGrind, "stone"},
    {kSoundBurst, "eswitch"}, {kSoundArrowHit, "hitarrow"}, {kSoundArmourFall, "armorfal"}, {kSoundCometRam, "dashhit"},
    {kSoundShock, "shock"}, {kSoundIronSkeletonGun, "iskelgun"}, {kSoundWaspFire, "waspfire"},
    {kSoundHeroHit, "dorhit3"}, {kSoundDragonGas, "drgas3"}, {kSoundKnightCollapse, "bargrab4"},
    {kSoundBlastHit, "spbhit1"}, {kSoundGreenBallLoop, "gbloop"}, {kSoundGreenBallHit, "gballhit"},
    {kSoundChestGems, "gemchest"}, {kSoundThiefSmoke, "thiefsmk"}, {kSoundFireballDie, "firedie"},
    {kSoundWizardLightning, "wlight1"}, {kSoundSplash, "splash"}, {kSoundWhip, "whip"}, {kSoundBowDraw, "bow2"},
    {kSoundStream, "stream"}, {kSoundArmourPickup, "armour"}, {kSoundWaterfall, "waterfal"}, {kSoundSecret, "secret"},
    {kSoundDragonHeadFire, "drheadfr"}, {kSoundDrip, "drip4"}, {kSoundBird1, "bird1"}, {kSoundBird2, "bird2"},
    {kSoundBird3, "bird3"}, {kSoundHouseBreak, "housebrk"}, {kSoundCoin, "coin"}, {kSoundJesterBell, "jestbell"},
    {kSoundHolySword, "holyswd3"}, {kSoundStoneSmash, "ssmash"}, {kSoundWizardFire, "wizfire1"},
    {kSoundCrystalShatter, "cshatter"}, {kSoundGlassShatter, "gshatter"}, {kSoundHeart, "heart"}, {kSoundFrog, "frog"},
    {kSoundOrbGemBreak, "cbbreak"}, {kSoundOrbGemShot, "cbshot"}, {kSoundGemBall, "gball"},
    {kSoundGemBuildUp, "gbuildup"}, {kSoundGemHum, "gcrystal"}, {kSoundMainGlassBreak, "mglassbk"},
    {kSoundHouseFall, "housefl"}, {kSoundWizardRegenerate, "wizregen"}, {kSoundWizardShrink, "wshrink"},
    {kSoundShieldDown, "shlddown"}, {kSoundHeroHitHard, "dorhit5"}, {kSoundDrawbridgeThud, "drawbhit"},
    {kSoundDrawbridgeRun, "drawb2"}, {kSoundDrawbridgeLower, "drawblow"}, {kSoundDrawbridgeOpen, "drawbop"},
    {kSoundDog1, "dog2"}, {kSoundDog2, "dog3"}, {kSoundHowl, "howl2"}, {kSoundWindChimes, "windch"},
    {kSoundSignCreak1, "screak1"}, {kSoundSignCreak2, "screak2"}, {kSoundDragonZap, "drzap2"},
    {kSoundBurning, "burnw1"}, {kSoundDragonFire, "drfire2"}, {kSoundDragonIce, "drice3"},
    {kSoundFireballLaunch, "fball5"}, {kSoundFireballLoop, "fbloop2"}, {kSoundFireballHit, "fbhit3"},
    {kSoundLavaLoop, "lava1"}, {kSoundRockCrack, "rockcrk"}, {kSoundLavaRise, "lava4"}, {kSoundLavaDive, "lava2"},
    {kSoundLavaSpout, "lava3"}, {kSoundConfetti, "confetti"}, {kSoundBalloon, "balloon"}, {kSoundFirework1, "fwork1"},
    {kSoundFirework2, "fwork2"}, {kSoundFirework3, "fwork3"}, {kSoundFireworkWheel, "kwheel"},
    {kSoundCannonballWhiz, "canwhiz6"}, {kSoundWoodCreak1, "wdcreak4"}, {kSoundWoodCreak2, "wdcreak6"},
    {kSoundRudder, "rudder2"}, {kSoundWoodCrack, "wdcrack3"}, {kSoundWoodCrash, "wdcrash3"},
    {kSoundCaptainStep1, "ghostft1"}, {kSoundCaptainStep2, "ghostft2"}, {kSoundCaptainSwordSwing, "swswing8"},
    {kSoundFlagFlap, "flag1"}, {kSoundShipHatch, "hatch7"}, {kSoundPirateSwordSwing, "swswing4"},
    {kSoundPistol, "pistol1"}, {kSoundKeg, "keg2"}, {kSoundKegGrab, "barrelgr"}, {kSoundKegDrop, "barreldr"},
    {kSoundKegHit, "barrelht"}, {kSoundPirateToss, "prttoss"}, {kSoundDeckGun, "deckgun"}, {kSoundJackLaser, "laser4"},
    {kSoundMachineGun, "mgun2"}, {kSoundJackSpin, "jkspin1"}, {kSoundHammer, "hammer1"}, {kSoundJackOpen, "jkopen1"},
    {kSoundJackStretch, "jkstr1"}, {kSoundJackCrank, "crank4"}, {kSoundClownFire, "clfire5"},
    {kSoundPropeller, "prop1"}, {kSoundPlaneDive, "pdive1"}, {kSoundPlaneFall, "pdive2"}, {kSoundPlaneCrash, "pcrash2"},
    {kSoundCrank, "crank"}, {kSoundFuseLoop, "fuseloop"}, {kSoundJackCrankHit, "crank3"}, {kSoundJackClose, "jkclose"},
    {kSoundLightBallHit, "lballhit"}, {kSoundTentCollapse, "tent"}, {kSoundBoxSlam, "boxslam2"},
    {kSoundLightBall, "lball2"}, {kSoundTentDoorOpen, "jkdoorop"}, {kSoundTentDoorShut, "jkdoorht"},
    {kSoundDizzy, "dizzy"}, {kSoundCloak, "cloak"}, {kSoundGeneratorHum, "crystal3"}, {kSoundDoorOpen, "doorop1"},
    {kSoundFan, "fan2"}, {kSoundGeneratorExplosion, "genexpl"}, {kSoundCatapult, "catapult"},
    {kSoundBoulderLoop, "cball"}, {kSoundMetalDoorOpen, "mdoorop"}, {kSoundTightrope, "trope"},
    {kSoundCrowd, "lv11amb"}, {kSoundApplause, "applause"}, {kSoundCheer, "cheer"}, {kSoundCrowdGroan, "ooh"},
    {kSoundTrampoline, "tramp"}, {kSoundBunsen, "bunsen"}, {kSoundDynamo, "dynamo"}, {kSoundGears, "gears"},
    {kSoundHatchOpen, "hatchop"}, {kSoundJacobsLadder, "jladder"}, {kSoundPiston, "piston"},
    {kSoundPowerDown, "pwdown"}, {kSoundSteam, "steam"}, {kSoundSlidingDoor, "slidedr"}, {kSoundTubeArrow, "tarrow"},
    {kSoundPuzzleSwitch, "puzzlesw"}, {kSoundWaspTail, "wasptail"}, {kSoundHatchOpen2, "hatchop2"},
    {kSoundAlarm, "alarm"}, {kSoundPlatformLoop, "platloop"}, {kSoundPlatformStop, "platstop"},
    {kSoundRobotBeam, "robobeam"}, {kSoundRobotGun, "robogun"}, {kSoundHydraulics, "hydralic"},
    {kSoundMissile, "missile"}, {kSoundTrackingLaser, "tlaser"}, {kSoundFlapOpen, "flapop"},
    {kSoundTankLoop, "tankloop"}, {kSoundMissileLoop, "misloop"}, {kSoundClockTick, "ctick"},
    {kSoundClockStrike, "cring"}, {kSoundClockChime, "cchime"}, {kSoundHouseWind, "ewind"}, {kSoundShutter, "shutter"},
    {kSoundPorch, "porch"}, {kSoundRain, "rain4"}, {kSoundThunder1, "thun1"}, {kSoundBatLoop, "batloop2"},
    {kSoundGhostWave, "ghstwave"}, {kSoundFreeze, "freeze3"}, {kSoundJesterWand, "jestwand"},
    {kSoundOrbLoop, "orbloop2"}, {kSoundFerrisWheel, "fwheel2"}, {kSoundPlaneRide, "pride2"},
    {kSoundTunnelLoop, "tunnellp"}, {kSoundGuardianWing1, "gwing1"}, {kSoundGuardianWing2, "gwing2"},
    {kSoundLaserShot, "lasersht"}, {kSoundPincer, "pincer1"}, {kSoundCageSwing, "cageswg"},
    {kSoundBlueBallLoop, "bluelp1"}, {kSoundBlueBallShot, "bluesht2"}, {kSoundPitLoop, "pitloop5"},
    {kSoundIceBreak, "icebrk1"}, {kSoundPillarBreak, "pillarb1"}, {kSoundMenuScroll, "ringpass"},
    {kSoundMenuCancel, "bluesht1"}, {kSoundMenuSelect, "spblast3"}, {kSoundMastWhoosh, "whoosh6"},
    {kSoundShieldKey, "key5"}, {kSoundWaspLoop, "wasploop"}, {kSoundMagicBeam, "glaser"}, {kSoundOwl1, "owl1"},
    {kSoundOwl2, "owl3"}, {kSoundRat, "rat1"}, {kSoundRingPass, "ringpass"}, {kSoundStoneDoorStop, "sdoorst"},
    {kSoundTargetPing, "ping1"}, {kSoundReward, "special1"}, {kSoundSparkle, "special2"},
    {kSoundHealthPickup, "pickup2"}, {kSoundLeaves, "leaves"}, {kSoundDuck, "duck1"}, {kSoundBottleBreak, "cbbreak"},
    {kSoundVortex, "vortex"}, {kSoundCannonTurn, "canrot"}, {kSoundHookSwing1, "hookswg6"},
    {kSoundHookSwing2, "hookswg7"}, {kSoundHookSwing3, "hookswg8"}, {kSoundElectricChain, "echain1"},
    {kSoundChainShock, "shock8"}, {kSoundWindGust, "windgst2"}, {kSoundWhoosh, "whoosh1"},
    {kSoundReflectorLoop, "refloop1"}, {kSoundThunder2, "thunder2"}, {kSoundThunder3, "thunder3"},
    {kSoundBlockCollect, "collect2"}, {kSoundHookRattle1, "hookw1"}, {kSoundHookRattle2, "hookw2"},
    {kSoundHookRattle3, "hookw3"}, {kSoundPirateStep, "skelwlk2"}, {kSoundFlameThrower, "flameth"},
    {kSoundExtraLife, "1up"}, {kSoundCheatOpened, "cheat1"}, {kSoundCheatAccepted, "cheat2"},
    {kSoundRobotRightArm, "grarm"}, {kSoundRobotLeftArm, "glarm"}, {kSoundRobotRightLeg, "grleg"},
    {kSoundRobotLeftLeg, "glleg"}, {kSoundRobotHead, "ghead"}, {kSoundDragonDoorOpen, "opddoor"},
    {kSoundDragonDoorUnlock, "unddoor"}, {kSoundKeyShieldDown, "shldown3"}, {kSoundKeyExplosion, "keyexpl"},
    {kSoundShipWind, "7wind"}, {kSoundDomeExplosion, "domeexpl"}, {kSoundDomeBreak, "domebrk"},
    {kSoundVorlakLightning, "vrlfing"}, {kSoundMagicWand, "mwand2"}, {kSoundPillarBlowUp, "canhit5"},
    {kSoundTornado, "tornado"}, {kSoundVillainRumble, "veffect1"}, {kSoundVillainArrival, "veffect2"},
};

// The slots of the `voices` bank that need no translation, also in kSoundFolder.
inline constexpr SampleFile kCryFiles[] = {
    {kVoiceCannonHit, "canhit1"}, {kVoiceSpectreFly, "specfly3"}, {kVoiceSpectreDie, "specdie1"},
    {kVoicePirateDie, "prtdie3"}, {kVoicePirateHurt, "prthurt2"}, {kVoiceSkeletonDie, "skeldie3"},
    {kVoiceBowmanDie, "bmandie2"}, {kVoiceWizardDie, "wizdie2"}, {kVoiceDragonRoar1, "droar1"},
    {kVoiceDragonRoar2, "droar2"}, {kVoiceDragonRoar3, "droar3"}, {kVoiceDragonRoar4, "droar4"},
    {kVoiceJackLaugh, "jklaugh"}, {kVoiceThiefLaugh, "rougelgh"}, {kVoiceJackDie, "jkdie"}, {kVoiceDragonCry, "dcry"},
    {kVoiceDragonDie, "dragdie"}, {kVoiceDragonHurt, "draghurt"}, {kVoiceMenuScroll, "ringpass"},
    {kVoiceMenuCancel, "bluesht1"}, {kVoiceMenuSelect, "spblast3"}, {kVoiceVolumeTest, "wndloop2"},
};

// Loaded first on every level but the title.
inline constexpr SoundId kCommonSounds[] = {
    kSoundBlastShot, kSoundWindLoop, kSoundCharging, kSoundChargedBlast, kSoundPortalEntry, kSoundChargedBlastHit,
    kSoundCometShield, kSoundThunder1, kSoundExtraLife, kSoundMenuScroll, kSoundMenuCancel, kSoundMenuSelect,
    kSoundVortex, kSoundHeroHit,
};

// Read by loadTitleBanks in place of kCommonSounds. Neither kCommonSounds nor a level's list holds
// these two, so they are loaded for the title alone.
inline constexpr SoundId kTitleSounds[] = {kSoundCheatOpened, kSoundCheatAccepted};
// The title has its menu sounds in `voices`, while the levels have theirs in `sounds`, from the
// same files: kVoiceMenuScroll and kSoundMenuScroll are both "ringpass". kVoiceVolumeTest shares
// "wndloop2" with kSoundWindLoop in the same way. Code for the title must use the voice ids and
// code for a level the sound ids, as these lists do not load the other set there.
inline constexpr VoiceId kTitleVoices[] = {kVoiceVolumeTest, kVoiceMenuScroll, kVoiceMenuCancel, kVoiceMenuSelect};

// The level lists add to kCommonSounds and repeat none of its slots. A slot named twice would be
// read twice, and the second address would replace the first in its SoundSample. The order of the
// ids only sets the order of the reads, since each sample goes to the slot of its id. An object
// moved to another level needs its sounds added to that level's list.
inline constexpr SoundId kLevel1Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundTorch, kSoundCrossbow, kSoundFire, kSoundRockHit, kSoundKnightStep1, kSoundKnightStep2,
    kSoundWingFlap, kSoundGargoyleFire, kSoundGargoyleHit, kSoundGargoyleDie, kSoundArrowFlyBy, kSoundStoneGrind,
    kSoundArrowHit, kSoundArmourFall, kSoundCometRam, kSoundShock, kSoundKnightCollapse, kSoundBlastHit,
    kSoundChestGems, kSoundWhip, kSoundBowDraw, kSoundStream, kSoundArmourPickup, kSoundWaterfall, kSoundSecret,
    kSoundDragonHeadFire, kSoundGhostWave, kSoundFreeze, kSoundRat, kSoundStoneDoorStop, kSoundReward, kSoundSparkle,
    kSoundHealthPickup, kSoundFlameThrower, kSoundDragonDoorOpen, kSoundDragonDoorUnlock,
};
// The bowman's cry is listed for this level alone, although kSoundBowDraw and kSoundArrowHit are
// loaded on level 4 as well.
inline constexpr VoiceId kLevel1Cries[] = {kVoiceBowmanDie};

// kSoundSpiritBlastFire and kSoundGhostWave stand in all sixteen lists, yet not in kCommonSounds.
// A level with an empty row therefore goes without them, and a new level has to name them itself.
inline constexpr SoundId kLevel2Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundTorch, kSoundCrossbow, kSoundFire, kSoundWallBreak, kSoundRockHit, kSoundThiefStep1,
    kSoundThiefStep2, kSoundWingFlap, kSoundGargoyleFire, kSoundGargoyleHit, kSoundGargoyleDie, kSoundArrowFlyBy,
    kSoundArrowHit, kSoundCometRam, kSoundDragonGas, kSoundKnightCollapse, kSoundBlastHit, kSoundChestGems,
    kSoundThiefSmoke, kSoundWizardLightning, kSoundWhip, kSoundDrip, kSoundBird1, kSoundBird2, kSoundBird3,
    kSoundHouseBreak, kSoundCoin, kSoundJesterBell, kSoundHolySword, kSoundStoneSmash, kSoundHouseFall, kSoundBatLoop,
    kSoundGhostWave, kSoundFreeze, kSoundJesterWand, kSoundReward, kSoundSparkle, kSoundHealthPickup,
};
// Goes with the thief's two steps and kSoundThiefSmoke. Levels 2 and 4 load all four, and no other
// level loads any of them.
inline constexpr VoiceId kLevel2Cries[] = {kVoiceThiefLaugh};

// kSoundOrbGemBreak reads "cbbreak", the file that level 6 loads under kSoundBottleBreak. Only the
// slot listed for the level is filled, so the two ids cannot stand in for each other although they
// sound the same.
inline constexpr SoundId kLevel3Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundWallBreak, kSoundRockHit, kSoundWingFlap, kSoundGargoyleFire, kSoundGargoyleHit,
    kSoundGargoyleDie, kSoundArrowFlyBy, kSoundCometRam, kSoundBlastHit, kSoundGreenBallLoop, kSoundGreenBallHit,
    kSoundChestGems, kSoundFireballDie, kSoundWizardLightning, kSoundSplash, kSoundWhip, kSoundWizardFire,
    kSoundCrystalShatter, kSoundGlassShatter, kSoundHeart, kSoundFrog, kSoundOrbGemBreak, kSoundOrbGemShot,
    kSoundGemBall, kSoundGemBuildUp, kSoundGemHum, kSoundMainGlassBreak, kSoundWizardRegenerate, kSoundWizardShrink,
    kSoundShieldDown, kSoundHeroHitHard, kSoundGhostWave, kSoundFreeze, kSoundOrbLoop, kSoundReward, kSoundSparkle,
    kSoundHealthPickup, kSoundLeaves,
};
// Only the death is a cry. The wizard's fire, lightning, regeneration and shrinking are effects,
// and so belong in the list above.
inline constexpr VoiceId kLevel3Cries[] = {kVoiceWizardDie};

// The wing flap and the gargoyle's fire, hit and death come as a set of four, on levels 1 to 4 and
// on level 10. The knight's two steps come with kSoundArmourFall and kSoundKnightCollapse here and
// on level 1, while level 2 has the collapse alone.
inline constexpr SoundId kLevel4Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundCrossbow, kSoundKey, kSoundRockHit, kSoundKnightStep1, kSoundKnightStep2, kSoundThiefStep1,
    kSoundThiefStep2, kSoundWingFlap, kSoundGargoyleFire, kSoundGargoyleHit, kSoundGargoyleDie, kSoundArrowFlyBy,
    kSoundArrowHit, kSoundArmourFall, kSoundCometRam, kSoundKnightCollapse, kSoundBlastHit, kSoundChestGems,
    kSoundThiefSmoke, kSoundWhip, kSoundBowDraw, kSoundDrawbridgeThud, kSoundDrawbridgeRun, kSoundDrawbridgeLower,
    kSoundDrawbridgeOpen, kSoundDog1, kSoundDog2, kSoundHowl, kSoundWindChimes, kSoundSignCreak1, kSoundSignCreak2,
    kSoundBatLoop, kSoundGhostWave, kSoundFreeze, kSoundOwl1, kSoundOwl2, kSoundRat, kSoundReward, kSoundSparkle,
    kSoundHealthPickup,
};
// The same single cry as on level 2, in an array of its own, so either level can change its cries
// without touching the other.
inline constexpr VoiceId kLevel4Cries[] = {kVoiceThiefLaugh};

// Has none of kSoundGemCollect, kSoundChestOpen, kSoundChestGems, kSoundReward and kSoundSparkle.
// These five are loaded together or not at all: levels 1 to 4, 6 and 11 to 13 have them, the
// others do not. A chest placed on this level would need them added.
inline constexpr SoundId kLevel5Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundPickup, kSoundArrowFlyBy,
    kSoundCometRam, kSoundDragonGas, kSoundBlastHit, kSoundGreenBallLoop, kSoundWhip, kSoundDragonHeadFire,
    kSoundDragonZap, kSoundBurning, kSoundDragonFire, kSoundDragonIce, kSoundFireballLaunch, kSoundFireballLoop,
    kSoundFireballHit, kSoundLavaLoop, kSoundRockCrack, kSoundLavaRise, kSoundLavaDive, kSoundLavaSpout,
    kSoundGhostWave, kSoundFreeze, kSoundHealthPickup, kSoundThunder3, kSoundFlameThrower,
};
// The dragon's voice is spread over seven slots, and level 5 is the only one to load them. With
// the 14 common sounds and the 29 above, loadSound reads 50 samples for this level.
inline constexpr VoiceId kLevel5Cries[] = {
    kVoiceDragonRoar1, kVoiceDragonRoar2, kVoiceDragonRoar3, kVoiceDragonRoar4, kVoiceDragonCry, kVoiceDragonDie,
    kVoiceDragonHurt,
};

// kSoundGemCollect and kSoundBlockCollect are both listed and both read "collect2", so this level
// holds that sample twice, once in each slot. Dropping either id would leave its slot unfilled,
// even with the other one loaded.
inline constexpr SoundId kLevel6Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundCannonFire, kSoundClownStep1, kSoundClownStep2, kSoundArrowFlyBy, kSoundBurst,
    kSoundCometRam, kSoundBlastHit, kSoundChestGems, kSoundWhip, kSoundFireballLoop, kSoundConfetti, kSoundBalloon,
    kSoundFirework1, kSoundFirework2, kSoundFirework3, kSoundFireworkWheel, kSoundWoodCrack, kSoundMachineGun,
    kSoundClownFire, kSoundPropeller, kSoundPlaneDive, kSoundPlaneFall, kSoundPlaneCrash, kSoundTentCollapse,
    kSoundGhostWave, kSoundFreeze, kSoundFerrisWheel, kSoundPlaneRide, kSoundTunnelLoop, kSoundTargetPing, kSoundReward,
    kSoundSparkle, kSoundHealthPickup, kSoundDuck, kSoundBottleBreak, kSoundCannonTurn, kSoundBlockCollect,
};

// The hook has three swings and three rattles, each in a slot of its own. Code that picks one of
// the three by number relies on all of them being listed, so add or remove them as a group.
inline constexpr SoundId kLevel7Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundPickup, kSoundCannonFire,
    kSoundCannonExplosion, kSoundArrowFlyBy, kSoundBurst, kSoundCometRam, kSoundBlastHit, kSoundWhip, kSoundOrbGemShot,
    kSoundCannonballWhiz, kSoundWoodCreak1, kSoundWoodCreak2, kSoundRudder, kSoundWoodCrack, kSoundWoodCrash,
    kSoundCaptainStep1, kSoundCaptainStep2, kSoundCaptainSwordSwing, kSoundFlagFlap, kSoundShipHatch,
    kSoundPirateSwordSwing, kSoundPistol, kSoundKeg, kSoundKegGrab, kSoundKegDrop, kSoundKegHit, kSoundPirateToss,
    kSoundDeckGun, kSoundGhostWave, kSoundFreeze, kSoundOrbLoop, kSoundMastWhoosh, kSoundHealthPickup, kSoundHookSwing1,
    kSoundHookSwing2, kSoundHookSwing3, kSoundHookRattle1, kSoundHookRattle2, kSoundHookRattle3, kSoundPirateStep,
    kSoundShipWind,
};
// Cries are shared between levels by naming the same id again: the two spectre cries are also on
// levels 9 and 10, kVoiceCannonHit on 10 and 14, and kVoiceSkeletonDie on 12. The two pirate cries
// are loaded here only.
inline constexpr VoiceId kLevel7Cries[] = {
    kVoiceCannonHit, kVoiceSpectreFly, kVoiceSpectreDie, kVoicePirateDie, kVoicePirateHurt, kVoiceSkeletonDie,
};

// The clown's steps and fire, the machine gun, the four plane sounds and the tent's collapse are
// on level 6 too. Three cranks must be kept apart: kSoundCrank is "crank", kSoundJackCrankHit is
// "crank3" and kSoundJackCrank is "crank4".
inline constexpr SoundId kLevel8Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundPickup, kSoundCannonFire,
    kSoundClownStep1, kSoundClownStep2, kSoundBurst, kSoundCometRam, kSoundBlastHit, kSoundWhip, kSoundFireballLoop,
    kSoundJackLaser, kSoundMachineGun, kSoundJackSpin, kSoundHammer, kSoundJackOpen, kSoundJackStretch, kSoundJackCrank,
    kSoundClownFire, kSoundPropeller, kSoundPlaneDive, kSoundPlaneFall, kSoundPlaneCrash, kSoundCrank, kSoundFuseLoop,
    kSoundJackCrankHit, kSoundJackClose, kSoundLightBallHit, kSoundTentCollapse, kSoundBoxSlam, kSoundLightBall,
    kSoundTentDoorOpen, kSoundTentDoorShut, kSoundDizzy, kSoundGhostWave, kSoundFreeze, kSoundHealthPickup,
};
// Jack's laugh and death are found in `voices`, his laser, spin and stretch in `sounds`. Code that
// plays them has to use the bank that matches the id.
inline constexpr VoiceId kLevel8Cries[] = {kVoiceJackLaugh, kVoiceJackDie};

// With the 14 common sounds, these 29 and the two cries below, loadSound reads 45 samples for this
// level.
inline constexpr SoundId kLevel9Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundPickup, kSoundTorch, kSoundWallBreak,
    kSoundStoneGrind, kSoundBurst, kSoundCometRam, kSoundShock, kSoundBlastHit, kSoundWhip, kSoundCloak,
    kSoundGeneratorHum, kSoundDoorOpen, kSoundFan, kSoundGeneratorExplosion, kSoundGhostWave, kSoundFreeze,
    kSoundOrbLoop, kSoundGuardianWing1, kSoundGuardianWing2, kSoundMagicBeam, kSoundRat, kSoundHealthPickup,
    kSoundElectricChain, kSoundChainShock, kSoundWindGust,
};
// Here the spectre has its flight and death cries, while its shot is an effect in the list above.
// Levels 1 to 8 and 10 to 14 load that shot as well, whether or not they list the cries.
inline constexpr VoiceId kLevel9Cries[] = {kVoiceSpectreFly, kVoiceSpectreDie};

// kSoundWhoosh, "whoosh1", is not the whoosh of level 7, which is kSoundMastWhoosh and reads
// "whoosh6". The boulder's loop is shared with level 15, but the catapult is loaded here only.
inline constexpr SoundId kLevel10Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundPickup, kSoundTorch, kSoundRockHit,
    kSoundWingFlap, kSoundGargoyleFire, kSoundGargoyleHit, kSoundGargoyleDie, kSoundCannonExplosion, kSoundArrowFlyBy,
    kSoundBurst, kSoundCometRam, kSoundBlastHit, kSoundWhip, kSoundCatapult, kSoundBoulderLoop, kSoundMetalDoorOpen,
    kSoundGhostWave, kSoundFreeze, kSoundOrbLoop, kSoundHealthPickup, kSoundWhoosh,
};
// kVoiceCannonHit is a cry, though kSoundCannonExplosion in the list above is an effect. Levels 7,
// 10 and 14 load both; level 13 has the explosion without the cry.
inline constexpr VoiceId kLevel10Cries[] = {kVoiceCannonHit, kVoiceSpectreFly, kVoiceSpectreDie};

// kSoundRingPass reads "ringpass", as the common kSoundMenuScroll does, so the level holds that
// file in two slots. With no cries to load, this level's row in kLevelSamples has an empty second
// span.
inline constexpr SoundId kLevel11Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundClownStep1, kSoundClownStep2, kSoundCometRam, kSoundBlastHit, kSoundChestGems, kSoundSplash,
    kSoundWhip, kSoundTightrope, kSoundCrowd, kSoundApplause, kSoundCheer, kSoundCrowdGroan, kSoundTrampoline,
    kSoundGhostWave, kSoundFreeze, kSoundRingPass, kSoundReward, kSoundSparkle, kSoundHealthPickup,
};

// Some ids here differ by little but are separate samples: kSoundHatchOpen is "hatchop" and
// kSoundHatchOpen2 "hatchop2", while kSoundWaspWings is "waspwing" and kSoundWaspLoop "wasploop".
inline constexpr SoundId kLevel12Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundIronSkeletonStep1, kSoundIronSkeletonStep2, kSoundWaspWings, kSoundBurst, kSoundCometRam,
    kSoundShock, kSoundIronSkeletonGun, kSoundWaspFire, kSoundBlastHit, kSoundChestGems, kSoundWhip, kSoundBunsen,
    kSoundDynamo, kSoundGears, kSoundHatchOpen, kSoundJacobsLadder, kSoundPiston, kSoundPowerDown, kSoundSteam,
    kSoundSlidingDoor, kSoundTubeArrow, kSoundPuzzleSwitch, kSoundWaspTail, kSoundHatchOpen2, kSoundGhostWave,
    kSoundFreeze, kSoundWaspLoop, kSoundReward, kSoundSparkle, kSoundHealthPickup,
};
// The iron skeleton's steps and gun are effects in the list above; this cry is the one that level
// 7 loads too.
inline constexpr VoiceId kLevel12Cries[] = {kVoiceSkeletonDie};

// Two shields with two samples: kSoundShieldDown is "shlddown", shared with level 3, and
// kSoundKeyShieldDown is "shldown3", loaded only here. The robot has one slot for each arm, each
// leg and the head, so the five belong together.
inline constexpr SoundId kLevel13Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundGemCollect, kSoundPickup,
    kSoundChestOpen, kSoundCannonExplosion, kSoundBurst, kSoundCometRam, kSoundBlastHit, kSoundChestGems, kSoundSplash,
    kSoundWhip, kSoundShieldDown, kSoundSteam, kSoundHydraulics, kSoundGhostWave, kSoundFreeze, kSoundLaserShot,
    kSoundShieldKey, kSoundReward, kSoundSparkle, kSoundHealthPickup, kSoundReflectorLoop, kSoundRobotRightArm,
    kSoundRobotLeftArm, kSoundRobotRightLeg, kSoundRobotLeftLeg, kSoundRobotHead, kSoundKeyShieldDown,
    kSoundKeyExplosion,
};

// A moving thing may need more than one slot: the platform has a loop and a stop, and the missile
// has kSoundMissile beside kSoundMissileLoop. If only one of a pair is listed, the other slot
// stays unfilled.
inline constexpr SoundId kLevel14Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundRespawn, kSoundPickup, kSoundCannonFire,
    kSoundSpiderDie, kSoundSpiderStep1, kSoundSpiderStep2, kSoundSpiderLaser, kSoundCannonExplosion, kSoundBurst,
    kSoundCometRam, kSoundShock, kSoundBlastHit, kSoundWhip, kSoundAlarm, kSoundPlatformLoop, kSoundPlatformStop,
    kSoundRobotBeam, kSoundRobotGun, kSoundHydraulics, kSoundMissile, kSoundTrackingLaser, kSoundFlapOpen,
    kSoundTankLoop, kSoundMissileLoop, kSoundGhostWave, kSoundFreeze, kSoundPincer, kSoundHealthPickup,
};
// The only cry here; the spider's death is an effect, kSoundSpiderDie, and sits in the other bank.
inline constexpr VoiceId kLevel14Cries[] = {kVoiceCannonHit};

// Leaves out kSoundSpectreShot, kSoundRicochet and kSoundFreeze, which levels 1 to 14 all load. An
// object brought here from one of those levels may need them added. kSoundBlueBallShot reads
// "bluesht2", not the "bluesht1" of the menu's cancel sound.
inline constexpr SoundId kLevel15Sounds[] = {
    kSoundSpiritBlastFire, kSoundRespawn, kSoundPickup, kSoundCannonFire, kSoundBurst, kSoundCometRam, kSoundShock,
    kSoundBlastHit, kSoundGreenBallLoop, kSoundGreenBallHit, kSoundWhip, kSoundDragonZap, kSoundBoulderLoop,
    kSoundGhostWave, kSoundCageSwing, kSoundBlueBallLoop, kSoundBlueBallShot, kSoundPitLoop, kSoundIceBreak,
    kSoundPillarBreak, kSoundMagicBeam, kSoundHealthPickup, kSoundThunder2, kSoundDomeExplosion, kSoundDomeBreak,
    kSoundVorlakLightning, kSoundMagicWand, kSoundPillarBlowUp, kSoundTornado,
};

// Has no kSoundRespawn, kSoundPickup, kSoundCometRam, kSoundBlastHit, kSoundWhip or
// kSoundHealthPickup, which the fifteen lists before it all name. With kSoundThunder1 from the
// common sounds, this is the one level that holds all three thunders.
inline constexpr SoundId kLevel16Sounds[] = {
    kSoundSpectreShot, kSoundSpiritBlastFire, kSoundRicochet, kSoundSplash, kSoundDoorOpen, kSoundClockTick,
    kSoundClockStrike, kSoundClockChime, kSoundHouseWind, kSoundShutter, kSoundPorch, kSoundRain, kSoundGhostWave,
    kSoundLeaves, kSoundThunder2, kSoundThunder3, kSoundMagicWand, kSoundVillainRumble, kSoundVillainArrival,
};

// One level's own samples, kept apart by bank because loadSound sends `sounds` through loadEffect
// and `cries` through loadCry. levelRow returns a row by value, which copies two spans and no ids.
// A row made with {} has two empty spans, so a level that gets one loads only the common sounds.
struct LevelSamples {
    // A view of one of the arrays above, which may differ in length from level to level. Those
    // arrays last as long as the program does, so a copied row stays valid.
    std::span<const SoundId> sounds;
    // Empty on levels 6, 11, 13, 15 and 16, whose rows give {} here; the loop in loadSound then
    // does nothing. Voices that are translated do not belong here: loadSpeech reads them from
    // kLevelSpeech, with the folder of the chosen language.
    std::span<const VoiceId> cries;
};

// By level number. Later levels load nothing of their own.
inline constexpr LevelSamples kLevelSamples[] = {
    {}, {kLevel1Sounds, kLevel1Cries}, {kLevel2Sounds, kLevel2Cries}, {kLevel3Sounds, kLevel3Cries},
    {kLevel4Sounds, kLevel4Cries}, {kLevel5Sounds, kLevel5Cries}, {kLevel6Sounds, {}}, {kLevel7Sounds, kLevel7Cries},
    {kLevel8Sounds, kLevel8Cries}, {kLevel9Sounds, kLevel9Cries}, {kLevel10Sounds, kLevel10Cries}, {kLevel11Sounds, {}},
    {kLevel12Sounds, kLevel12Cries}, {kLevel13Sounds, {}}, {kLevel14Sounds, kLevel14Cries}, {kLevel15Sounds, {}},
    {kLevel16Sounds, {}},
};

// clang-format on
