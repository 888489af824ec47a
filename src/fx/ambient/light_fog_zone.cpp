/*
 * Moves the global light, fog and view settings toward a zone's targets over a number of frames
 * once the camera is inside. Setup marks the targets as unset, which leaves time to write some of
 * them before the first call fills in the rest. A started flag then lets each visit run one blend.
 */
#include "fx/ambient/light_fog_zone.h"

#include "frame/maths.h"
#include "frame/scene.h"
#include "platform/engine/light.h"

namespace {

constexpr std::uint32_t kZoneFlagStarted = 0x1;
constexpr std::uint32_t kZoneFlagIncomplete = 0x20;  // some targets may still be kKeep
constexpr float kKeep = -1.0f;
constexpr int kBlendFrames = 60;

struct Setting {
    FloatWord target;
    float current;
};

std::array<Setting, 8> currentSettings() {
    return {{{kZoneAmbientRed, amb2.red},
             {kZoneAmbientGreen, amb2.green},
             {kZoneAmbientBlue, amb2.blue},
             {kZoneFogRed, static_cast<float>(fogy.red)},
             {kZoneFogGreen, static_cast<float>(fogy.green)},
             {kZoneFogBlue, static_cast<float>(fogy.blue)},
             {kZoneFogDistance, fogDist},
             {kZoneViewDistance, viewDist}}};
}

// Targets can't be negative, so a negative one counts as unset and takes the setting in force at
// the first call, not at setup.
void completeTargets(Instance* self) {
    for (const auto [target, current] : currentSettings()) {
        if (self->work[target] < 0.0f) self->work[target] = current;
    }
    self->flags &= ~kZoneFlagIncomplete;
}

void blend(const Instance* self, int framesLeft) {
    const auto toward = [&](FloatWord target, float current) {
        // Dividing what is left by the frames left gives even steps: from 0 to 60 in 60 frames,
        // each adds 1, and the last lands exactly. The caller must pass at least 1.
        return current + (self->work[target] - current) / static_cast<float>(framesLeft);
    };
    if (self->flags & kFlagZoneAmbient) {
        amb2 = {toward(kZoneAmbientRed, amb2.red), toward(kZoneAmbientGreen, amb2.green),
                toward(kZoneAmbientBlue, amb2.blue), amb2.alpha};
        if (ambient2) RpLightSetColor(ambient2, amb2);
    }
    if (self->flags & kFlagZoneFogColour) {
        fogy = {toByte(toward(kZoneFogRed, fogy.red)), toByte(toward(kZoneFogGreen, fogy.green)),
                toByte(toward(kZoneFogBlue, fogy.blue))};
    }
    if (self->flags & kFlagZoneFogDistance) fogDist = toward(kZoneFogDistance, fogDist);
    if (self->flags & kFlagZoneViewDistance) viewDist = toward(kZoneViewDistance, viewDist);
}

}  // namespace

void instSetup_lightFogAdjust(int slot) {
    Instance* self = &inst[slot];
    self->code = lightFogAdjustCode;
    for (const Setting& setting : currentSettings()) self->work[setting.target] = kKeep;
    self->flags |= kZoneFlagIncomplete;
    // A scale of 50 gives a radius of 5.
    self->radius = self->scale.x / 10.0f;
    record<LightFogZone>(self).blendFrames = kBlendFrames;
}

void lightFogAdjustCode(Instance* self) {
    auto& zone = record<LightFogZone>(self);
    if (self->flags & kZoneFlagIncomplete) completeTargets(self);

    const bool outside = self->camDist > self->radius;
    if (!outside && !(self->flags & kZoneFlagStarted)) {
        // A blendFrames of 1 jumps to the targets at once, and 0 changes nothing.
        zone.framesLeft = zone.blendFrames;
        self->flags |= kZoneFlagStarted;
    }
    if (zone.framesLeft >= 1) blend(self, zone.framesLeft--);
    // Cleared only when the blend is over and the camera is out. Leaving early lets the blend
    // finish, and staying inside doesn't start it again.
    if (zone.framesLeft < 1 && outside) self->flags &= ~kZoneFlagStarted;
}
