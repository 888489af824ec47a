/*
 * Gives living thieves a king's key on the thieves' level and runs it from then on. The thief's
 * record and the key's point at each other. While he has it, kingKeyCode sets it on his bone each
 * frame; dropKingKey cuts his side of the link and swaps in kingKeyDropCode, under which it falls,
 * bounces and can be collected.
 */
#include "enemies/king_key.h"

#include "frame/level_request.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/collision/lines.h"
#include "worlds/medieval/collectibles.h"

namespace {

constexpr int kKeyNode = 38;
constexpr float kKeyGravity = -0.000266667f;

struct CarriedKey {
    InstanceRef carrier;
};

void hangOn(Instance* self, Instance* thief) {
    self->frame->matrix = boneMatrix(thief, record<KeyCarrier>(thief).keyFrame);
    self->pos = self->frame->matrix.pos;
}

void giveKey(Instance* thief, int keyType) {
    auto& carrier = record<KeyCarrier>(thief);
    Instance* key = instanceAt(init_inst(thief->pos, keyType, InstanceKind::Model, kingKeyCode));
    carrier.key = key;
    if (!key) return;
    // The frame must exist before hangOn reads it.
    carrier.keyFrame = attachFrameToBone(thief, kKeyNode);
    hangOn(key, thief);
    setAtomicFlags(key, kAtomicRender);
    record<CarriedKey>(key).carrier = thief;
    // Alpha 0 hides it until kingKeyCode copies the thief's.
    setObjectRGBA(key, 255, 255, 255, 0);
    recenter_object(key);
}

}  // namespace

void level4GiveKeysToThieves(int /*slot*/) {
    if (level != kThievesLevel) return;
    const int thiefType = g_objTOC_findIndexForName("thief");
    const int keyType = g_objTOC_findIndexForName("king_key");
    for (Instance* object : listedObjects()) {
        // Not to a thief on his way out, who has let go of all he held: nothing would carry, drop or clear away his
        // key, and it would hang where he stood, out of reach.
        if (object->tocIndex == thiefType && isAlive(object)) giveKey(object, keyType);
    }
}

void dropKingKey(Instance* thief) {
    auto* carrier = findRecord<KeyCarrier>(thief);
    if (!carrier || !carrier->key) return;
    Instance* key = carrier->key;
    // Cleared so that a second call finds nothing to drop.
    carrier->key = {};
    key->vel = {};
    key->code = kingKeyDropCode;
    key->flags |= kFlagVisibilityTested;
    // Without a clear line to the thief the key could be behind a wall, so it falls from his own
    // position.
    if (!line_check(key->pos, thief->pos)) key->pos = thief->pos;
}

void kingKeyCode(Instance* self) {
    Instance* thief = record<CarriedKey>(self).carrier;
    if (!thief) return;
    hangOn(self, thief);
    self->renderMode = RenderMode::Blended;
    self->alpha = thief->alpha;
}

void kingKeyDropCode(Instance* self) {
    // The fall waits for the camera to come within 3.
    if (self->camDist > 3.0f) return;
    self->vel.y += kKeyGravity;
    bounce_sphere(self->pos, self->vel, 0.07f, 0.7f);
    keyCode(self);
    self->angY += 1.0f;
    posRotObject(self);
}
