// The jars that hold one model: a turning magnet for homing shots, a rising arrow for comet energy.
#include <cstdlib>

#include "frame/clock.h"
#include "fx/pickups/jar.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"

namespace {

// Reaches runJar's pickups through setUpJar; the two models here ignore it and use distances of
// their own.
constexpr float kEffectRadius = 0.045f;

// Both models lie flat in their files.
Instance* createUprightContent(Instance* jar, std::string_view name) {
    // Without a model the jar still runs as an empty one, because the functions that move or show
    // the content test for null.
    Instance* model = createContentModel(jar, name);
    if (!model) return nullptr;
    record<Pickup>(jar).companionInst = model;
    model->angX = 270.0f;
    posRotObject(model);
    return model;
}

// At 5 degrees a frame a full turn takes 72 frames. The position is copied again each time because
// the jar may be following a carrier.
void turnMagnet(Instance* jar, Pickup& pickup) {
    Instance* magnet = pickup.companionInst;
    if (!magnet) return;
    magnet->pos = jar->pos;
    magnet->angY += 5.0f;
    posRotObject(magnet);
}

void showMagnet(Pickup& pickup, bool shown) {
    if (Instance* magnet = pickup.companionInst) setAtomicFlags(magnet, shown ? unsigned{kAtomicRender} : 0);
}

// It rises from red to green every 32 frames, fading in and out on the way.
void raiseArrow(Instance* jar, Pickup& pickup) {
    Instance* arrow = pickup.companionInst;
    if (!arrow) return;
    // Runs 0, 8, 16 up to 248 and starts again. The frame counter is shared, so arrows in
    // different jars move in step.
    const int rise = 8 * (framecnt & 31);
    // Peaks half-way: 1 at rise 0, 129 at rise 128, 9 at rise 248. The jump back to the bottom
    // therefore happens while the arrow is nearly invisible.
    arrow->alpha = 129 - std::abs(128 - rise);
    colour_object(arrow, 255 - rise, rise, 0);
    // From 0.02 below the jar's centre to about 0.03 above it, since 0.0002 * 248 - 0.02 = 0.0296.
    arrow->pos = jar->pos + kAxisY * (0.0002f * static_cast<float>(rise) - 0.02f);
    posRotObject(arrow);
}

void showArrow(Pickup& pickup, bool shown) {
    if (Instance* arrow = pickup.companionInst) arrow->renderMode = shown ? RenderMode::Additive : RenderMode::Hidden;
}

}  // namespace

int createHomingPickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, homingPickupCode, kEffectRadius, respawnSeconds, carrier);
    if (jar) createUprightContent(jar, "magnet");
    return index;
}

void homingPickupCode(Instance* self) {
    runJar(self, {kPickupHoming, turnMagnet, showMagnet, [] { addAmmo(dorrelStats.homingAmmo); }});
}

int createSpeedPickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, speedPickupCode, kEffectRadius, respawnSeconds, carrier);
    if (Instance* arrow = jar ? createUprightContent(jar, "arrow") : nullptr) {
        arrow->renderMode = RenderMode::Additive;
        setAtomicFlags(arrow, 0);
        // Matches the start of raiseArrow's cycle, red and unseen, until the first animated frame
        // takes over.
        arrow->alpha = 0;
        colour_object(arrow, 255, 0, 0);
    }
    return index;
}

void speedPickupCode(Instance* self) {
    // Fills comet energy to the maximum whatever was left, unlike ammunition, which is added to
    // the stock.
    runJar(self, {kPickupSpeed, raiseArrow, showArrow, [] { dorrelStats.comet = MAX_COMET; }});
}
