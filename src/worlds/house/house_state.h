// What the house controller knows, for the files that make it up.
#pragma once

#include <array>

#include "frontend/quest_progress.h"
#include "platform/engine/ref.h"
#include "script/instance.h"

// The villain's right hand, from which he strikes the witch.
inline constexpr int kVillainCastingBone = 10;

// One of the four glows that wind round the good witch as she appears.
struct ClimbingGlow {
    Ref<RwFrame> frame;  // in her model's space
    InstanceRef glow;
};

struct House {
    bool setUp = false;

    // The cast. A stage deletes those that it does not need.
    InstanceRef nimsy;
    InstanceRef vorlak;
    InstanceRef goodWitch;
    InstanceRef eyes;
    InstanceRef vortex;                                   // the portal to the spirit world
    std::array<InstanceRef, kLastHouseStage> stageDoors;  // entry n is opened at the end of stage n

    // Counts down to the next intro page, to the villain's blow or to the opening of a door.
    int timer = 0;
    bool introRunning = false;
    int introPage = 0;

    InstanceRef wand;
    InstanceRef wandGlow;

    // For the cues.
    float spinSpeed = 0.0f;  // of the vanishing witch
    std::array<float, 3> fogRamp{};
    std::array<ClimbingGlow, 4> climbingGlows;  // two that rise, then two that sink
    int savedRainCount = 0;
};

// Finds the cast and the doors, and sets the scene for the stage that the story has reached.
void setHouseStage(Instance* self, House& house);

// One frame of whatever the running cutscene has asked for through g_setMe.
void runHouseCue(Instance* self, House& house);

// A white glow on the good witch's wand.
void lightGoodWitchWand(Instance* goodWitch);
