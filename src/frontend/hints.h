// Messages without a speaker: the hint box, which slides down and turns its own pages, and the info sphere.
#pragma once

#include <string_view>

#include "platform/engine/vector.h"

struct Instance;

// The lines of the info-text file.
enum InfoMessage {
    kInfoIcePickup,
    kInfoFirePickup,
    kInfoLifePickup,
    kInfoDoublePickup,
    kInfoBouncePickup,
    kInfoHomingPickup,
    kInfoSpeedPickup,
    kInfoPowerPickup,
    kInfoWeight,
    kInfoChest,
    kInfoGridWall,
    kInfoTalk,
};

// Opens the hint box on a line of the last entry of the level's dialogue script. The hero flies on.
void init_Menu(int line);

// One frame of the hint box, while MENU_FLAG is set.
void render_Menu(std::string_view text);

// Shows an InfoMessage at once. The sphere closes the box when the camera has left it behind.
void createInfoSphere(int message, const RwV3d& position);
void infoSphereCode(Instance* sphere);
