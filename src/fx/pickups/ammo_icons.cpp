/*
 * Keeps one live object per kind of shot for the HUD and runs it with callbacks of its own. A
 * create function returns the icon in its global if there is one; otherwise createIcon builds a
 * highlight and then the icon, and swaps in the HUD's code and destroy callbacks. From then on the
 * icon's code asks isActive whether its parts are to show, and dontDrawWhenTalking can still hide
 * them. The destroy callbacks clear the global, so that a later call builds the icon anew.
 */
#include "fx/pickups/ammo_icons.h"

#include "fx/draw/sprites.h"
#include "fx/pickups/jar.h"
#include "hero/stats.h"
#include "script/generic/appearance.h"
#include "script/generic/emitter.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/cutscene/timeline.h"

namespace {

// ammoWord points into dorrelStats, so the highlight follows the stock without being told of
// changes. The highlight's code reads through it without a test for null, hence createHighlight
// fills this record before it hands the object on.
struct Highlight {
    const int* ammoWord = nullptr;
    int iconShot = kSelectNormal;
};

void pickupIconHighlight_code(Instance* self) {
    Particle* particle = particleAt(self, 0);
    if (!particle) return;
    const auto& highlight = record<Highlight>(self);
    // Unlike the icon, the highlight also shows for a kind that is not selected, as long as its
    // stock is not 0. A null draw callback is what hides it.
    const bool shown = cinematic < 0.0f && *highlight.ammoWord != 0;
    self->drawCode = shown ? fastsprites_drawcode : nullptr;
    if (!shown) return;

    const bool selected = dorrelStats.selectedShot == highlight.iconShot;
    particle->texture = sprites[selected ? kSpriteGreyRing : kSpriteTrail];
    particle->rgba.alpha = selected ? 90 : 120;
}

void moveToHudLayer(Instance* pool) {
    if (!pool) return;
    pool->flags |= kFlagHud;
    pool->layer = kLayerHud;
}

void moveModelToHud(Instance* model) {
    if (!model) return;
    // Takes away the render flag, such as createBall gives the ball of ice. The icon's code brings
    // the model up to date with updateHudObject instead.
    setAtomicFlags(model, 0);
    model->flags |= kFlagHud;
}

Instance* createHighlight(const RwV3d& point, const Highlight& highlight) {
    Instance* self = instanceAt(init_particle_inst(point, pickupIconHighlight_code, nullptr, 1));
    if (!self) return nullptr;
    moveToHudLayer(self);
    add_particle(self, point, 0.2f, 0.0f, sprites[kSpriteTrail], {255, 255, 255, 32});
    record<Highlight>(self) = highlight;
    return self;
}

// The icon's callbacks replace those that its type's setup gave it.
Instance* createIcon(std::string_view type, const RwV3d& point, const Highlight& watched, InstanceCode code,
                     InstanceCode destroy) {
    Instance* highlight = createHighlight(point, watched);
    Instance* icon = instanceAt(scriptExe_makeInstanceFromName(type));
    if (icon) {
        icon->pos = point;
        g_objTOC_setInstDefaults(icon->index);
    }
    // The test comes after the defaults are set, so an icon that did not survive that call is
    // caught as well as one that was not made.
    if (!isAlive(icon)) {
        del_inst(highlight);  // the next attempt makes its own
        return nullptr;
    }
    icon->destroyCode = destroy;
    icon->code = code;
    return icon;
}

// Only a pickup's content is shown, not its jar.
Pickup& hideJar(Instance* icon) {
    moveModelToHud(icon);
    // It stays hidden because createIcon has replaced the jar's code, whose showJar would make it
    // visible again.
    icon->renderMode = RenderMode::Hidden;
    return record<Pickup>(icon);
}

bool isActive(SelectedShot shot) { return dorrelStats.selectedShot == shot && cinematic < 0.0f; }

// Shows or hides one part of a pickup's icon, with its count. True when the part is there and is to be animated.
bool presentPart(Instance* part, SelectedShot shot, bool& drawCount, InstanceCode drawCallback) {
    if (!part) return false;
    // The count's flag has to be set before dontDrawWhenTalking, which clears it while the
    // timeline plays; the other way round the count would stay on screen. The result is still true
    // in that case, so the hidden part goes on being animated.
    const bool active = drawCount = isActive(shot);
    if (active) {
        dontDrawWhenTalking(part, RenderMode::Additive, drawCallback);
    } else {
        part->renderMode = RenderMode::Hidden;
    }
    return active;
}

void normalSBlastIconCode(Instance* self) {
    if (self->atomic) self->renderMode = RenderMode::Hidden;
    Instance* fountain = record<EmitterParent>(self).emitter;
    if (!isActive(kSelectNormal)) {
        if (fountain) fountain->renderMode = RenderMode::Hidden;
        return;
    }
    if (fountain) dontDrawWhenTalking(fountain, RenderMode::Additive, fastsprites_radius_drawcode);
    bpSys_PropsSetupSpeed(self, 0.039f, -0.0005f);
    bpSys_PropsSetupSize(self, 0.6f, 0.6f);
    bpSysParentCode(self);
}

void fireSBlastIconCode(Instance* self) {
    const auto& pickup = record<Pickup>(self);
    Instance* flames = pickup.companionInst;
    if (!presentPart(flames, kSelectFire, DRAWFIRESHOTAMMO, fastsprites_drawcode)) return;
    for (Particle& flame : liveParticles(flames)) flame.texture = sprites[kSpriteOrangeFlame];
    animateFlames(flames, self->pos, pickup.effectRadius, kIconFlames);
}

void iceSBlastIconCode(Instance* self) {
    const auto& pickup = record<Pickup>(self);
    if (Instance* ball = pickup.companionInst; presentPart(ball, kSelectIce, DRAWICESHOTAMMO, nullptr)) {
        ball->pos = self->pos;
        // Seven tenths of the turn that the ball makes in a jar: 3.5 for 5 and 2.8 for 4.
        ball->angY += 3.5f;
        ball->angX += 2.8f;
        updateHudObject(ball);
    }
    if (Instance* snow = pickup.snowInst; presentPart(snow, kSelectIce, DRAWICESHOTAMMO, fastsprites_drawcode)) {
        animateSnow(snow, self->pos, pickup.effectRadius);
    }
}

void normalSBlastIcon_destroycode(Instance* self) {
    normalSBlastIcon = nullptr;
    dropInstance(record<EmitterParent>(self).emitter);
}

void fireSBlastIcon_destroycode(Instance* self) {
    fireSBlastIcon = nullptr;
    // createIcon has replaced the destroy callback that setUpJar gives a jar, so it is called from
    // here.
    pickupDestroyCode(self);
}

void iceSBlastIcon_destroycode(Instance* self) {
    iceSBlastIcon = nullptr;
    icePickupDestroy(self);
}

}  // namespace

Instance* createNormalSBlastIcon(const RwV3d& point) {
    // An existing icon keeps its place: the point matters only when one is made.
    if (normalSBlastIcon) return normalSBlastIcon;
    return normalSBlastIcon = createIcon("sblast_hud_icon", point, {&dorrelStats.normalShots, kSelectNormal},
                                         normalSBlastIconCode, normalSBlastIcon_destroycode);
}

Instance* createFireSBlastIcon(const RwV3d& point) {
    if (fireSBlastIcon) return fireSBlastIcon;
    fireSBlastIcon = createIcon("pickfire", point, {&dorrelStats.fireAmmo, kSelectFire}, fireSBlastIconCode,
                                fireSBlastIcon_destroycode);
    if (fireSBlastIcon) moveToHudLayer(hideJar(fireSBlastIcon).companionInst);
    return fireSBlastIcon;
}

Instance* createIceSBlastIcon(const RwV3d& point) {
    if (iceSBlastIcon) return iceSBlastIcon;
    iceSBlastIcon =
        createIcon("pickice", point, {&dorrelStats.iceAmmo, kSelectIce}, iceSBlastIconCode, iceSBlastIcon_destroycode);
    if (iceSBlastIcon) {
        const Pickup& pickup = hideJar(iceSBlastIcon);
        moveModelToHud(pickup.companionInst);
        moveToHudLayer(pickup.snowInst);
    }
    return iceSBlastIcon;
}

void dontDrawWhenTalking(Instance* icon, RenderMode renderMode, InstanceCode drawCallback) {
    if (g_tomAnim.paused) {
        icon->renderMode = renderMode;
        // A callback that is already there is kept, and hiding removes only the one passed in, so
        // a different one survives both.
        if (!icon->drawCode) icon->drawCode = drawCallback;
        return;
    }
    icon->renderMode = RenderMode::Hidden;
    if (icon->drawCode == drawCallback) icon->drawCode = nullptr;
    // Both counts go, whichever icon asked. presentPart sets them again when the icons next run.
    DRAWICESHOTAMMO = DRAWFIRESHOTAMMO = false;
}
