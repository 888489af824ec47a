// Skeletal animation. Object code writes `clip`, starts it with playAnim or playAnimBlend, and calls updateBones once
// a frame. A one-shot clip holds its last pose and raises kFlagAnimFinished.
#pragma once

#include "script/instance.h"

// Gives a new animated instance its own skeleton and starts its first clip; and frees that skeleton.
void qvAnimInit(Instance* self);
void qvAnimDel(Instance* self);

// Start `clip`: at once, or through half a second's blend from the present pose. With no such clip the old one goes on.
void playAnim(Instance* self);
void playAnimBlend(Instance* self);

inline void playAnim(Instance* self, int clip) {
    self->clip = clip;
    playAnim(self);
}

inline void playAnimBlend(Instance* self, int clip) {
    self->clip = clip;
    playAnimBlend(self);
}

// Only clears `blending`: a blend under way plays on and still ends in its clip.
inline void stopAnim(Instance* self) { self->blending = false; }

// Plays the sound cues that are due, advances the clip by `animSpeed` / 60 seconds and poses the bones.
void updateBones(Instance* self);

inline bool animFinished(const Instance* self) { return (self->flags & kFlagAnimFinished) != 0; }

// Seconds into the running clip or blend, and its length; 0 when nothing runs.
float animTime(const Instance* self);
float animDuration(const Instance* self);

// The frame that follows a bone from now on, in the model's space. It belongs to the instance's skeleton. Null when
// there is no such bone.
RwFrame* attachFrameToBone(Instance* self, int node);
void detachFrameFromBone(Instance* self, RwFrame*& frame);
