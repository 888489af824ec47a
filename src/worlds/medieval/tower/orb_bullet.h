// The slow, straight shot of the tower's orbs, and of the wasps.
#pragma once

#include "script/instance.h"

// Of the pool, whose `vel` is its velocity.
struct OrbBullet {
    int bulletLife = 120;
};

// The effect work of each of its sprites.
struct OrbBulletSprite {
    float angleStep;
};

inline constexpr int kOrbBulletSprites = 3;

// Three draws for each sprite: alpha, angle and spin. Null when none can be made.
Instance* createOrbBullet(const RwV3d& pos, const RwV3d& velocity, RwTexture* texture, RwRGBA colour, float size);

void orbBulletCode(Instance* self);
