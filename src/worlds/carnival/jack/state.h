// What the jack-in-the-box remembers, for the files of this folder.
#pragma once

#include <array>

#include "script/instance.h"
#include "worlds/carnival/jack/jack.h"
#include "worlds/carnival/jack/moving_cannons.h"
#include "worlds/carnival/jack/small_boxes.h"

inline constexpr int kJackSteadyDaze = 30;
inline constexpr int kJackOutFrames = 1200;
inline constexpr int kJackLastEaseStep = 99;
inline constexpr float kJackTauntTime = 30.0f;
inline constexpr float kJackCompressed = -0.15f;  // the stretch of the spring in the box
inline constexpr float kJackDamping = 0.95f;

// Bits of Jack::boxAttacks.
inline constexpr int kBoxAttackPickups = 0x1;
inline constexpr int kBoxAttackPlanes = 0x2;

// Angles are degrees.
struct Jack {
    // The spring.
    InstanceRef spring;
    RwFrame* springTop = nullptr;
    float springStretch = kJackCompressed;  // added to each bone's length
    float springWave = 0.0f;                // the depth of its S-bend
    float springTwist = 0.0f;               // of every bone: how he turns
    float springLean = 0.0f;
    float baseTurn = 0.0f;  // of the first bone
    float groundHeight = 0.0f;

    // His body.
    RwFrame* laserFrameA = nullptr;
    RwFrame* laserFrameB = nullptr;
    RwFrame* handFrame = nullptr;  // the hammer's head, and the gun
    RwFrame* throwFrame = nullptr;
    RwFrame* headFrame = nullptr;
    float headPitch = 0.0f;
    float tauntTimer = kJackTauntTime;
    int dazeMeter = kJackSteadyDaze;
    int flashTimer = 0;
    int lives = 1;

    // His attacks.
    int attackCooldown = 0;
    int spinTime = 0;
    float spinSpeed = 0.0f;
    float spinAccel = 0.0f;
    float hammerReach = 0.0f;  // stretch per frame
    int laserSound = kNoChannel;
    int spinSound = kNoChannel;

    // His box.
    InstanceRef lid;
    InstanceRef crank;
    int easeStep = 0;  // how far open the lid is
    int popInTimer = kJackOutFrames;
    int boxCooldown = 1;
    int boxAttacks = 0;    // those that are due before he pops out
    int planesAlive = -1;  // until the first launch; the planes count it down
    // Above 0: frames until the lid is open. Below 0: until it is shut again.
    int planeSequence = 0;
    int pickupSequence = 0;
    bool lidSoundArmed = true;
    bool springSoundArmed = true;
    bool closeSoundArmed = true;

    // The way to beat him.
    bool sceneFound = false;
    SmallBoxes crankBoxes;
    MovingCannons movingCannons;
    int boxesLeft = kSmallJackBoxes;
    int loadedCannons = 0;  // a bit for each
    int finaleTimer = 0;
};
