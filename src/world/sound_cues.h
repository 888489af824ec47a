// Footsteps, wing beats and clanks, timed to the clips of the characters that make them.
#pragma once

struct Instance;

// Values of Instance::soundSet.
enum SoundSet : int {
    kCuesNone = 0,
    kCuesTallKnight = 1,
    kCuesThief = 3,
    kCuesCircusClown = 4,
    kCuesGhostPirate = 5,
    kCuesPirateCaptain = 6,
    kCuesIronSkeleton = 7,
    kCuesSteelSpider = 8,
    kCuesGargoyle = 9,
    kCuesGuardian = 10,
    kCuesRingMaster = 11,
    kCuesGunPirate = 12,
    kCuesJester = 13,
    kCuesRobotBoss = 14,
    kCuesWitch = 15,
    kCuesFactoryRobot = 16,
    kCuesGoodWitch = 17,
};

enum class Foot { Neither, Left, Right };

// Which cue comes next, so that each sounds once in a pass. A type's setup primes it through record<SoundCues>.
struct SoundCues {
    static constexpr int kArmed = 1;

    // The place in the clip's run of cues; 0 or less waits for the clip to come round. The guardian, the jesters, the
    // ring master and both witches start at kArmed.
    int step = 0;

    // Walkers are silent until they are given one: the captain starts on the left; the clown, the iron skeleton and
    // both kinds of pirate on the right.
    Foot nextFoot = Foot::Neither;

    int swordStep = 0;  // the ghost pirate's swing, which starts at kArmed

    // The robot boss's other two runs; `step` is his pincers.
    int flapStep = 0;
    int hydraulicsStep = 0;
};

// Called by updateBones.
void updateBoneSounds(Instance* self);
