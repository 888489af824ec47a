// Deletion: the request, and the pass that serves it once the frame's objects have run.
#include <utility>

#include "frame/sound.h"
#include "platform/engine/atomic.h"
#include "script/instance.h"
#include "script/particles.h"
#include "world/animation.h"
#include "world/cutscene/keyframes.h"

namespace {

void stopSound(Instance* self) {
    if (self->sound3d >= 0) destroy3dSound(std::exchange(self->sound3d, kNoChannel));
}

void requestDeletion(Instance* self) {
    self->code = nullptr;
    self->serial = 0;
    self->deleteState = DeleteState::Requested;
    // Cleared first, because a destroy callback may delete its own object again.
    if (const InstanceCode destroy = std::exchange(self->destroyCode, nullptr)) destroy(self);
    tomAnim_destroy(self);
    self->uniqueName.clear();
}

void hide(Instance* self) {
    self->deleteState = DeleteState::Hidden;
    self->code = nullptr;
    if (self->atomic) self->atomic->flags = 0;
}

// Goes by what the object owns and not by its kind, since owners relabel the kind to choose how it is drawn.
void releaseEngineObjects(Instance* self) {
    if (self->hierarchy || self->boneFrames || self->blendAnim) qvAnimDel(self);

    for (; self->numExtraAtomics > 0; --self->numExtraAtomics) {
        RpAtomic* extra = std::exchange(self->extraAtomics[self->numExtraAtomics - 1], nullptr);
        RwFrameDestroy(extra->frame);
        RpAtomicDestroy(extra);
    }
    RpAtomicDestroy(std::exchange(self->atomic, nullptr));

    RpClump* clump = std::exchange(self->clump, nullptr);
    if (std::exchange(self->ownsClump, false)) {
        clump->frame = nullptr;
        RpClumpDestroy(clump);
    }
    RwFrameDestroy(std::exchange(self->frame, nullptr));
}

void freeSlot(Instance* self) {
    stopSound(self);  // one that its code started after the request
    self->records.clear();
    releaseEngineObjects(self);
    freeParticles(self);
    self->deleteState = DeleteState::InUse;
    self->code = nullptr;
    self->kind = InstanceKind::Free;
    --numinst;
}

// Does what the object's delete state asks for, short of freeing it. True when it is to be freed now.
bool advanceDeletion(Instance* self) {
    const bool isPool = self->kind == InstanceKind::Particles;
    switch (self->deleteState) {
    case DeleteState::InUse: return false;
    case DeleteState::Hidden: return true;
    case DeleteState::Compacting:
        if (isPool || self->kind == InstanceKind::ModelWithParticles) {
            compactParticles(self);
            self->deleteState = DeleteState::InUse;
            return false;
        }
        self->serial = 0;  // marking a particle of any other kind deletes the object
        break;
    case DeleteState::Requested: break;
    }
    if (isPool || self->kind == InstanceKind::Code) return true;
    hide(self);
    return false;
}

}  // namespace

void del_inst(Instance* self) {
    if (!self || self->kind == InstanceKind::Free || self->deleteState == DeleteState::Hidden) return;
    stopSound(self);
    if (Instance* linked = self->link) {
        linked->link = {};  // the chain stops there
        stopSound(linked);
        requestDeletion(linked);
    }
    self->link = {};
    requestDeletion(self);
}

void delete_objects() {
    for (Instance** place = &objectList; *place;) {
        Instance* self = *place;
        // A full table runs this pass from inside a callback, whose object has to outlast the callback.
        if (self != runningInstance && advanceDeletion(self)) {
            *place = self->next;
            freeSlot(self);
        } else {
            place = &self->next;
        }
    }
}
