// Enemy tuning that level scripts set by name with "ai_cntrl:", and the movement helpers that go with it.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/vector.h"

struct Instance;

// Places in AICnt. A script gives the same name in lower case.
enum AiTuning : int {
    PIRATE_RESPAWN_TIME,
    SPIDER_ACTIVE_RANGE,
    SPIDER_HIT_POINTS,
    SPIDER_ATTACK_RANGE,
    SPIDER_ATTACK_TIME,
    SPIDER_MIN_PATROL_SPEED,
    SPIDER_MAX_PATROL_SPEED,
    SPIDER_PATROL_RADIUS,
    SPIDER_RESPAWN_MIN_TIME,
    SPIDER_RESPAWN_MAX_TIME,
    SPIDER_COLLIDE_RADIUS,
    SPIDER_TARGET_RADIUS,
    SPIDER_PROBABILITY_FLOOR,
    SPIDER_PROBABILITY_SCUTTLE,
    SPIDER_DECELERATE_RATE,
    SPIDER_MIN_PATROL_TIME,
    SPIDER_MAX_PATROL_TIME,
    SPIDER_MIN_PAUSE_TIME,
    SPIDER_MAX_PAUSE_TIME,
    SPIDER_NUMBER_BABIES,
    SPIDER_BABY_SCALE,
    SPIDER_SHOOT_SWEEP_ANGLE,
    SPIDER_SHOOT_SWEEP_ANGLE_INC,
    SPIDER_ROTATE_GUN,
    SPECTRE2_ACTIVATE_RADIUS,
    SPECTRE2_DEACTIVATE_RADIUS,
    SPECTRE2_ALPHA,
    SPECTRE2_HIT_FLASH_TIME,
    SPECTRE2_HIT_POINTS,
    SPECTRE2_PATROL_SPEED,
    SPECTRE2_PATROL_RADIUS_MAX,
    SPECTRE2_PATROL_RADIUS_MIN,
    SPECTRE2_RESPAWN_MIN_TIME,
    SPECTRE2_RESPAWN_MAX_TIME,
    SPECTRE2_COLLIDE_RADIUS,
    SPECTRE2_MIN_PATROL_SPEED,
    SPECTRE2_MAX_PATROL_SPEED,
    SPECTRE2_FREEZE_TIME,
    SPECTRE2_BALL_SWOOP_FORCE,
    SPECTRE2_BALL_SWOOP_SPEED,
    SPECTRE2_ALPHA_MIN,
    SPECTRE2_ALPHA_MAX,
    kAiTuningCount,
};

struct AiControl {
    int typeIndex = 0;  // of the object in whose block it was last set
    std::string_view name;
    float value = 0.0f;  // 0 until a script sets it; it then lasts from level to level
    float value2 = 0.0f;
    float value3 = 0.0f;
    float value4 = 0.0f;
};

inline std::array<AiControl, kAiTuningCount> AICnt;

inline float aiValue(AiTuning entry) { return AICnt[entry].value; }

// Names the entries, at engine start.
void AiInitControls();

// `slot` is the object being set up, or kNoSlot. A name that is not exactly an entry's changes nothing.
void scriptExe_setAICntrl(int slot, std::string_view name, float value, float value2, float value3, float value4);

// Sends the object along its heading (toward -z at 0) at a random speed, tripled with the given probability, and
// returns that speed. Always two draws.
float AiSetRandomMoveSpeed(Instance* self, AiTuning minimum, AiTuning maximum, AiTuning probability);

// Unless the object is already moving along `direction`, turns it by up to a degree and sets it going at `speed`.
void AiSetRotateFromRadius(Instance* self, const RwV3d& direction, float speed);

// Limits the length of `vel` and returns it.
float aiCapSpeed(Instance* self, float maximum);
