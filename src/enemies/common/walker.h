// What the walking enemies have in common: their record, their setup, the turn-and-walk step and their end.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "script/instance.h"

// One numbering for all walkers. A type uses those that it needs.
enum class WalkerState {
    None = 0,
    Idle = 1,
    Attacking = 2,
    Walking = 3,
    Dying = 4,
    Blocking = 5,
    Fading = 6,
    Drawing = 7,  // a bow
    Staggered = 8,
    Facing = 9,  // the hero
};

// The clips that the shared routines start.
enum WalkerClip : int {
    kWalkerClipDeath = 0,
    kWalkerClipIdle = 1,
    kWalkerClipFidget = 2,
    kWalkerClipAttack = 3,
    kWalkerClipWalk = 4,
};

// A walker's own bits of Instance::flags.
inline constexpr std::uint32_t kWalkerFlagChasing = 0x1;
inline constexpr std::uint32_t kWalkerFlagArrived = 0x2;
inline constexpr std::uint32_t kWalkerFlagNoCollision = 0x4;

// A timer that outlasts any clip.
inline constexpr float kLongTimer = 100.0f;

struct Walker {
    float speed = 0.0f;             // units per frame
    float targetSpeed = 0.0f;       // what `speed` eases toward while walking
    float timer = 0.0f;             // seconds left in the state or clip
    RwFrame* boneFrameA = nullptr;  // the weapon or the hand
    RwFrame* boneFrameB = nullptr;  // the hips, where the body strikes the ground
    InstanceRef extraInst;          // a weapon trail or a halo, deleted with the enemy
    bool trailOn = false;
    const RwV3d* target = &roamPoint;  // or the hero's position
    WalkerState state = WalkerState::None;

    RwV3d homePos;  // where it was placed: the centre of its territory
    RwV3d roamPoint;
    std::vector<float>
        clipTimes;  // per clip, the timer that it starts with; entry 0 is the moment of the body's impact
};

// Loading.

struct EnemyClipFile {
    std::string_view name;  // "idle.ska"
    bool playsOnce = false;
};
inline constexpr bool kPlaysOnce = true;

// Fills a catalogue type's clips 0, 1, ... from one folder, whose path ends in a slash.
void loadEnemyClips(int tocIndex, std::string_view folder, std::initializer_list<EnemyClipFile> files);

// Setup.

// Takes the model out of the world's pass and collision tests, and draws it blended, opaque and white.
void showAsEnemy(Instance* self);

// showAsEnemy, then idling on the spot with `homePos`, `roamPoint` and `clipTimes` filled. Entry 1 of the times is
// replaced by an idle time. Two draws: `timer`, then that entry.
Walker& setUpWalker(Instance* self, std::initializer_list<float> clipTimes);

// Gives the owner a blob shadow as its `link`, and returns it; null when the table is full.
Instance* init_shadow(int ownerSlot);

// The same, for an owner who keeps to one floor: the shadow lies at the height of the floor under him as he stands, and
// asks the world nothing more.
void initShadowOnFloor(Instance* owner);

// Steps of a type's code.

// 3 to 8 seconds. One draw.
float randomIdleTime();

// Advances `timer` at the pace of the animation.
inline void lowerTimer(const Instance* self, Walker& walker) { walker.timer -= self->animSpeed / 60.0f; }

// Each starts a clip at normal speed, with or without a blend, and sets `timer`.
void cutToClip(Instance* self, int clip, float timer);
void blendToClip(Instance* self, int clip, float timer);

// Blends into the idle clip for a random idle time, and enters the state.
void startIdling(Instance* self, WalkerState state = WalkerState::Idle);

// Once the timer or a one-shot clip has run out, the idle clip gives way to the fidget, and any other to the idle.
void alternateIdleClips(Instance* self);

// Starts the attack clip and the state, with the hero as the target.
void startAttack(Instance* self, int clip = kWalkerClipAttack, WalkerState state = WalkerState::Attacking);

// Gives up the chase and walks back to `roamPoint`.
void returnToRoamPoint(Instance* self);

// Turns toward `target` by at most so many degrees and, in the walking state, walks toward it. On arrival the walker
// idles, faces the hero and raises kWalkerFlagArrived.
void turn2Face(Instance* self, float maxTurn);

// Plays the clip at the pace of the ground covered since `before`.
void matchClipToStride(Instance* self, const RwV3d& before, float stepLength);

// The end.

// The code of a dying walker: the death clip, dust where the body lands, a fade, deletion.
void dieFadeCode(Instance* self);

// Destroy callbacks: the two bone frames and `extraInst`; and the same for those that walk a path.
void del_enemy(Instance* self);
void del_gun_pirate(Instance* self);
void del_wizard(Instance* self);
