/*
 * Draws a cloth as a textured strip of two quads, pole to middle and middle to tip, and moves it
 * with a few swinging values. pFlag_code advances those values in the Pennant record, and
 * pFlag_drawcode reads them to place the corners. instSetup_pFlag hooks up both and resets the
 * record, so size and texture have to be set after it.
 */
#include "worlds/carnival/pennant.h"

#include "frame/clock.h"
#include "fx/draw/batch.h"
#include "fx/effect_steps.h"
#include "platform/engine/frame.h"
#include "platform/engine/render_state.h"
#include "script/generic/appearance.h"
#include "world/banks/sprite_lists.h"

namespace {

constexpr float kDefaultWidth = 0.1f;
constexpr float kNearEdge = 0.01f;  // texture coordinates
constexpr float kFarEdge = 0.99f;

// A value that is always pulled toward a resting point, and so swings about it.
struct Wave {
    float value = 0.0f;
    float speed = 0.0f;

    // The pull is equally strong at every distance, so the value overshoots and swings back. A
    // value exactly at rest is pulled upward, which sets a still wave moving.
    void pullToward(float rest, float pull) {
        speed += value <= rest ? pull : -pull;
        value += speed * secondsPassed;
    }

    void keepWithin(float low, float high) {
        // Reaching past a limit also takes away the speed, so the way back starts from a
        // standstill.
        if (value < low || value > high) *this = {clampTo(value, low, high), 0.0f};
    }
};

struct Pennant {
    float halfHeight = 0.05f;
    float width = kDefaultWidth;
    Wave tipOffset{-0.0001f};         // sideways
    Wave midDistance{kDefaultWidth};  // from the pole
    Wave midOffset;                   // sideways, chasing the tip
    float clothLength = kDefaultWidth;
    Wave twist{0.01f};
    int textureSlot = kSpriteSail;
};

RwTexture* clothIn(int slot) {
    const SpriteFile plain[] = {{static_cast<SpriteId>(slot), kSpriteFolder, "flag3"}};
    // Fills an empty slot with the plain cloth, and leaves a sprite that is already there alone.
    if (!sprites[slot]) loadSpriteList(plain);
    return sprites[slot];
}

// With a width of 0.1, a middle more than 0.02 from the tip and still moving away loses a fifth of
// its speed. More than 0.05 away, it starts again from 0.
void chaseTip(Wave& middle, float tip, float width) {
    middle.pullToward(tip, 0.18f * width);
    const float lead = middle.value - tip;
    if (std::fabs(lead) > 0.2f * width && lead * middle.speed > 0.0f) middle.speed *= 0.8f;
    if (std::fabs(lead) > 0.5f * width) middle = {};
}

}  // namespace

void dffSetup_pFlag() { clothIn(kSpriteSail); }

void instSetup_pFlag(int slot) {
    Instance* self = instanceAt(slot);
    if (!self || !self->frame) return;
    self->code = pFlag_code;
    self->drawCode = pFlag_drawcode;
    self->destroyCode = pFlag_destroycode;
    self->kind = InstanceKind::Code;  // only those are drawn by their callback
    record<Pennant>(self) = {};
    // Hides the object's own model, as the draw callback supplies the cloth.
    setAtomicFlags(self, 0);
}

void pFlag_setSize(Instance* flag, float width, float height) {
    auto* pennant = findRecord<Pennant>(flag);
    // Put this way round, the test refuses NaN as well as 0. The drawing divides by the width.
    if (!pennant || !(width > 0.0f)) return;
    pennant->halfHeight = height / 2.0f;
    pennant->width = pennant->clothLength = width;
    pennant->midDistance.value = width / 2.0f;
}

void pFlag_setTexID(Instance* flag, int sprite) {
    auto* pennant = findRecord<Pennant>(flag);
    if (pennant && sprite >= 0 && sprite < std::ssize(sprites)) pennant->textureSlot = sprite;
}

void pFlag_code(Instance* self) {
    auto& pennant = record<Pennant>(self);
    const float width = pennant.width;
    // The limits grow with the cloth: at a width of 0.1 the tip keeps within 0.005 of its rest and
    // the middle 0.03 to 0.06 from the pole. The tip moves before chaseTip, which follows its new
    // place.
    pennant.tipOffset.pullToward(0.0f, 0.1f * width);
    pennant.tipOffset.keepWithin(-0.05f * width, 0.05f * width);
    pennant.midDistance.pullToward(0.5f * width, 0.05f * width);
    pennant.midDistance.keepWithin(0.3f * width, 0.6f * width);
    chaseTip(pennant.midOffset, pennant.tipOffset.value, width);
    pennant.twist.pullToward(0.0f, 0.1f * width);
    pennant.twist.keepWithin(-0.02f * width, 0.02f * width);
}

void pFlag_drawcode(Instance* self) {
    const auto& pennant = record<Pennant>(self);
    const RwMatrix& axes = self->frame->matrix;
    // `side` is -1 on the lower edge and 1 on the upper.
    const auto corner = [&](float side, float along, float aside, float v) {
        const RwV3d point = transformPoint({side * pennant.halfHeight, -along, -aside}, axes);
        return vertexAt(point, kOpaqueWhite, side < 0.0f ? kNearEdge : kFarEdge, v);
    };
    const float middle = pennant.midDistance.value;
    const float twist = pennant.twist.value;
    // The twist moves the two edges opposite ways, and at the tip with swapped signs and half as
    // much again, so the cloth ripples. The texture follows the middle: at 0.05 of a width of 0.1
    // its coordinate is 0.5.
    const std::array strip{
        corner(-1.0f, 0.0f, 0.0f, kNearEdge),
        corner(1.0f, 0.0f, 0.0f, kNearEdge),
        corner(-1.0f, middle, pennant.midOffset.value + twist, middle / pennant.width),
        corner(1.0f, middle, pennant.midOffset.value - twist, middle / pennant.width),
        corner(-1.0f, pennant.clothLength, pennant.tipOffset.value - 1.5f * twist, kFarEdge),
        corner(1.0f, pennant.clothLength, pennant.tipOffset.value + 1.5f * twist, kFarEdge),
    };

    RwRenderStateSet(kStateTexture, clothIn(pennant.textureSlot));
    // RwIm3DEnd closes a transform that succeeded, so a failed one leaves before it.
    if (!RwIm3DTransform(strip)) return;
    RwIm3DRenderPrimitive(RwPrimitive::TriStrip);
    RwIm3DEnd();
}

// Takes back the kind that instSetup_pFlag set.
void pFlag_destroycode(Instance* self) { self->kind = InstanceKind::Model; }
