/*
 * Draws the hero's shot icons, comet and health gauges and power points, then separately the power
 * bars of bosses and the black bars of cutscenes. render_DorrelInterface sets up the render states
 * once for its helpers and restores them afterwards, so the helpers depend on being called from
 * there and in that order. The gauges read dorrelStats directly, while each power bar keeps its
 * own animation state in its record.
 */
#include "frontend/hud/hero_hud.h"

#include <numbers>

#include "frame/cheats.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frontend/boxes.h"
#include "frontend/screen_flags.h"
#include "fx/pickups/ammo_icons.h"
#include "hero/stats.h"
#include "platform/engine/render_state.h"
#include "script/generic/power_bar.h"
#include "world/banks/banks.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr int kFull = 255;
constexpr float kLowHealth = 0.33f;

// The health picture's fill runs from row 5 to row 59 of 64.
constexpr float kHealthFillStart = 0.078125f;
constexpr float kHealthFillRange = 0.84375f;

float share(int value, int maximum) { return divideOrZero(static_cast<float>(value), static_cast<float>(maximum)); }

// amount x value / maximum, multiplied before it divides.
float share(float amount, int value, int maximum) {
    return divideOrZero(amount * static_cast<float>(value), static_cast<float>(maximum));
}

void drawShotIcon(SpriteId sprite, int brightness, float y) {
    // The brightness serves as both grey level and alpha, so an empty kind is darker and more
    // transparent.
    renderIcon(sprites[sprite], brightness, brightness, 28, y, 32, 32);
}

// The selected kind is left out: a live object stands in its place.
void drawShotKinds() {
    const PlayerStats& stats = dorrelStats;
    if (stats.selectedShot != kSelectNormal) drawShotIcon(kSpriteSpiritIcon, kFull, 43);
    if (stats.selectedShot != kSelectFire) {
        const bool loaded = stats.fireAmmo > 0;
        drawShotIcon(loaded ? kSpriteFireIcon : kSpriteFireIconEmpty, loaded ? kFull : 90, 81);
    }
    if (stats.selectedShot != kSelectIce) {
        const bool loaded = stats.iceAmmo > 0;
        drawShotIcon(loaded ? kSpriteIceIcon : kSpriteIceIconEmpty, loaded ? kFull : 127, 123);
    }

    createNormalSBlastIcon({0.603f, 0.4f, 1.0f});
    createFireSBlastIcon({0.603f, 0.31f, 1.0f});
    createIceSBlastIcon({0.603f, 0.22f, 1.0f});
}

void drawCometGauge() {
    renderIcon(sprites[kSpriteCometFrame], kFull, kFull, 20, 392, 32, 64);
    renderSplitIcon(sprites[kSpriteCometFill], kFull, kFull, 20, 392, 32, 64, share(dorrelStats.comet, MAX_COMET));
}

// From 240 down to 0 and back, over 32 frames.
int blinkAlpha() {
    const int phase = framecnt % 32 - 16;
    // The two halves mirror each other: phase -16 gives 16 x 15 = 240, phases -1 and 0 give 0, and
    // phase 15 gives 240 again. Without the -1 the peak would be 256, too large for a byte.
    return 16 * (phase < 0 ? -phase - 1 : phase);
}

void drawHealthGauge() {
    const float health = share(dorrelStats.health, MAX_HEALTH);
    const int alpha = health < kLowHealth && !PAUSE_MENU_FLAG ? blinkAlpha() : kFull;
    // At half health the fraction is 0.078125 + 0.421875 = 0.5, so the fill's top edge is at 392 +
    // 32 = 424.
    renderSplitIcon(sprites[kSpriteHealthFill], kFull, alpha, 36, 392, 64, 64,
                    kHealthFillStart + share(kHealthFillRange, dorrelStats.health, MAX_HEALTH));
    // The overlay adds its light to the fill. The state stays set, so the power points drawn next
    // are additive too.
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
    renderIcon(sprites[kSpriteHealthOverlay], kFull, alpha, 36, 392, 64, 64);
}

// In an arc up the right side of the health gauge.
void drawPowerPoints() {
    const int gaps = MAX_POWER - 1;
    for (int i = 0; i < dorrelStats.power; ++i) {
        // As i goes from 0 to gaps, y rises on the screen from 436 to 388, while x swings out from
        // 76 to 92 at the middle and back.
        const float x = 76 + 16 * std::sin(share(std::numbers::pi_v<float>, i, gaps));
        const int y = 436 - 48 * i / gaps;
        renderIcon(sprites[kSpritePowerPoint], kFull, kFull, x, y, 22, 22);
    }
}

void animate(PowerBar& bar) {
    // The shown value follows the real one by a point every fourth frame, so a loss of 10 takes
    // about 40 frames to drain. Each step lights the bar up fully; after the last one it fades by
    // 1 a frame to its resting alpha.
    if (framecnt % 4 == 0 && bar.shown != bar.current) {
        bar.shown += bar.shown < bar.current ? 1 : -1;
        if (bar.shown < 0) bar.shown = 0;
        bar.alpha = kFull;
    }
    if (bar.alpha > bar.restingAlpha) --bar.alpha;
}

void drawPowerBar(PowerBar& bar) {
    // The bar shrinks with distance: size 1 is 100 pixels wide at distance 1 and 50 at 2. The
    // lower limit keeps the division away from zero.
    const float distance = bar.boss->camDist < 0.1f ? 0.1f : bar.boss->camDist;
    const float width = 100 * bar.size / distance;
    const float height = 10 * bar.size / distance;
    const float left = kScreenMiddleX - width / 2 + bar.offsetX;
    const float top = kScreenMiddleY - height / 2 + bar.offsetY;

    const float remaining = share(bar.current, bar.full);
    const std::uint8_t alpha = toByte(bar.alpha);
    const RwRGBA green{40, 128, 40, alpha};
    const RwRGBA yellow{128, 128, 40, alpha};
    const RwRGBA red{128, 40, 40, alpha};
    // The colours already hold the old alpha, so a step moves the draining part in this frame but
    // brightens the bar in the next.
    animate(bar);

    RwRenderStateSet(kStateVertexAlpha, true);
    RwRenderStateSet(kStateFog, false);
    const float end = left + width * remaining;
    // Exactly half is already yellow, and exactly a tenth is red.
    drawRect({left, top, end, top + height}, remaining > 0.5f ? green : remaining > 0.1f ? yellow : red);
    drawRect({end, top, left + share(width, bar.shown, bar.full), top + height}, red);  // damage still draining
    drawFrame(rectAt(left, top, width, height), {128, 128, 0, alpha});
}

}  // namespace

void render_DorrelInterface() {
    const RwRenderStates saved = rwRenderStates;
    useAlphaBlending();
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Clamp);
    RwRenderStateSet(kStateVertexAlpha, true);
    RwRenderStateSet(kStateFog, false);

    drawShotKinds();
    // The cheats refill the stats before the gauges read them, so the gauges show full in the same
    // frame.
    if (dorCheat_get(kCheatComet)) dorrelStats.comet = MAX_COMET;
    if (dorCheat_get(kCheatHealth)) dorrelStats.health = MAX_HEALTH;
    drawCometGauge();
    drawHealthGauge();
    drawPowerPoints();

    rwRenderStates = saved;
}

void render_Health() {
    for (Instance* other : listedObjects()) {
        if (other->code != powerBarCode || !(other->flags & kPowerBarInView)) continue;
        auto& bar = record<PowerBar>(other);
        // drawPowerBar reads the boss's distance without a check of its own, so a bar that has no
        // boss must stop here.
        if (bar.boss && bar.full > 0) drawPowerBar(bar);
    }
}

void renderCinematics() {
    constexpr RwRGBA kBarColour{5, 5, 5, 255};
    constexpr float kBottom = 482;
    if (CINEMATIC_OFF) return;
    RwRenderStateSet(kStateVertexAlpha, false);
    useAlphaBlending();
    drawRect({0, 0, kScreenWidth, cinematic}, kBarColour);
    // With cinematic at 60 the bars cover 0 to 60 and 422 to 482.
    drawRect({0, kBottom - cinematic, kScreenWidth, kBottom}, kBarColour);
}
