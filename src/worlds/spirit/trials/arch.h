// The arches of the arch room. A pair of flames lights one at a time; flying through it hands them to the next.
#pragma once

#include "script/instance.h"

enum class ArchState { Unlit, Lit, Passed };
enum class ArchMotion { Still, Bobbing, Swaying, Spinning };

struct ArchFlame {
    InstanceRef fire;
    RpLight* light = nullptr;
};

struct Arch {
    RwV3d home;
    float cycle = 0.0f;
    ArchMotion motionMode = ArchMotion::Still;
    ArchState archState = ArchState::Unlit;
    InstanceRef room;
    std::array<ArchFlame, 2> flames;  // left, right
};

void initArch(Instance* self);
void archCode(Instance* self);

void lightArch(Instance* self);

// Lights the unlit arch that is nearest to `from`. If that is a passed arch, its own flames go out.
void lightNearestArch(Instance* from);

// For the room: puts every flame out, and makes every arch wait to be passed again.
void putOutArches();
void resetArches();
