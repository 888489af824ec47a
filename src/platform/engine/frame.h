// Frames place atomics, lights and cameras, and form trees in which a child follows its parent.
#pragma once

#include "platform/engine/matrix.h"
#include "platform/engine/ref.h"
#include "platform/function_ref.h"

struct RwFrame : RwShared {
    RwMatrix matrix;  // relative to the parent; write it in place at will

    // The world matrix, read through RwFrameGetLTM. While `posed`, that is while the frame is attached to its
    // bone, it is in MODEL space and belongs to the skeleton's update; the game may overwrite it afterwards.
    RwMatrix ltm;
    bool posed = false;

    RwFrame* parent = nullptr;
    RwFrame* child = nullptr;  // the first; the others follow through `next`
    RwFrame* next = nullptr;

    int pluginWord = -1;                    // the game's: the slot of the instance that owns the frame
    int boneIndex = -1;                     // the node of a skeleton that this frame stands for
    RpHAnimHierarchy* hierarchy = nullptr;  // on the top frame of a skeleton
};

// Null when the engine's memory is full.
RwFrame* RwFrameCreate();
// Takes the frame out of its tree; its children become roots. Null is ignored, as by every Destroy call.
void RwFrameDestroy(RwFrame* frame);
// Destroys the frame and everything below it.
void RwFrameDestroyHierarchy(RwFrame* root);
// Copies the frame and everything below it, skeleton included. The copy has no parent.
RwFrame* RwFrameCloneHierarchy(const RwFrame* root);

// Makes `child` the last child of `parent`, taking it from its former parent.
void RwFrameAddChild(RwFrame* parent, RwFrame* child);
void RwFrameRemoveChild(RwFrame* child);
// Stops when the callback returns false.
void RwFrameForAllChildren(RwFrame* frame, FunctionRef<bool(RwFrame*)> callback);

// The frame's matrix carried through all its parents. Always up to date.
inline const RwMatrix& RwFrameGetLTM(RwFrame* frame) {
    if (frame->posed) return frame->ltm;
    if (!frame->parent) return frame->matrix;
    return frame->ltm = frame->matrix * RwFrameGetLTM(frame->parent);
}

// Marks the end of writing `matrix` in place. World matrices are worked out on demand, so it costs nothing.
inline void RwFrameUpdateObjects(RwFrame*) {}

inline void RwFrameSetIdentity(RwFrame* frame) { frame->matrix = {}; }
inline void RwFrameOrthoNormalize(RwFrame* frame) { frame->matrix = RwMatrixOrthoNormalize(frame->matrix); }
inline void RwFrameTransform(RwFrame* frame, const RwMatrix& by, RwCombine combine) {
    RwMatrixTransform(frame->matrix, by, combine);
}
inline void RwFrameRotate(RwFrame* frame, const RwV3d& axis, float degrees, RwCombine combine) {
    RwMatrixRotate(frame->matrix, axis, degrees, combine);
}
inline void RwFrameScale(RwFrame* frame, const RwV3d& by, RwCombine combine) {
    RwMatrixScale(frame->matrix, by, combine);
}
inline void RwFrameTranslate(RwFrame* frame, const RwV3d& offset, RwCombine combine) {
    RwMatrixTranslate(frame->matrix, offset, combine);
}

// Claims `pluginWord` for one plug-in of at most 4 bytes, whose callbacks then see every frame made, freed and
// cloned. Returns the plug-in's offset, or -1 when it does not fit.
int RwFrameRegisterPlugin(int size, int pluginId, void (*constructor)(int& word), void (*destructor)(int& word),
                          void (*copy)(int& to, const int& from));
// -1 for a plug-in that is not registered.
int RwFrameGetPluginOffset(int pluginId);
