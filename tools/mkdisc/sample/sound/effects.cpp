/*
 * Builds the game's effects, cries and babbled speech out of tones, noise, bells and voices,
 * without any recorded material. Small families of helpers set the character of a sound, and the
 * two switches pick a family and its numbers for a slot. The recipes for the sound banks call
 * these and write the results, taking an empty Sound to mean that there is none. Calls in a chain
 * work on what has been built so far, so a factor after one part changes that part alone, while
 * one after a bracketed sum changes the whole mix. Nothing is kept between calls.
 */
#include "mkdisc/sample/sound/effects.h"

#include "mkdisc/kit/maths.h"

using namespace kit;

namespace {

constexpr float kLoop = 1.2f;  // see Sound::looped

// Families of one-shot sounds
Sound zap(float from, float to, float seconds, Wave wave = Wave::Soft) {
    return tone(wave, from, to, seconds).struck();
}
Sound thud(float pitch, float seconds) {
    return zap(pitch * 1.6f, pitch * 0.7f, seconds) + rush(pitch * 6, pitch * 2, seconds / 2).struck().times(0.7f);
}
// The reverse of a thud: here the noise fills the whole length and the tone stops at 0.6 of it.
// boom(110, 0.7) has noise falling from 770 to 110 and a sine from 165 to 55 that is over after
// 0.42 seconds.
Sound boom(float pitch, float seconds) {
    return rush(pitch * 7, pitch, seconds).struck() +
           zap(pitch * 1.5f, pitch * 0.5f, seconds * 0.6f, Wave::Sine).times(0.8f);
}
// The pitch is that of the falling pieces, and the blast beneath lies nine times lower. Values are
// therefore not comparable with those of boom: rubble(620, 1.2) contains a boom of about 69 that
// lasts 0.72 seconds.
Sound rubble(float pitch, float seconds) {
    return boom(pitch / 9, seconds * 0.6f) + crackle(pitch, 70, seconds).struck();
}
// The second bell stands at 1.47 times the first, which is no simple ratio, so the two do not
// blend into one clear note and sound like metal. The 0.04 seconds of noise are the moment of
// contact and keep that length however long the bells ring.
Sound clank(float pitch, float seconds) {
    return bell(pitch, seconds) + bell(pitch * 1.47f, seconds * 0.7f).times(0.7f) + rush(2500, 1500, 0.04f).struck();
}
Sound whoosh(float from, float to, float seconds) { return rush(from, to, seconds, 2).swelling(); }
// Throbbing 38 times a second at nearly full depth chops the reed tone into separate grains, as
// when wood sticks and slips. Swelling comes after it, so the grains grow and fade together as one
// movement.
Sound creak(float from, float to, float seconds) {
    return tone(Wave::Reed, from, to, seconds, 0.06f, 13).throbbing(38, 0.9f).swelling();
}
Sound sizzle(float pitch, float seconds) {
    return (tone(Wave::Reed, pitch, pitch * 0.7f, seconds, 0.3f, 47).times(0.5f) + crackle(2600, 220, seconds))
        .swelling(0.08f);
}
// Both ends of the upper tone are scaled by 1.5, so it stays a fifth above the lower one during
// the whole glide: magic(400, 1100, 0.5) also runs from 600 to 1650 at half strength. The two
// differ in their last number, 14 against 11, which keeps their wavering from falling into step.
Sound magic(float from, float to, float seconds) {
    return (tone(Wave::Sine, from, to, seconds, 0.04f, 14) +
            tone(Wave::Sine, from * 1.5f, to * 1.5f, seconds, 0.04f, 11).times(0.5f))
        .swelling(0.3f);
}
Sound servo(float from, float to, float seconds) {
    return tone(Wave::Hollow, from, to, seconds, 0.03f, 40).swelling(0.3f).times(0.5f) +
           clank(from * 2, 0.25f).after(seconds * 0.85f);
}
// The chirps are 0.08 seconds long and start 0.12 apart, so the length follows from the count:
// three of them end at 0.32 seconds. A loop made from this needs a period of at least that.
Sound tweet(float from, float to, int count) {
    return tone(Wave::Sine, from, to, 0.08f).swelling().repeated(count, 0.12f, 0.85f);
}
// The vowel is a place on the scale that babble uses, from 0 for "u" over 0.4 for "a" to 1 for
// "y". Values in between lie between two vowels.
Sound cry(float from, float to, float seconds, float vowel, float rasp = 0.1f) {
    return voice(from, to, seconds, vowel, rasp).swelling(0.15f);
}
Sound thunder(float pitch, float seconds) {
    return rush(pitch * 3, pitch, seconds).throbbing(5, 0.5f).swelling(0.12f) +
           crackle(pitch * 9, 90, seconds / 3).struck().times(0.5f);
}

// Nine splinters ring out after the first burst, each later and quieter than the one before, from
// 0.5 down to 0.18. The last starts at 0.56 of the length and lasts a third of it, so all have
// ended by about 0.9. The pitch also seeds their scatter, so shatters of different pitch do not
// share one pattern.
Sound shatter(float pitch, float seconds) {
    Sound sound = rush(3600, 2400, seconds / 3).struck();
    for (int i = 0; i < 9; ++i)
        sound.add(bell(pitch * (1 + chance(i, int(pitch))), seconds / 3), seconds * 0.07f * float(i),
                  0.5f - 0.04f * float(i));
    return sound;
}

// The five voices start at 0.7 to 1.38 times the given pitch and end at 0.7 to 1.46 times, so they
// spread a little as they move. crowd(300, 390, ...) has its lowest voice going from 210 to 273
// and its highest from 414 to about 569. Swelling is applied to the sum, so voices and murmur rise
// as one body.
Sound crowd(float from, float to, float seconds, float vowel) {
    Sound sound = rush(900, 700, seconds);
    for (int i = 0; i < 5; ++i)
        sound.add(voice(from * (0.7f + 0.17f * float(i)), to * (0.7f + 0.19f * float(i)), seconds, vowel, 0.3f), 0,
                  0.3f);
    return sound.swelling(0.25f);
}

// Families of loops
Sound hum(float pitch, float throb, Wave wave = Wave::Soft) {
    return (tone(wave, pitch, pitch, kLoop) + tone(Wave::Sine, pitch * 2 + 1, pitch * 2 + 1, kLoop).times(0.4f))
        .throbbing(throb, 0.5f)
        .looped();
}
// Noise that repeats is easily noticed, so this takes twice kLoop, and the same gusts come round
// half as often.
Sound wind(float pitch, float sharpness) {
    return rush(pitch, pitch, 2 * kLoop, sharpness).throbbing(0.5f, 0.3f).looped();
}
// Hiss and crackle are tied together, with the crackle five times higher. The second number
// decides the kind of fire: a torch has 14, a burning fuse 240.
Sound burning(float pitch, float crackles) {
    return (rush(pitch, pitch, kLoop).times(0.5f) + crackle(pitch * 5, crackles, kLoop)).looped();
}
// The throb covers tone and noise together, so both drop away between beats and the result chugs.
// With a depth applied to one of them alone, the other would fill the gaps.
Sound engine(float pitch, float beats) {
    return (tone(Wave::Reed, pitch, pitch, kLoop) + rush(pitch * 6, pitch * 6, kLoop)).throbbing(beats, 0.85f).looped();
}
Sound arcing(float pitch) {
    return (tone(Wave::Reed, pitch, pitch, kLoop, 0.1f, 31).times(0.4f) + crackle(2800, 130, kLoop)).looped();
}

// The sound over and over, `period` apart.
Sound every(float period, Sound sound) {
    // The length is cut or filled with silence to exactly one period, which sets the rhythm when
    // the sound repeats. A 0.1 second shot with a period of 0.11 leaves 0.01 of silence, while a
    // sound longer than its period loses its end. Setting the flag directly, without looped(),
    // leaves that length alone.
    sound.samples.resize(size_t(period * kSoundRate));
    sound.loops = true;
    return sound;
}

}  // namespace

// Without a default, so that the compiler finds a slot that has been left out.
// clang-format off
Sound effectOf(SoundId id) {
    // Helpers take pitch first and seconds after it, except every, which takes its period first. A
    // slot meant to sound on and on must end in looped() or every, because the loop flag is what
    // makes put write a loop start.
    switch (id) {
    // The hero
    case kSoundBlastShot: case kSoundMenuSelect: return zap(520, 1240, 0.2f) + bell(1568, 0.25f).times(0.3f).after(0.05f);
    case kSoundSpiritBlastFire: return zap(900, 380, 0.22f) + whoosh(2200, 900, 0.2f).times(0.4f);
    // Charging and charged are the same hum, but the charged one is about a fourth lower, throbs
    // faster and has a harsher wave, so the change can be heard without looking.
    case kSoundCharging: return hum(262, 9);
    case kSoundChargedBlast: return hum(196, 14, Wave::Hollow);
    case kSoundChargedBlastHit: return boom(110, 0.7f) + magic(900, 300, 0.5f).times(0.3f);
    case kSoundBlastHit: return thud(260, 0.2f) + crackle(2600, 120, 0.22f).struck().times(0.5f);
    case kSoundCometShield: return tone(Wave::Soft, 240, 420, 1.6f, 0.12f, 7).swelling(0.3f);
    case kSoundCometRam: return thud(110, 0.35f) + shatter(900, 0.3f).times(0.3f);
    case kSoundGhostWave: return hum(330, 6);
    case kSoundRicochet: return zap(1900, 700, 0.25f, Wave::Sine);
    case kSoundHeroHit: return thud(150, 0.15f) + cry(520, 380, 0.22f, 0.2f, 0);
    // Harder than the plain hit in each part: a lower and longer thud, and a cry that falls by 260
    // instead of 140 with a more open vowel.
    case kSoundHeroHitHard: return thud(100, 0.25f) + cry(560, 300, 0.4f, 0.45f, 0);
    case kSoundWindLoop: return wind(520, 1.6f);
    case kSoundFreeze: return shatter(1700, 0.5f) + magic(1400, 2200, 0.5f).times(0.3f);
    case kSoundWhip: return whoosh(700, 3000, 0.2f);

    // Rewards, menus and portals
    case kSoundGemCollect: case kSoundBlockCollect: return chime({79, 84}, 0.06f, 0.4f);
    case kSoundPickup: return chime({72, 76, 79, 84}, 0.06f, 0.5f);
    case kSoundHealthPickup: return chime({81}, 0, 0.35f);
    case kSoundRespawn: return magic(400, 1100, 0.5f);
    case kSoundCoin: return chime({88, 93}, 0.07f, 0.45f);
    case kSoundKey: return chime({86, 83, 91}, 0.08f, 0.5f);
    case kSoundShieldKey: return chime({74, 81, 86}, 0.09f, 0.6f);
    case kSoundArmourPickup: return clank(520, 0.3f).times(0.3f) + chime({72, 79}, 0.12f, 0.6f);
    case kSoundExtraLife: return chime({76, 79, 88, 84, 86, 91}, 0.08f, 0.4f);
    case kSoundReward: return chime({67, 72, 76, 79, 84, 88}, 0.13f, 1.1f);
    case kSoundSparkle: return chime({96, 91, 93, 88, 91, 84}, 0.06f, 0.5f);
    case kSoundSecret: return chime({69, 73, 76, 80, 81}, 0.12f, 0.8f);
    case kSoundHolySword: return chime({60, 67, 72, 76, 79}, 0.18f, 1.4f);
    // The thud is set at 0.45 of a creak that lasts 0.5, so the lid lands just as its movement
    // ends. A change to the creak's length needs the same change in the delay.
    case kSoundChestOpen: return creak(150, 260, 0.5f) + thud(140, 0.2f).after(0.45f);
    case kSoundChestGems: return chime({84, 88, 86, 91, 88, 93, 96}, 0.05f, 0.35f);
    case kSoundMenuScroll: case kSoundRingPass: return chime({86}, 0, 0.22f);
    case kSoundMenuCancel: return zap(620, 310, 0.22f);
    case kSoundCheatOpened: return chime({64, 67}, 0.1f, 0.3f);
    case kSoundCheatAccepted: return chime({67, 72, 79}, 0.08f, 0.4f);
    case kSoundVortex: return (rush(330, 330, kLoop, 6).throbbing(2) + tone(Wave::Sine, 165, 165, kLoop, 0.03f, 3).times(0.4f)).looped();
    case kSoundPortalEntry: return magic(180, 1300, 3).times(0.5f) + whoosh(250, 2200, 3);

    // Magic, fire and lightning
    case kSoundSpectreShot: return magic(900, 350, 0.4f);
    case kSoundMagicWand: return magic(700, 1800, 0.6f).times(0.2f) + chime({88, 91, 95}, 0.1f, 0.5f);
    case kSoundJesterWand: return magic(500, 1500, 0.8f);
    case kSoundMagicBeam: return sizzle(330, 1).times(0.5f) + magic(600, 700, 1);
    case kSoundWizardFire: return magic(300, 900, 0.4f) + whoosh(600, 1800, 0.4f);
    case kSoundWizardRegenerate: return magic(200, 800, 1.1f);
    case kSoundWizardShrink: return magic(1100, 180, 0.9f);
    case kSoundCloak: return whoosh(2000, 300, 0.7f) + magic(500, 250, 0.7f).times(0.3f);
    case kSoundGemBall: return magic(350, 700, 0.6f);
    case kSoundGemBuildUp: return magic(150, 1000, 1.6f);
    case kSoundOrbGemShot: return zap(1300, 500, 0.3f, Wave::Hollow);
    case kSoundBlueBallShot: return zap(300, 1100, 0.4f, Wave::Hollow);
    case kSoundShieldDown: return magic(900, 110, 1.2f);
    case kSoundKeyShieldDown: return zap(1000, 90, 1.1f, Wave::Hollow);
    case kSoundVillainRumble: return thunder(55, 1.9f) + tone(Wave::Reed, 55, 52, 1.9f).swelling().times(0.4f);
    // Two glides about 1.41 apart, half an octave, which is a tense interval. Both fall by two
    // octaves, from 520 to 130 and from 735 to 184, so the tension holds to the end.
    case kSoundVillainArrival: return magic(520, 130, 1.2f) + magic(735, 184, 1.2f);
    // The shocks and lightnings here share one recipe and are told apart by pitch and length; the
    // deepest and longest also gets a boom for weight.
    case kSoundShock: return sizzle(110, 0.45f);
    case kSoundChainShock: return sizzle(150, 0.35f);
    case kSoundWizardLightning: return sizzle(190, 0.7f);
    case kSoundDragonZap: return sizzle(80, 0.9f);
    case kSoundVorlakLightning: return sizzle(65, 1.1f) + boom(80, 0.6f);
    case kSoundFireballLaunch: return whoosh(250, 1100, 0.5f) + thud(90, 0.3f);
    case kSoundFireballDie: return rush(2200, 500, 0.5f).struck();
    case kSoundGargoyleFire: return whoosh(400, 1300, 0.45f);
    case kSoundDragonFire: return rush(350, 800, 1.4f).swelling(0.15f);
    case kSoundDragonGas: return rush(2400, 1400, 1.1f).swelling(0.15f);
    case kSoundDragonIce: return whoosh(3400, 2000, 0.9f) + shatter(2000, 0.7f).times(0.3f);
    case kSoundThiefSmoke: return rush(1600, 400, 0.45f).struck();
    case kSoundTorch: return burning(420, 14);
    case kSoundFire: return burning(300, 30);
    case kSoundBurning: return burning(520, 60);
    case kSoundFireballLoop: return burning(240, 20);
    case kSoundDragonHeadFire: return burning(190, 45);
    case kSoundFlameThrower: return wind(750, 1);
    case kSoundFuseLoop: return burning(750, 240);
    case kSoundBunsen: return wind(1300, 1);
    case kSoundGreenBallLoop: return hum(147, 11, Wave::Hollow);
    case kSoundBlueBallLoop: return hum(392, 8);
    case kSoundLightBall: return hum(440, 13);
    case kSoundOrbLoop: return hum(523, 5, Wave::Sine);
    case kSoundGemHum: return hum(349, 2, Wave::Sine);
    case kSoundGeneratorHum: return hum(175, 3);
    case kSoundReflectorLoop: return hum(294, 16, Wave::Sine);
    case kSoundPitLoop: return hum(73, 4, Wave::Reed);
    case kSoundElectricChain: return arcing(100);
    case kSoundJacobsLadder: return arcing(150);

    // Weapons, blows and breakage
    case kSoundCrossbow: return zap(330, 190, 0.22f, Wave::Reed) + whoosh(2400, 1400, 0.2f).times(0.5f);
    case kSoundBowDraw: return creak(190, 330, 0.6f);
    case kSoundArrowFlyBy: return whoosh(2800, 1100, 0.3f);
    // Throbbing is applied before struck, so the quiver of the shaft dies away along with its
    // tone.
    case kSoundArrowHit: return thud(330, 0.1f) + tone(Wave::Soft, 210, 200, 0.3f).throbbing(28).struck().times(0.5f);
    case kSoundCaptainSwordSwing: return whoosh(600, 1700, 0.32f);
    case kSoundPirateSwordSwing: return whoosh(900, 2300, 0.25f);
    case kSoundPirateToss: return whoosh(500, 1100, 0.3f);
    case kSoundWhoosh: return whoosh(300, 1000, 0.6f);
    case kSoundMastWhoosh: return whoosh(600, 160, 1.1f);
    case kSoundCannonballWhiz: return rush(1900, 600, 0.8f, 9).swelling();
    case kSoundPistol: return boom(260, 0.3f);
    case kSoundDeckGun: return boom(190, 0.25f);
    case kSoundClownFire: return thud(300, 0.12f).repeated(2, 0.09f);
    case kSoundIronSkeletonGun: return zap(700, 160, 0.22f, Wave::Reed);
    case kSoundWaspFire: return zap(1500, 700, 0.16f, Wave::Reed);
    case kSoundLaserShot: return zap(1800, 300, 0.28f, Wave::Hollow);
    case kSoundSpiderLaser: return zap(1300, 420, 0.45f, Wave::Reed);
    case kSoundMissile: return boom(140, 0.3f) + whoosh(500, 1800, 0.8f);
    case kSoundCatapult: return thud(90, 0.3f) + whoosh(250, 900, 0.6f);
    // For rapid fire the period is the time between shots, and the boom has to be shorter or its
    // tail is cut off.
    case kSoundMachineGun: return every(0.11f, boom(230, 0.1f));
    case kSoundRobotGun: return every(0.13f, boom(160, 0.12f));
    case kSoundJackLaser: return hum(587, 24, Wave::Hollow);
    case kSoundRobotBeam: return hum(123, 20, Wave::Reed);
    case kSoundTrackingLaser: return hum(698, 12, Wave::Sine);
    case kSoundMissileLoop: return wind(950, 2);
    case kSoundBoulderLoop: return wind(260, 3);
    case kSoundCannonFire: return boom(85, 0.9f);
    case kSoundCannonExplosion: return rubble(620, 1.2f);
    case kSoundBurst: return boom(170, 0.45f);
    case kSoundFireballHit: return boom(120, 0.6f);
    case kSoundGreenBallHit: return boom(140, 0.4f) + zap(500, 120, 0.4f, Wave::Hollow);
    case kSoundLightBallHit: return boom(200, 0.3f) + bell(880, 0.5f);
    case kSoundKeyExplosion: return boom(130, 0.7f) + shatter(1200, 0.7f).times(0.5f);
    case kSoundGeneratorExplosion: return boom(75, 1.2f) + sizzle(120, 0.8f).times(0.4f);
    case kSoundDomeExplosion: return boom(60, 1.6f) + shatter(700, 1.2f).times(0.5f);
    // In this group a higher pitch and a shorter time mean lighter debris. A wood crack at 1600
    // has its boom near 178 and is over in 0.35 seconds; a falling house at 440 has it near 49 and
    // takes 1.6.
    case kSoundPillarBlowUp: return rubble(560, 1.1f);
    case kSoundPlaneCrash: return boom(100, 0.8f) + clank(330, 0.4f).times(0.4f);
    case kSoundWallBreak: return rubble(800, 0.9f);
    case kSoundStoneSmash: return rubble(950, 0.7f);
    case kSoundRockCrack: return rubble(1300, 0.45f);
    case kSoundPillarBreak: return rubble(700, 1);
    case kSoundHouseBreak: return rubble(520, 1.3f);
    case kSoundHouseFall: return rubble(440, 1.6f);
    case kSoundGargoyleDie: return rubble(1100, 0.8f);
    case kSoundWoodCrack: return rubble(1600, 0.35f);
    case kSoundWoodCrash: return rubble(1000, 1.1f);
    case kSoundKeg: return rubble(660, 0.9f);
    case kSoundRockHit: return thud(170, 0.22f);
    case kSoundGargoyleHit: return thud(220, 0.18f);
    case kSoundKegGrab: return thud(240, 0.12f);
    case kSoundKegDrop: return thud(130, 0.2f).repeated(2, 0.16f, 0.5f);
    case kSoundKegHit: return thud(150, 0.25f);
    case kSoundHammer: return thud(75, 0.5f);
    case kSoundBoxSlam: return thud(62, 0.6f);
    case kSoundCrystalShatter: return shatter(1500, 0.7f);
    case kSoundGlassShatter: return shatter(1900, 0.7f);
    case kSoundMainGlassBreak: return shatter(1000, 1.4f);
    case kSoundOrbGemBreak: case kSoundBottleBreak: return shatter(1700, 0.45f);
    case kSoundIceBreak: return shatter(2100, 0.5f);
    case kSoundDomeBreak: return shatter(800, 0.9f);
    case kSoundArmourFall: return clank(410, 0.3f).repeated(4, 0.13f, 0.7f);
    case kSoundKnightCollapse: return clank(290, 0.3f).repeated(3, 0.17f, 0.7f);
    case kSoundSpiderDie: return zap(700, 70, 0.9f, Wave::Reed) + clank(350, 0.3f).repeated(3, 0.2f, 0.7f);

    // Footsteps and wings
    case kSoundKnightStep1: return thud(130, 0.12f) + clank(720, 0.12f).times(0.3f);
    case kSoundKnightStep2: return thud(118, 0.12f) + clank(650, 0.12f).times(0.3f);
    case kSoundThiefStep1: case kSoundWitchStep1: return rush(900, 500, 0.08f).struck();
    case kSoundThiefStep2: case kSoundWitchStep2: return rush(760, 420, 0.08f).struck();
    case kSoundClownStep1: return zap(620, 900, 0.1f, Wave::Hollow);
    case kSoundClownStep2: return zap(520, 760, 0.1f, Wave::Hollow);
    case kSoundIronSkeletonStep1: return clank(310, 0.16f);
    case kSoundIronSkeletonStep2: return clank(275, 0.16f);
    case kSoundSpiderStep1: return clank(980, 0.09f);
    case kSoundSpiderStep2: return clank(860, 0.09f);
    // This pair is uneven on purpose of effect: a long low step and then a short one at nearly
    // three times the pitch give an audible limp.
    case kSoundCaptainStep1: return thud(100, 0.16f);
    case kSoundCaptainStep2: return thud(280, 0.09f);
    case kSoundPirateStep: return crackle(1400, 90, 0.14f).struck() + thud(190, 0.08f);
    case kSoundWingFlap: return whoosh(520, 230, 0.28f);
    case kSoundGuardianWing1: return whoosh(800, 400, 0.5f);
    case kSoundGuardianWing2: return whoosh(420, 750, 0.5f);
    case kSoundWaspWings: return hum(185, 37, Wave::Reed);
    case kSoundWaspLoop: return hum(139, 29, Wave::Reed);
    case kSoundWaspTail: return servo(420, 700, 0.25f);
    case kSoundPincer: return clank(1100, 0.1f).repeated(2, 0.09f);

    // Doors and machines
    case kSoundDoorOpen: return creak(120, 230, 1.1f);
    // The clank starts at 1.1, before the creak ends at 1.3, so the door is heard to hit its stop
    // while still moving.
    case kSoundMetalDoorOpen: return creak(80, 130, 1.3f) + clank(190, 0.6f).after(1.1f);
    case kSoundDragonDoorOpen: return creak(62, 105, 1.8f);
    case kSoundDragonDoorUnlock: return clank(460, 0.2f) + clank(230, 0.5f).after(0.2f);
    case kSoundStoneGrind: return (rush(210, 210, kLoop, 2) + crackle(600, 110, kLoop).times(0.6f)).looped();
    case kSoundStoneDoorStop: return thud(70, 0.5f);
    case kSoundDrawbridgeThud: return thud(58, 0.8f);
    case kSoundDrawbridgeRun: return every(0.14f, clank(370, 0.13f));
    case kSoundDrawbridgeLower: return creak(130, 70, 1.2f);
    case kSoundDrawbridgeOpen: return clank(210, 0.4f) + creak(90, 140, 0.9f).times(0.6f);
    case kSoundShipHatch: return creak(170, 110, 0.6f) + thud(95, 0.3f).after(0.5f);
    case kSoundHatchOpen: return servo(140, 220, 0.8f);
    case kSoundHatchOpen2: return servo(190, 130, 0.7f);
    case kSoundFlapOpen: return servo(260, 390, 0.35f);
    case kSoundSlidingDoor: return servo(110, 160, 1) + whoosh(1800, 900, 0.6f).times(0.4f);
    case kSoundPlatformStop: return thud(66, 0.5f) + clank(150, 0.7f);
    case kSoundHydraulics: return servo(90, 170, 1) + rush(2800, 2000, 0.8f).swelling(0.1f).times(0.3f);
    case kSoundPiston: return thud(85, 0.25f) + rush(2600, 1600, 0.4f).struck().times(0.5f).after(0.15f);
    case kSoundSteam: return rush(3200, 2400, 1).swelling(0.1f);
    case kSoundPowerDown: return tone(Wave::Reed, 420, 40, 1.5f).swelling(0.05f);
    case kSoundPuzzleSwitch: return clank(600, 0.1f).times(0.3f) + chime({76, 83}, 0.08f, 0.3f);
    case kSoundTubeArrow: return zap(500, 1000, 0.15f, Wave::Hollow);
    // Each limb has its own pitch, so parts that move together can be told apart. Arms and legs
    // all rise by a factor of about 1.26, with the arms half as high again as the legs; the head
    // is highest and rises further, by about 1.33.
    case kSoundRobotRightArm: return servo(262, 330, 0.4f);
    case kSoundRobotLeftArm: return servo(294, 370, 0.4f);
    case kSoundRobotRightLeg: return servo(175, 220, 0.5f);
    case kSoundRobotLeftLeg: return servo(196, 247, 0.5f);
    case kSoundRobotHead: return servo(392, 523, 0.4f);
    case kSoundCannonTurn: return engine(70, 18);
    case kSoundFan: return engine(58, 12);
    case kSoundPropeller: return engine(98, 26);
    case kSoundTankLoop: return engine(44, 9);
    case kSoundPlatformLoop: return engine(62, 5);
    case kSoundDynamo: return hum(110, 10, Wave::Reed);
    // The thud lies at half the period, so clank and thud alternate evenly even across the seam.
    // The clock's tick does the same with 1 in a period of 2.
    case kSoundGears: return every(0.25f, clank(240, 0.2f) + thud(90, 0.1f).after(0.125f));
    // The tone fills 0.55 of the 0.8 seconds, and the silence that every adds makes the pause
    // between two calls.
    case kSoundAlarm: return every(0.8f, tone(Wave::Hollow, 440, 587, 0.55f).swelling(0.6f));
    case kSoundClockTick: return every(2, thud(620, 0.05f) + thud(480, 0.05f).after(1));
    case kSoundClockStrike: return bell(196, 1.8f) + bell(467, 1).times(0.4f);
    case kSoundClockChime: return chime({72, 69, 67, 64, 67, 72}, 0.35f, 1);

    // The carnival
    case kSoundConfetti: return thud(420, 0.08f) + crackle(3000, 150, 0.5f).struck().times(0.5f);
    case kSoundBalloon: return boom(380, 0.14f);
    case kSoundFirework1: return tone(Wave::Sine, 900, 2300, 0.6f).swelling();
    case kSoundFirework2: return boom(150, 0.5f) + crackle(2600, 80, 1).struck();
    case kSoundFirework3: return boom(110, 0.6f) + crackle(1900, 50, 1.2f).struck();
    case kSoundFireworkWheel: return (rush(2400, 2400, kLoop, 4).throbbing(6) + crackle(3000, 60, kLoop).times(0.5f)).looped();
    case kSoundPlaneDive: return tone(Wave::Reed, 130, 240, 1.1f).throbbing(28).swelling(0.6f);
    case kSoundPlaneFall: return tone(Wave::Reed, 330, 90, 1.4f).throbbing(19).swelling(0.2f);
    case kSoundJackSpin: return whoosh(300, 1200, 0.8f).throbbing(9);
    case kSoundJackOpen: return thud(140, 0.15f) + tone(Wave::Soft, 130, 420, 0.7f, 0.2f, 12).struck();
    case kSoundJackStretch: return tone(Wave::Soft, 110, 330, 0.8f, 0.1f, 17).swelling();
    case kSoundJackClose: return tone(Wave::Soft, 380, 120, 0.4f, 0.15f, 12).struck() + thud(90, 0.3f).after(0.3f);
    case kSoundJackCrank: return chime({72, 72, 74, 77, 76, 74, 79}, 0.16f, 0.35f);
    case kSoundCrank: return clank(820, 0.06f).repeated(7, 0.08f);
    case kSoundJackCrankHit: return clank(540, 0.1f).repeated(4, 0.07f, 0.8f);
    case kSoundTentCollapse: return whoosh(900, 180, 1).throbbing(11);
    case kSoundTentDoorOpen: return whoosh(400, 1100, 0.5f);
    case kSoundTentDoorShut: return whoosh(1000, 400, 0.25f) + thud(105, 0.25f).after(0.2f);
    case kSoundDizzy: return every(0.6f, tweet(1900, 2500, 3));
    case kSoundTightrope: return tone(Wave::Soft, 147, 165, 0.6f, 0.06f, 10).struck();
    case kSoundTrampoline: return tone(Wave::Soft, 110, 330, 0.45f, 0.12f, 15).struck();
    case kSoundTargetPing: return clank(1320, 0.4f);
    case kSoundDuck: return cry(430, 330, 0.16f, 0.7f, 0.3f).repeated(2, 0.18f);
    case kSoundJesterBell: return clank(2100, 0.15f).repeated(3, 0.08f, 0.8f);
    case kSoundCrowd: return wind(640, 2.5f);
    case kSoundApplause: return crackle(1500, 320, 2.5f).swelling(0.15f);
    case kSoundCheer: return crowd(300, 390, 1.6f, 0.6f);
    case kSoundCrowdGroan: return crowd(290, 200, 1.3f, 0.1f);
    // Six notes, 0.4 apart and 0.4 long, fill the period of 2.4 exactly, so the tune starts again
    // in time. Adding a note means adding 0.4 to the period, or the note is cut away.
    case kSoundFerrisWheel: return every(2.4f, chime({72, 76, 79, 77, 74, 71}, 0.4f, 0.4f));
    case kSoundPlaneRide: return engine(82, 4);
    case kSoundTunnelLoop: return wind(190, 7);

    // Weather, water, creatures and creaks
    case kSoundRain: return (rush(2800, 2800, 2 * kLoop).times(0.6f) + crackle(2200, 160, 2 * kLoop).times(0.6f)).looped();
    case kSoundThunder1: return thunder(70, 2);
    case kSoundThunder2: return thunder(52, 2.6f);
    case kSoundThunder3: return thunder(95, 1.7f);
    case kSoundHouseWind: return wind(380, 6);
    case kSoundShipWind: return wind(460, 4);
    case kSoundTornado: return wind(300, 2);
    case kSoundWindGust: return rush(300, 750, 1.6f, 4).swelling();
    case kSoundLeaves: return (crackle(3000, 400, 1.3f) + rush(2600, 3200, 1.3f)).swelling();
    case kSoundWindChimes: return chime({86, 91, 88, 95, 93}, 0.19f, 0.9f);
    case kSoundStream: return (rush(1400, 1400, 2 * kLoop, 2).times(0.4f) + crackle(900, 90, 2 * kLoop)).looped();
    case kSoundWaterfall: return wind(850, 1);
    case kSoundSplash: return rush(900, 2600, 0.55f).struck() + crackle(1200, 60, 0.6f).struck();
    case kSoundDrip: return zap(900, 1900, 0.08f, Wave::Sine).repeated(3, 0.22f, 0.3f);
    case kSoundLavaLoop: return (rush(120, 120, 2 * kLoop, 2) + crackle(260, 12, 2 * kLoop)).looped();
    case kSoundLavaRise: return whoosh(110, 480, 1.1f);
    case kSoundLavaDive: return whoosh(520, 100, 1);
    case kSoundLavaSpout: return zap(90, 260, 0.25f, Wave::Sine) + whoosh(300, 900, 0.7f);
    case kSoundBird1: return tweet(2400, 3300, 3);
    case kSoundBird2: return tweet(3400, 2500, 2);
    case kSoundBird3: return tweet(2000, 2300, 5);
    case kSoundRat: return tweet(3600, 4300, 2);
    // The six wing beats start 0.15 apart and last 0.14, so the last ends at 0.89, just inside the
    // period, and the beat runs on evenly over the seam.
    case kSoundBatLoop: return every(0.9f, tweet(4400, 3600, 3).times(0.4f) + whoosh(700, 400, 0.14f).repeated(6, 0.15f));
    case kSoundOwl1: return tone(Wave::Sine, 410, 370, 0.3f).swelling().repeated(2, 0.42f);
    case kSoundOwl2: return tone(Wave::Sine, 380, 330, 0.8f, 0.02f, 12).swelling();
    case kSoundDog1: return cry(330, 210, 0.16f, 0.4f, 0.3f).repeated(2, 0.26f);
    case kSoundDog2: return cry(260, 170, 0.18f, 0.3f, 0.3f).repeated(3, 0.3f);
    case kSoundHowl: return voice(330, 470, 1.7f, 0).swelling();
    case kSoundFrog: return cry(130, 190, 0.14f, 0.5f).throbbing(45, 1).repeated(2, 0.16f);
    case kSoundHeart: return thud(62, 0.2f).repeated(2, 0.24f, 0.7f);
    case kSoundFlagFlap: return rush(480, 480, kLoop).throbbing(7, 0.9f).looped();
    case kSoundShutter: return thud(190, 0.14f).repeated(2, 0.2f, 0.5f);
    case kSoundPorch: return creak(210, 170, 0.7f);
    // One creak rises and the other falls, like the two halves of a swing; the wood creaks and the
    // first two hook swings are paired in the same way.
    case kSoundSignCreak1: return creak(480, 640, 0.5f);
    case kSoundSignCreak2: return creak(620, 450, 0.5f);
    case kSoundWoodCreak1: return creak(85, 125, 1.1f);
    case kSoundWoodCreak2: return creak(135, 95, 1);
    case kSoundRudder: return creak(65, 85, 1.3f);
    case kSoundCageSwing: return creak(380, 520, 0.8f);
    case kSoundHookSwing1: return creak(300, 400, 0.6f);
    case kSoundHookSwing2: return creak(410, 310, 0.6f);
    case kSoundHookSwing3: return creak(340, 450, 0.7f);
    case kSoundHookRattle1: return clank(900, 0.1f).repeated(3, 0.09f, 0.7f);
    case kSoundHookRattle2: return clank(1040, 0.1f).repeated(4, 0.07f, 0.7f);
    case kSoundHookRattle3: return clank(780, 0.1f).repeated(3, 0.11f, 0.7f);
    }
    // Reached by a number that is no slot of the enum, which the cast in the recipe lets through.
    // The empty sound then makes put throw.
    return {};
}

Sound cryOf(VoiceId id) {
    // Unlike effectOf, this has a default, because a missing cry is a normal answer: the speech
    // recipe then lets the creature speak a remark. For a file in the list of cries, however, an
    // empty sound still ends in put's exception.
    switch (id) {
    case kVoiceCannonHit: return boom(125, 0.5f) + clank(220, 0.4f).times(0.5f);
    case kVoiceSpectreFly: return tone(Wave::Sine, 330, 330, kLoop, 0.1f, 2).throbbing(1).looped();
    case kVoiceSpectreDie: return cry(620, 180, 1, 0.1f, 0) + magic(900, 200, 1).times(0.3f);
    case kVoicePirateDie: return cry(190, 90, 0.8f, 0.5f, 0.3f);
    case kVoicePirateHurt: return cry(170, 130, 0.3f, 0.5f, 0.3f);
    case kVoiceSkeletonDie: return crackle(1200, 60, 0.9f).struck() + thud(200, 0.1f).repeated(4, 0.14f, 0.7f);
    case kVoiceBowmanDie: return cry(240, 130, 0.55f, 0.35f);
    case kVoiceWizardDie: return cry(330, 120, 1, 0.7f);
    // The four roars share their rasp and differ in pitch, length and vowel. The third is the one
    // that rises, from 72 to 98, so they do not all sound like the same call.
    case kVoiceDragonRoar1: return cry(95, 62, 1.3f, 0.5f, 0.6f);
    case kVoiceDragonRoar2: return cry(120, 75, 1.1f, 0.4f, 0.6f);
    case kVoiceDragonRoar3: return cry(72, 98, 1.3f, 0.55f, 0.6f);
    case kVoiceDragonRoar4: return cry(140, 85, 1, 0.6f, 0.6f);
    case kVoiceDragonCry: return cry(260, 170, 1, 0.7f, 0.4f);
    case kVoiceDragonHurt: return cry(190, 120, 0.45f, 0.6f, 0.5f);
    case kVoiceDragonDie: return cry(170, 45, 1.8f, 0.4f, 0.5f);
    // A laugh is one short syllable repeated with a small gap: 0.13 seconds of voice every 0.16
    // here, 0.1 every 0.14 for the thief.
    case kVoiceJackLaugh: return cry(400, 340, 0.13f, 0.5f).repeated(7, 0.16f, 0.92f);
    case kVoiceThiefLaugh: return cry(280, 240, 0.1f, 0.85f).repeated(4, 0.14f, 0.85f);
    case kVoiceJackDie: return tone(Wave::Reed, 440, 70, 1.8f, 0.1f, 7).swelling(0.1f);
    case kVoiceVorlakDie: return cry(130, 42, 2.2f, 0.45f, 0.4f);
    case kVoiceVorlakGroan1: return cry(105, 75, 0.5f, 0.3f, 0.3f);
    case kVoiceVorlakGroan2: return cry(120, 70, 0.6f, 0.55f, 0.3f);
    case kVoiceWitchCry: return cry(420, 640, 0.9f, 0.8f);
    default: return {};
    }
}
// clang-format on

Sound babble(std::string_view text, float pitch, float longest) {
    // The order matters, since a vowel's position divided by 5 becomes the mouth shape given to
    // voice: "u" is 0, "a" is 0.4 and "y" is 1. Capitals are not found, so text should arrive in
    // lower case.
    constexpr std::string_view kVowels = "uoaeiy";
    constexpr float kSyllable = 0.115f;
    Sound sound;
    float time = 0;
    // Without a vowel the search gives npos, the loop never runs and the result is empty. The
    // reserve of two syllables, 0.23 seconds, is more than the 0.207 that the longest syllable
    // takes, so none runs past the limit.
    for (size_t i = text.find_first_of(kVowels); i < text.size() && time + 2 * kSyllable < longest;) {
        // Skips the whole run of vowels before looking for the next one, so neighbouring vowels
        // make one syllable: in "look at" the first tail is "ook " and the next starts at "a".
        // After the last vowel this is npos, which makes the tail reach to the end of the text and
        // then stops the loop.
        const size_t next = text.find_first_of(kVowels, text.find_first_not_of(kVowels, i));
        const std::string_view tail = text.substr(i, next - i);
        const bool pauses = tail.find_first_of(",.!?") != tail.npos;
        // Position and letter vary the pitch, so a repeated vowel need not sound the same, while
        // the time term lets the voice sink as the line goes on. For a pitch of 100 and a chance
        // of 0.5 the start is 106 at first and 100 a second later.
        const float start = pitch * (0.92f + 0.28f * chance(int(i), text[i]) - 0.06f * time);
        // The question mark is tested first because it also counts as a pause; otherwise a
        // question would fall like a statement.
        const float end = start * (tail.find('?') != tail.npos ? 1.3f : pauses ? 0.8f : 0.96f);
        const float length = kSyllable * (pauses ? 1.8f : 1);
        sound.add(voice(start, end, length, float(kVowels.find(text[i])) / 5).swelling(0.2f), time);
        // A pause moves on by 0.207 + 0.08 seconds and a gap between words by 0.115 + 0.025.
        // Inside a word the step is 0.105, less than the syllable's length, so neighbours overlap
        // slightly and run together.
        time += length + (pauses ? 0.08f : tail.find(' ') != tail.npos ? 0.025f : -0.01f);
        i = next;
    }
    return sound;
}
