// The steps of the robot boss's frame, for the files of this folder.
#pragma once

#include "worlds/factory/robot/robot.h"

namespace robot_boss {

// Turns the robot's heading into degrees: its own factor, rounder than the one the rest of the game turns by.
inline constexpr float kHeadingDegreesPerRadian = 57.2949f;

// entrance.cpp
void findPlatform(RobotBoss& robot);
void rise(Instance* self, RobotBoss& robot);
void waitForPilot(Instance* self, RobotBoss& robot);

// driving.cpp
void chooseTarget(const Instance* self, RobotBoss& robot);
void drive(Instance* self, RobotBoss& robot);

// aiming.cpp
void bendBones(Instance* self, const RobotBoss& robot);
void aim(const Instance* self, RobotBoss& robot);

// parts.cpp
void createParts(Instance* self, RobotBoss& robot);
void follow(const Instance* self, Instance* part, RwFrame* bone);
void moveParts(const Instance* self, RobotBoss& robot);

// damage.cpp
void spark(Instance* self, const RobotBoss& robot);
bool takeBodyHit(Instance* self, RobotBoss& robot);  // whether there was one
void stepStun(Instance* self, RobotBoss& robot);
void takeWeakPointHit(Instance* self, RobotBoss& robot);
void stepDying(Instance* self, const RobotBoss& robot);

// attacks.cpp
void pauseAttacks(RobotBoss& robot);
void considerAttack(Instance* self, RobotBoss& robot, bool provoked);
void stepAttack(Instance* self, RobotBoss& robot);

}  // namespace robot_boss
