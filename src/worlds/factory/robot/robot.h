// The factory's boss: a robot on treads, with its maker in the cockpit. It rises on a lift, lets him speak, and then
// roams and attacks. Enough hits on its body stun it and bare its weak point, where alone it can be harmed.
#pragma once

#include <array>

#include "script/instance.h"

// Its clip is its state. The last two are only ever written: the idle clip plays on through them.
enum RobotState : int {
    kRobotRoaming = 0,
    kRobotDying = 1,
    kRobotHit = 2,
    kRobotRising = 3,
    kRobotStunned = 4,
    kRobotRecovering = 5,
    kRobotGrabbing = 6,
    kRobotLaser1 = 7,
    kRobotLaser2 = 8,
    kRobotLaser3 = 9,
    kRobotGunBurst = 10,
    kRobotMissileSalvo = 11,
};

enum PilotClip : int { kPilotClipDrive, kPilotClipLook, kPilotClipAngry, kPilotClipHit, kPilotClipTalk };

inline constexpr int kRobotStaggerPoints = 40;
inline constexpr int kRobotHitPoints = 45;
inline constexpr int kRobotHardHitPoints = 65;

struct RobotTread {
    InstanceRef model;
    float speed = 0.0f;
    float scroll = 0.0f;  // of its texture so far, -1..1
};

struct RobotBoss {
    // The fight.
    int hitPoints = 0;
    int staggerPoints = kRobotStaggerPoints;
    int attackTimer = 0;  // what is left of an attack, of the pause after one, or of the recovery's open time
    int flashTimer = 0;
    int nextRail = 0;
    bool grabCaught = false;

    // The entrance.
    InstanceRef platform;
    int introTimer = 540;  // stays at 1 while the pilot talks
    int riseSound = kNoChannel;
    bool riseSoundArmed = true;
    bool landSoundArmed = true;

    // Driving, and aiming in degrees.
    RwV3d wanderTarget;
    int wanderTimer = 0;
    float bodyYaw = 0.0f;
    float gunPitch = 0.0f;
    float armYaw = 0.0f;

    // Bones.
    std::array<RwFrame*, 3> missileRailFront{};
    std::array<RwFrame*, 3> missileRailBack{};
    std::array<RwFrame*, 2> gunMuzzles{};
    std::array<RwFrame*, 2> laserEmitters{};
    RwFrame* pilotSeat = nullptr;
    RwFrame* canopyMount = nullptr;
    RwFrame* weakPoint = nullptr;
    RwFrame* tankMount = nullptr;
    RwFrame* bodyBone = nullptr;

    // Parts.
    InstanceRef pilot;
    InstanceRef canopy;
    InstanceRef tank;
    RobotTread treadLeft;
    RobotTread treadRight;
    InstanceRef weakMarker;
    InstanceRef treadDust;
};

void dffSetup_robotBoss(int catalogueIndex);
void instSetup_robotBoss(int slot);
void robotBossCode(Instance* self);
void robotBossDestroy(Instance* self);
