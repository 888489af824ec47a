/*
 * Draws two displays from the shared factory state: a count of the war room's pipes with an icon,
 * and the dynamo's gauge. Neither appears until the war room's total is recorded, and before that
 * the icon is dropped.
 */
#include "worlds/factory/factory_counter.h"

#include <algorithm>

#include "frontend/boxes.h"
#include "frontend/hud/quest_display.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/render_state.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/puzzles/war_room.h"

namespace {

constexpr RwV3d kIconPosition{-0.38f, -0.37f, 1.0f};
constexpr float kOffScreenY = 9.63f;

void showPipeCount() {
    if (makeSureWeHaveCounterIcon(waspPipeIcon, "wasp_pipeCounter", kIconPosition, {0.0f, 180.0f, 0.0f}, 0.25f))
        waspPipeIcon->destroyCode = destroyPipeIcon;

    const int standing = g_factory.warRoomShown;
    const int total = std::max(g_factory.warRoomTotal, 0);
    const bool shown = dorrelInst && isInWarRoom(dorrelInst->pos) && standing > 0;
    // The icon is kept and moved off the screen rather than destroyed, so it need not be made anew
    // each time the hero enters.
    if (waspPipeIcon) waspPipeIcon->pos.y = shown ? kIconPosition.y : kOffScreenY;
    // With 12 pipes in all and 5 standing, it reads 7 of 12.
    if (shown) textCounter(total - standing, total, {255, 255, 0, 255}, 0);
}

void showChargeGauge() {
    // Gives 0, an empty gauge, when the full charge is 0.
    const float charge = divideOrZero(g_factory.boostPower, g_factory.fullCharge());
    RwRenderStateSetBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
    renderIcon(sprites[kSpriteDynamoFrame], 255, 255, 570, 360, 32, 64);
    // The fill is added to the picture as light, over a frame blended in the usual way.
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
    renderSplitIcon(sprites[kSpriteDynamoFill], 255, 255, 570, 360, 32, 64, charge);
}

}  // namespace

void level12_counterDisplay(float, float) {
    if (g_factory.warRoomTotalState != WarRoomTotal::Recorded) {
        dropInstance(waspPipeIcon);
        return;
    }
    showPipeCount();
    if (g_factory.gaugeShown && g_factory_getSwitch(kSwitchPuzzlesArmed)) showChargeGauge();
}

void destroyPipeIcon(Instance*) { waspPipeIcon = {}; }
