/*
 * Takes the hero through a portal and on to the next level. beginPortalEntry notes the destination
 * and swaps his code for enterPortal, which then tumbles, shrinks and darkens him frame by frame
 * as he drifts towards the portal. aura_bri is the clock: when it gets to 0, the level is
 * requested and his code is cleared.
 */
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/screen_flags.h"
#include "hero/aura.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/appearance.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/timeline.h"
#include "worlds/house/portal.h"

namespace {

constexpr float kEntryFrames = 225.0f;
constexpr float kDriftDistance = 0.4f;

// A record of the hero's.
struct PortalEntry {
    float portalFrames = 0.0f;
    float portalSpin = 0.0f;
    InstanceRef enteredPortal;
};

void darkenAndShrink(Instance* hero) {
    // From a brightness of 1 this takes about 225 frames, in which the scale falls to 0.99^225,
    // about a tenth.
    aura_bri = std::fmax(aura_bri - 1.0f / kEntryFrames, 0.0f);
    if (const int grey = toInt(255.0f * aura_bri); grey != 0) colour_object(hero, grey, grey, grey);
    hero->scale = uniform(hero->scale.x * 0.99f);
}

void tumble(const Instance* hero, PortalEntry& entry) {
    // The turning builds up to full speed over the first 20 frames.
    entry.portalSpin += 0.05f;
    const float spin = std::fmin(entry.portalSpin, 1.0f);
    RwMatrixRotate(dorMat, dorMat.right, 2.0f * spin, RwCombine::PostConcat);
    RwMatrixRotate(dorMat, dorMat.up, 3.5f * spin, RwCombine::PostConcat);
    RwMatrixRotate(dorMat, dorMat.at, -5.0f * spin, RwCombine::PostConcat);
    SnapMatrix(dorMat);
    RwMatrixUpdate(dorMat);
    RwMatrixScale(dorMat, hero->scale, RwCombine::PreConcat);
}

void leaveLevel(Instance* hero, const PortalEntry& entry) {
    requestLevelNow(newlevel);
    hero->code = hero->savedCode = nullptr;
    // A flat portal has no WorldPortal record to find, hence the test.
    if (auto* vortex = findRecord<WorldPortal>(entry.enteredPortal)) vortex->glow = 1;
}

void drift(Instance* hero, const PortalEntry& entry) {
    if (entry.enteredPortal) {
        const RwV3d goal = entry.enteredPortal->pos - 0.2f * hero->vel;
        // The step is 0.4 / 225 whatever the distance, so the pull covers about 0.4 in all.
        hero->pos += unit(goal - hero->pos) * (kDriftDistance / kEntryFrames);
    }
    vecPosRotDorrel(hero);
}

}  // namespace

void beginPortalEntry(Instance* portal) {
    camMode[0] = kCameraWatch;
    camDamp[0] = 0.0f;
    dorrelInst->code = enterPortal;
    record<PortalEntry>(dorrelInst) = {.enteredPortal = portal};
    newlevel = portal->work[kDestLevel];
}

void enterPortal(Instance* hero) {
    if (padEventST() && !isPauseScreenUp() && !CREDIT_MENU && cinematic < 0.0f) {
        // With enterPortal in savedCode, a pause that restores it goes on with the entry. The fade
        // and the drift stand still meanwhile.
        hero->savedCode = enterPortal;
        PAUSE_MENU_FLAG = true;
        return;
    }
    if (isPauseScreenUp()) return;

    auto& entry = record<PortalEntry>(hero);
    entry.portalFrames += 1.0f;
    darkenAndShrink(hero);
    tumble(hero, entry);
    if (aura_bri <= 0.0f) leaveLevel(hero, entry);
    drift(hero, entry);
}
