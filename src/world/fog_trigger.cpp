#include "world/fog_trigger.h"

#include <cstdint>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/scene.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/light.h"
#include "script/generic/placement.h"

namespace {

constexpr float kKeep = -1.0f;

struct FogTrigger {
    float viewTarget = kKeep;
    float fogTarget = 1.0f;
    RwRGBAReal ambTarget{kKeep, kKeep, kKeep};
    RwRGBAReal amb2Target{kKeep, kKeep, kKeep};
    std::array<int, 3> colourTarget{};
    float rate = 1.0f;
    bool active = false;
};

// Moves one value after another toward its target, and remembers whether they all got there.
struct Approach {
    bool done = true;

    template <typename T>
    T operator()(T value, T target, T step) {
        if (target < 0) return value;
        if (value > target) {
            value = value - step > target ? value - step : target;
        } else if (value < target) {
            value = value + step < target ? value + step : target;
        }
        done = done && value == target;
        return value;
    }

    void light(RpLight* lamp, RwRGBAReal& colour, const RwRGBAReal& target, float step) {
        colour.red = (*this)(colour.red, target.red, step);
        colour.green = (*this)(colour.green, target.green, step);
        colour.blue = (*this)(colour.blue, target.blue, step);
        if (lamp) RpLightSetColor(lamp, colour);
    }
};

bool touchesHero(const Instance* self) {
    if (!dorrelInst) return false;
    const float reach = self->scale.x * (self->bboxMax.x - self->bboxMin.x) * 0.5f + dorrelInst->radius;
    return distanceSquared(dorrelInst->pos, self->pos) < square(reach);
}

// True once everything is at its target.
bool moveTowardTargets(const FogTrigger& trigger) {
    Approach approach;
    const float step = trigger.rate * secondsPassed;
    viewDist = approach(viewDist, trigger.viewTarget, step);
    fogDist = approach(fogDist, trigger.fogTarget, step);

    // toInt holds a step beyond an int's range at its end. The bytes move in 64 bits: moved by a step near either
    // end of an int's range (a negative rate moves them away from their targets, and they wrap), an int overflows.
    const std::int64_t colourStep = toInt(step + 1.0f);
    const auto moveByte = [&](std::uint8_t byte, int target) {
        // It is the byte as stored that reaches its target: one that a wide step wraps round onto it is there.
        Approach wide;
        const auto moved = static_cast<std::uint8_t>(wide(std::int64_t{byte}, std::int64_t{target}, colourStep));
        approach.done = approach.done && (target < 0 || moved == target);
        return moved;
    };
    const auto& [red, green, blue] = trigger.colourTarget;
    fogy.red = moveByte(fogy.red, red);
    fogy.green = moveByte(fogy.green, green);
    fogy.blue = moveByte(fogy.blue, blue);

    const float lightStep = trigger.rate / 10.0f * secondsPassed;
    approach.light(ambient, amb, trigger.ambTarget, lightStep);
    approach.light(ambient2, amb2, trigger.amb2Target, lightStep);
    return approach.done;
}

}  // namespace

void setupInst_fogTrigger(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = fogTrigger_code;
    record<FogTrigger>(self) = {};
    if (self->atomic) self->atomic->flags = kAtomicRender;
    posRotObjectScale(self);
}

void fogTrigger_setFog(Instance* self, int red, int green, int blue, float rate, float viewTarget, float fogTarget) {
    auto& trigger = record<FogTrigger>(self);
    // A byte never reaches a target above 255: the colour would wrap round, and the trigger never come to rest.
    trigger.colourTarget = {clampTo(red, -1, 255), clampTo(green, -1, 255), clampTo(blue, -1, 255)};
    trigger.rate = rate;
    trigger.viewTarget = viewTarget;
    trigger.fogTarget = fogTarget;
}

void fogTrigger_setAmb(Instance* self, float red, float green, float blue) {
    auto& trigger = record<FogTrigger>(self);
    trigger.ambTarget = {red, green, blue};
    trigger.amb2Target = trigger.ambTarget;
}

void fogTrigger_code(Instance* self) {
    auto& trigger = record<FogTrigger>(self);
    if (!trigger.active && touchesHero(self)) {
        for (Instance* other : listedObjects()) {
            if (other->code == fogTrigger_code) record<FogTrigger>(other).active = false;
        }
        trigger.active = true;
    }
    if (trigger.active && moveTowardTargets(trigger)) trigger.active = false;
}
