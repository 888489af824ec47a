// What the machines of the factory hub share: the switches, and the progress of its puzzles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "script/instance.h"

inline constexpr int kFactorySwitches = 32;

// Switches with a meaning of their own. The first three are shot; the game's code sets the others.
enum FactorySwitch : int {
    kSwitchHatch = 1,
    kSwitchPowerDown = 3,
    kSwitchFirstLock = 20,
    kSwitchWarRoomEmpty = 4,
    kSwitchPuzzlesArmed = 10,
    kSwitchDynamoCharged = 21,
    kSwitchBothLocks = 22,
    kSwitchTubesComplete = 30,
};

constexpr std::uint32_t switchBit(int number) { return number >= 0 && number < kFactorySwitches ? 1u << number : 0; }

enum class WarRoomTotal { None = -1, FirstSeen = 0, Recorded = 1 };

struct FactoryState {
    // A bit for each switch that is on.
    std::uint32_t liveMask = 0;
    std::uint32_t prevMask = 0;
    std::uint32_t changedMask = 0;  // since the controller's frame before
    std::uint32_t savedMask = 0;    // as the last visit left them
    InstanceRef lastSwitch;         // while it is still moving

    int tubesInOrder = 0;
    int tubeCount = 0;
    int lastTube = 0;

    int boostCount = 0;
    int lastBoost = -1;
    float boostPower = 0.0f;  // the dynamo's charge
    int litBoost = 1;
    float boostTimer = 0.0f;  // seconds since the running light moved
    std::array<RpLight*, 3> dynamoLights{};
    std::vector<InstanceRef> boostSlots;  // the rings in order; empty until the dynamo has been near
    bool gaugeShown = false;

    RwV3d warRoomMin;
    RwV3d warRoomMax;
    int warRoomCount = 0;  // so far in this frame; -1 after a frame with none
    int warRoomShown = 0;
    int warRoomTotal = -1;
    WarRoomTotal warRoomTotalState = WarRoomTotal::None;

    int startCountdown = 2;  // frames in which the doors take their saved poses

    float fullCharge() const { return 2.0f * static_cast<float>(boostCount); }
    bool isCharged() const { return boostPower >= fullCharge(); }
    bool wasOn(int number) const { return (savedMask & switchBit(number)) != 0; }
    void turnOn(int number) { liveMask |= switchBit(number); }
};

inline FactoryState g_factory;

inline bool g_factory_getSwitch(int number) { return (g_factory.liveMask & switchBit(number)) != 0; }

// Fills the state from the quest record, before the level is placed.
void g_factory_init();

// The callbacks of the controller, the type "level12".
void g_factory_calc(Instance* self);
void g_factory_destroyCode(Instance* self);

// Arms the level's puzzles, once the scientist has given the quest.
void level12_enablePuzzles();

// For a return to the level after its quest is done. It has to be placed by then.
void level12_solveAllPuzzles();

// False on every level but the dynamo's.
bool level12_isPoweredDown();
