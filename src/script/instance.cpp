// The table itself: taking a slot, and building what each kind of object needs.
#include "script/instance.h"

#include <memory>

#include "frame/debug_text.h"
#include "frame/engine_utils.h"
#include "frame/frame_plugin.h"
#include "frame/scene.h"
#include "frame/skeleton.h"
#include "platform/engine/world.h"
#include "script/generic/bounds.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/animation.h"

// Objects never move within the table, so a plain pointer to one stays a valid address, though
// another object may have taken the slot since.
std::array<Instance, kMaxInstances> inst;

namespace {

// Returns kNoSlot so that a caller can report and give up in one statement.
int refuse(const char* message) {
    RsErrorMessage(setDebugText("%s", message));
    return kNoSlot;
}

Instance* prepareFreeSlot() {
    for (int slot = 0; slot < kMaxInstances; ++slot) {
        Instance* self = &inst[slot];
        // Both tests are needed: a slot marked free whose deletion state is not back to InUse is
        // still being dealt with and must not be taken.
        if (self->kind != InstanceKind::Free || self->deleteState != DeleteState::InUse) continue;
        // The records go first, while the rest of the old object can still be read. Rebuilding in
        // place then gives every field its default, and the serial of 0 makes old references read
        // as none.
        self->records.clear();
        std::destroy_at(self);
        std::construct_at(self);
        // The default index is 0, so this has to be set before a builder uses it.
        self->index = slot;
        return self;
    }
    return nullptr;
}

// A clone of the model's first atomic on a frame of its own at the object's position; null without a model.
RpAtomic* cloneModel(const Instance* self, RpClump* model) {
    const RpAtomic* first = model ? GetFirstAtomic(model) : nullptr;
    RpAtomic* atomic = first ? RpAtomicClone(first) : nullptr;
    RwFrame* frame = atomic ? RwFrameCreate() : nullptr;
    // Each step gives null when the one before it did, so this one test covers a missing model, a
    // failed clone and a failed frame. Only in the last case is there a clone to destroy.
    if (!frame) {
        RpAtomicDestroy(atomic);
        return nullptr;
    }
    atomic->frame = frame;
    setFrameOwnerSlot(frame, self->index);
    RwFrameTranslate(frame, self->pos, RwCombine::Replace);
    return atomic;
}

bool giveModel(Instance* self, const objTOCElement* type) {
    // An unknown type ends the same way as a type without a model: no atomic, and false.
    self->atomic = type ? cloneModel(self, type->clump) : nullptr;
    if (self->atomic) self->frame = self->atomic->frame;
    return self->atomic != nullptr;
}

void addExtraAtomics(Instance* self, const objTOCElement& type) {
    for (int i = 0; i < type.extraClumpCount; ++i) {
        RpAtomic* extra = cloneModel(self, type.extraClumps[i]);
        if (!extra) continue;
        WorldAddAtomic(Scene.world, extra);
        extra->flags = 0;
        // The count moves on only for a clone that worked, so the array has no gaps.
        self->extraAtomics[self->numExtraAtomics++] = extra;
    }
}

bool buildAnimated(Instance* self) {
    const objTOCElement* type = g_objTOC_entry(self->tocIndex);
    if (!giveModel(self, type)) return false;
    self->animSpeed = 1.0f;
    // This is the catalogue's own clump, shared by all objects of the type, so `ownsClump` stays
    // false.
    self->clump = type->clump;
    getBound(self->index);
    getBoundRad(self->index);

    // Adding it shifts the frame by the world's origin, which the position already includes.
    WorldAddAtomic(Scene.world, self->atomic);
    RwFrameTranslate(self->frame, self->pos, RwCombine::Replace);

    qvAnimInit(self);
    if (const AnimInfo* clips = g_animInfo(self->tocIndex)) self->numClips = clips->clipCount;
    self->flags |= kFlagVisibilityTested;
    if (self->kind == InstanceKind::MultiModel) addExtraAtomics(self, *type);
    return true;
}

bool buildPool(Instance* self) {
    // A pool has no model to measure, so it gets a fixed radius. This builder cannot fail.
    self->radius = kPoolRadius;
    self->flags |= kFlagVisibilityTested;
    return true;
}

bool buildController(Instance* self) {
    RwFrame* frame = RwFrameCreate();
    // The clump is created only when there is a frame, so a null clump stands for either failure.
    RpClump* clump = frame ? RpClumpCreate() : nullptr;
    if (!clump) {
        RwFrameDestroy(frame);
        return false;
    }
    self->clump = clump;
    // Tells this clump, made for the one object, from the catalogue clumps that animated models
    // point to.
    self->ownsClump = true;
    self->frame = clump->frame = frame;
    RwFrameTranslate(frame, self->pos, RwCombine::Replace);
    return true;
}

bool buildStaticModel(Instance* self) {
    if (!giveModel(self, g_objTOC_entry(self->tocIndex))) return false;
    setDebugText("found existing clump OK\n");
    RwBBox box;
    AtomicGetBBox(self->atomic, box);
    self->bboxMax = box.sup;
    self->bboxMin = box.inf;
    getBoundRad(self->index);
    // A static model may be built before there is a world; it is then simply not added to one.
    if (Scene.world) RpWorldAddAtomic(Scene.world, self->atomic);
    return true;
}

using Builder = bool (*)(Instance*);

// Null means that the kind cannot be created. That includes Free and ModelWithParticles, which an
// object only gets by relabelling.
Builder builderFor(InstanceKind kind) {
    switch (kind) {
    case InstanceKind::Animated:
    case InstanceKind::LodAnimated:
    case InstanceKind::MultiModel: return buildAnimated;
    case InstanceKind::Particles: return buildPool;
    case InstanceKind::Code: return buildController;
    case InstanceKind::Model: return buildStaticModel;
    default: return nullptr;
    }
}

}  // namespace

int scriptEngine_init_inst(const RwV3d& pos, int tocIndex, InstanceKind kind, InstanceCode code) {
    constexpr const char* kFailed = "Failed Init_inst !!\n";
    const RwV3d start = pos;  // `pos` may lie in the free slot that is about to be cleared

    Instance* self = prepareFreeSlot();
    if (!self) return refuse(kFailed);
    const Builder build = builderFor(kind);
    if (!build) return refuse("ILLEGAL type in init_inst\n");

    // The builders read these fields, so they are set before the call.
    self->tocIndex = tocIndex;
    self->kind = kind;
    self->pos = start;
    if (!build(self)) {
        // The object is not in the list yet, so giving back the kind is enough to free the slot.
        // Whatever else the builder wrote is reset when the slot is next taken.
        self->tocIndex = kNoType;
        self->kind = InstanceKind::Free;
        // A static model that is not loaded fails without a message; the other kinds report it.
        return kind == InstanceKind::Model ? kNoSlot : refuse(kFailed);
    }

    // Serials are handed out only after a successful build and are not reused when a slot is,
    // which is how a reference tells the new object from the old one.
    self->serial = barcodeCounter++;
    self->code = code;
    // New objects go in at the head, so a walk already under way does not meet them.
    self->next = objectList;
    objectList = self;
    ++numinst;
    return self->index;
}

int init_inst(const RwV3d& pos, int tocIndex, InstanceKind kind, InstanceCode code) {
    return scriptEngine_init_inst(pos, tocIndex, kind, code);
}

// Resets the bookkeeping only: models, frames and records are not released here. The serial
// counter runs on, so references from before cannot match an object made later.
void Clear_Objects() {
    setDebugText("Clearing Instances.\n");
    numinst = 0;
    for (Instance& slot : inst) {
        slot.kind = InstanceKind::Free;
        slot.tocIndex = kNoType;
        slot.serial = 0;
        slot.code = nullptr;
        slot.next = nullptr;
    }
    objectList = nullptr;
}
