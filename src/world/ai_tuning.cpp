/*
 * Keeps a table of named numbers that scripts set and enemy code reads by enum place, and steers
 * objects by heading and speed. AiInitControls has to run before the first script value arrives,
 * because the setter gives up at an unnamed entry. The movement helpers write velocity and
 * heading, not position.
 */
#include "world/ai_tuning.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "platform/engine/frame.h"
#include "script/instance.h"

namespace {

// In the order of AiTuning.
constexpr std::string_view kNames[] = {
    "pirate_respawn_time",        "spider_active_range",          "spider_hit_points",
    "spider_attack_range",        "spider_attack_time",           "spider_min_patrol_speed",
    "spider_max_patrol_speed",    "spider_patrol_radius",         "spider_respawn_min_time",
    "spider_respawn_max_time",    "spider_collide_radius",        "spider_target_radius",
    "spider_probability_floor",   "spider_probability_scuttle",   "spider_decelerate_rate",
    "spider_min_patrol_time",     "spider_max_patrol_time",       "spider_min_pause_time",
    "spider_max_pause_time",      "spider_number_babies",         "spider_baby_scale",
    "spider_shoot_sweep_angle",   "spider_shoot_sweep_angle_inc", "spider_rotate_gun",
    "spectre2_activate_radius",   "spectre2_deactivate_radius",   "spectre2_alpha",
    "spectre2_hit_flash_time",    "spectre2_hit_points",          "spectre2_patrol_speed",
    "spectre2_patrol_radius_max", "spectre2_patrol_radius_min",   "spectre2_respawn_min_time",
    "spectre2_respawn_max_time",  "spectre2_collide_radius",      "spectre2_min_patrol_speed",
    "spectre2_max_patrol_speed",  "spectre2_freeze_time",         "spectre2_ball_swoop_force",
    "spectre2_ball_swoop_speed",  "spectre2_alpha_min",           "spectre2_alpha_max",
};
// Catches a missing or extra name but not a swapped pair, which would send a script's value to the
// wrong entry.
static_assert(std::size(kNames) == kAiTuningCount);

// The heading is in degrees: 0 gives -z and 90 gives -x. The y velocity is left as it is.
void moveAlongHeading(Instance* self, float speed) {
    const float heading = toRadians(self->angY);
    self->vel.x = -speed * std::sin(heading);
    self->vel.z = -speed * std::cos(heading);
}

}  // namespace

void AiInitControls() {
    for (int i = 0; i < kAiTuningCount; ++i) AICnt[i].name = kNames[i];
}

void scriptExe_setAICntrl(int slot, std::string_view name, float value, float value2, float value3, float value4) {
    for (AiControl& entry : AICnt) {
        if (entry.name.empty()) return;
        if (entry.name != name) continue;

        // Without an object the entry keeps its earlier type index, but the values are still
        // stored.
        if (const Instance* object = instanceAt(slot)) entry.typeIndex = object->tocIndex;
        entry.value = value;
        entry.value2 = value2;
        entry.value3 = value3;
        entry.value4 = value4;
        return;
    }
}

float AiSetRandomMoveSpeed(Instance* self, AiTuning minimum, AiTuning maximum, AiTuning probability) {
    float speed = aiValue(minimum) + randOneNew() * (aiValue(maximum) - aiValue(minimum));
    // Tripling may pass the maximum: between 0.01 and 0.03 a draw of 0.5 gives 0.02, which becomes
    // 0.06.
    if (randOneNew() < aiValue(probability)) speed *= 3.0f;
    moveAlongHeading(self, speed);
    return speed;
}

void AiSetRotateFromRadius(Instance* self, const RwV3d& direction, float speed) {
    // An object at rest gives 0 here, so it is turned and started.
    if (dot(self->vel, direction) > 0.0f) return;
    // The sine of the angle off the forward axis, added as degrees. A direction straight ahead or
    // behind gives 0 and no turn.
    self->angY += dot(self->frame->matrix.right, unit(direction));
    moveAlongHeading(self, speed);
}

float aiCapSpeed(Instance* self, float maximum) {
    // Normalizing returns the old length, and the smaller number is then multiplied back in: with
    // a maximum of 0.2, length 0.5 becomes 0.2 and 0.1 stays.
    const float speed = std::fmin(RwV3dNormalize(self->vel), maximum);
    self->vel *= speed;
    return speed;
}
