// What the kinds of pickup share, for the files of this folder. Most are a glass jar round some animated content.
#pragma once

#include <string_view>

#include "fx/pickups/pickup.h"

// What sets one kind of jar apart in its frame.
struct JarKind {
    PickupType type;
    void (*animate)(Instance* jar, Pickup& pickup);
    void (*showContent)(Pickup& pickup, bool shown);
    void (*give)();
};

// Turns a model into an empty jar. Null for a negative index.
Instance* setUpJar(int index, InstanceCode code, float effectRadius, int respawnSeconds, Instance* carrier);

// The frame of a jar whose gain comes at the moment that it is touched.
void runJar(Instance* self, const JarKind& kind);

// A catalogue model at the jar's position; null when it cannot be made.
Instance* createContentModel(const Instance* jar, std::string_view name);

// For JarKind::showContent, where the content is a pool of sprites.
void showContentSprites(Pickup& pickup, bool shown);

// The steps of a frame, for the kinds that arrange them differently.

// Pickups that a level places to help beginners go at once on the hard setting.
bool removeIfTooEasy(Instance* self);

// One frame of a hidden pickup's wait. True, with a sound, when it is back.
bool countDownToReturn(Instance* self, Pickup& pickup);

// False when it has no carrier.
bool followCarrier(Instance* self, const Pickup& pickup);

// In view, and near enough for its motion to be seen.
bool isWatched(const Instance* self);

bool heroIsWithin(const Instance* self, float reach);
bool heroTouchesJar(const Instance* self);

// The first of a kind in a game explains itself; later ones only chime.
void announcePickup(const Instance* self, PickupType type);

void splashPickup(const Instance* self);

// Adds what `pickups` pickups give to a stock of ammunition, whose limit is as many times the usual one.
void addAmmo(int& stock, int pickups = 1);

// How briskly a jar's flames move: `scale` is a factor on their burning rise, their fading and their fading in,
// `drift` the step of their rise while they fade in and of their sideways flicker.
struct FlamePace {
    float scale;
    float drift;
};
inline constexpr FlamePace kJarFlames{1.0f, 0.001f};
inline constexpr FlamePace kIconFlames{0.8f, 0.0008f};  // the HUD's, a little slower

// The contents that the HUD's icons show too.
void animateFlames(Instance* flames, const RwV3d& jarPos, float effectRadius, FlamePace pace);
void animateSnow(Instance* snow, const RwV3d& jarPos, float effectRadius);
