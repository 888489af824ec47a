// The hero's bones as the game knows them. Plain data, which the disc tool reads too.
#pragma once

// Slots of dorrelFrames.
enum HeroFrame : int {
    kHeroFrameHips = 1,
    kHeroFrameBelly = 2,
    kHeroFrameChest = 3,
    kHeroFrameNeck = 4,
    kHeroFrameHead = 5,
    kHeroFrameRightShoulder = 6,
    kHeroFrameRightElbow = 7,
    kHeroFrameRightHand = 8,
    kHeroFrameCarry = 9,  // what he carries rides here
    kHeroFrameLeftShoulder = 20,
    kHeroFrameLeftElbow = 21,
    kHeroFrameLeftHand = 22,
    kHeroFrameTail1 = 34,
    kHeroFrameTail2 = 35,
    kHeroFrameTail3 = 36,
    kHeroFrameTailTip = 37,
    kHeroFrameSlots = 64,
};

struct HeroBone {
    HeroFrame slot;
    int node;  // in the model's hierarchy
};

inline constexpr HeroBone kHeroBones[] = {
    {kHeroFrameHips, 1},   {kHeroFrameBelly, 2},          {kHeroFrameChest, 3},       {kHeroFrameNeck, 6},
    {kHeroFrameHead, 7},   {kHeroFrameRightShoulder, 21}, {kHeroFrameRightElbow, 22}, {kHeroFrameRightHand, 23},
    {kHeroFrameCarry, 24}, {kHeroFrameLeftShoulder, 38},  {kHeroFrameLeftElbow, 39},  {kHeroFrameLeftHand, 40},
    {kHeroFrameTail1, 53}, {kHeroFrameTail2, 54},         {kHeroFrameTail3, 56},      {kHeroFrameTailTip, 57},
};
