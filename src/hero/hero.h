// The hero: what the rest of the game knows about him, and his creation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hero/bones.h"
#include "platform/engine/matrix.h"
#include "platform/engine/texture.h"
#include "script/instance.h"

// His own bits of Instance::flags.
inline constexpr std::uint32_t kHeroFlagScaring = 0x10;  // wobbling: nothing can hit him
inline constexpr std::uint32_t kHeroFlagPoseFrozen = 0x20;
inline constexpr std::uint32_t kHeroFlagComet = 0x100;    // boosting: a ram hurts enemies
inline constexpr std::uint32_t kHeroFlagSpare = 0x400;    // cleared along with the comet bit by some scenes
inline constexpr std::uint32_t kHeroFlagHolding = 0x800;  // one hand carries something

inline constexpr int kHeroRestingAlpha = 180;

// What his body is doing, as far as the choice of clips is concerned.
enum class HeroAnimState {
    StrafingLeft = 0,
    StrafingRight = 1,
    FlyingBack = 3,
    Hovering = 6,  // or idling
    Hurt = 12,
    Flying = 15,
    Dying = 18,
    BankingLeft = 21,
    BankingRight = 22,
};

// The hero's record. Of his Instance, `vel` is his last move, `hitTimer` his immunity, `sound3d` the charge sound (and
// his voice while he speaks), and `link` his shadow.
struct Hero {
    // Motion.
    RwV3d impulse;     // a world-space push from others, folded into his speeds by his next move
    RwV3d localSpeed;  // along his right, up and at axes, in 0.0002 units per frame
    RwV3d turnRate;    // pitch, yaw and roll, in hundredths of a degree per frame

    // The movement clip, and the one that is to follow it.
    HeroAnimState animState = HeroAnimState::StrafingLeft;
    int animHold = 0;  // frames in which the movement clip may not change
    int queuedClip = 0;
    HeroAnimState queuedForState = HeroAnimState::StrafingLeft;
    HeroAnimState queuedNextState = HeroAnimState::StrafingLeft;
    int queueTimer = 0;
    float queuedSpeed = 0.0f;

    // Blinking.
    Ref<RwTexture> savedEyeTexture;  // while his eyes are shut
    int blinkTimer = 0;
    int eyeMaterial = -1;

    // Weapons.
    int fireCooldown = 0;
    int chargeFrames = 0;
    InstanceRef chargeEffect;        // at the hand that throws next
    InstanceRef secondChargeEffect;  // at the other, for a double shot
    RwFrame* chargeHand = nullptr;   // the hands they were made for
    RwFrame* secondChargeHand = nullptr;
    InstanceRef homingMarker;
    int scareTimer = 0;

    int cometSound = kNoChannel;
    int locksShot = 0;    // off chests, in this level
    InstanceRef carried;  // a loose object that he has picked up

    std::vector<RwV3d> restVertices;  // the model before any wobble
    std::vector<int> boneParents;     // per node; -1 for the root
};

// Null while the level has no hero.
inline Instance* dorrelInst = nullptr;

// The record of dorrelInst, who has to exist.
inline Hero& heroRecord() { return record<Hero>(dorrelInst); }

// His orientation. Its position is not used: every frame it is copied into his frame and moved to his position.
inline RwMatrix dorMat;

// His bones' frames, by HeroFrame. Their world matrices are in his model's space.
inline std::array<RwFrame*, kHeroFrameSlots> dorrelFrames{};
inline int numDorrelFrames = 0;

// Where he was placed, and where a respawn puts him.
inline RwV3d StartPos;

// The slots of the hero and of his shadow, per player. There is only ever player 0.
inline int player = 0;
inline std::array<int, 8> player_id{};
inline std::array<int, 8> glow_id{};

// His alpha before the camera fades him near the lens, and whether the camera is to restore it once it is clear.
inline int dorrel_alpha = kHeroRestingAlpha;
inline bool Dorrelfade = false;

// The object that a level has put in his place. From then on he is not drawn (g_renderDorrel).
inline InstanceRef g_iAmDorrelObj;

// The two setup phases of the type "dorrel".
void se_dffSetup_dorrel(int catalogueIndex);
void instSetup_dorrel(int slot);

// The part of the setup that makes `hero` the one the player flies.
void setup_player(Instance* hero);

void iAmDorrel_init(Instance* marker);
