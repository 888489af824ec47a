// What an enemy can tell about the hero and about its surroundings.
#pragma once

struct Instance;

// Whether nothing of the world lies between the two.
bool cansee(const Instance* a, const Instance* b);

// Whether b lies ahead of a's frame.
bool infront(const Instance* a, const Instance* b);

// Whether a homing shot fired now would go for this one.
bool isHomedIn(const Instance* self);

// Whether an attack may start: the hero is within range and in the clear, and no cutscene is past its first frame.
bool mayAttackHero(const Instance* self, float range);

// Bits of the sides along the frame's right axis.
inline constexpr int kSidePlus = 0x1;
inline constexpr int kSideMinus = 0x2;
inline constexpr int kBothSides = kSidePlus | kSideMinus;

// The sides that are free of the world and the objects for that distance.
int hasRoomToDodge(const Instance* self, float distance);
