/*
 * Gives an instance its own copy of the model's skeleton and plays clips on it. qvAnimInit clones
 * the bones and makes a two-pose blend clip; after that the instance's clip number selects what
 * playAnim or playAnimBlend starts, and updateBones moves time on and rebuilds the matrices. Loop
 * callbacks link the steps: a clip that plays once marks itself finished, and a blend that ends
 * starts the chosen clip.
 */
#include "world/animation.h"

#include "frame/clock.h"
#include "platform/engine/atomic.h"
#include "platform/engine/skeleton.h"
#include "script/object_catalogue.h"
#include "world/sound_cues.h"

namespace {

constexpr float kFrameSeconds = 0.016666668f;
constexpr float kBlendSeconds = 0.5f;
// Just short of the end, so that the pose held is the clip's last and not its first after the
// loop.
constexpr float kHoldBeforeEnd = 0.001f;

// The two poses of an instance's `blendAnim`.
enum BlendPose { kBlendFrom, kBlendTo, kBlendPoses };

// Null for an empty slot, and for the numbers beyond the slots that types use as states.
RpHAnimAnimation* chosenClip(const Instance* self) {
    if (!self->hierarchy || !self->animInfo || self->clip < 0 || self->clip >= kMaxClips) return nullptr;
    return self->animInfo->clips[self->clip];
}

void holdLastPose(RpHAnimHierarchy* hierarchy) {
    RpHAnimHierarchySetCurrentAnimTime(hierarchy, hierarchy->duration() - kHoldBeforeEnd);
}

void _animCallBack(RpHAnimHierarchy* hierarchy, Instance* self) {
    holdLastPose(hierarchy);
    self->flags |= kFlagAnimFinished;
}

// The clip must be the one that self->clip names, since its flags are looked up by that number.
// Clearing the callback matters for a looping clip: one left from a blend or an earlier clip would
// still fire.
void startClip(Instance* self, RpHAnimAnimation* clip) {
    RpHAnimHierarchySetCurrentAnim(self->hierarchy, clip);
    if (self->animInfo->clipFlags[self->clip] & kClipPlaysOnce) {
        RpHAnimHierarchySetLoopCallback(self->hierarchy, _animCallBack, self);
    } else {
        RpHAnimHierarchyClearLoopCallback(self->hierarchy);
    }
    self->blending = false;
}

// Goes on to whatever `clip` names by now.
void _blendCallBack(RpHAnimHierarchy* hierarchy, Instance* self) {
    // A clip number changed during the blend takes effect here. If it names no clip, the blend's
    // last pose is held and blending stays true.
    if (RpHAnimAnimation* clip = chosenClip(self)) {
        startClip(self, clip);
    } else {
        holdLastPose(hierarchy);
    }
}

// A model's skeleton is the first child of its root.
bool qvAnimGetChildFrameHierarchy(RwFrame* child, Instance* self) {
    self->boneFrames = RwFrameCloneHierarchy(child);
    self->hierarchy = self->boneFrames ? self->boneFrames->hierarchy : nullptr;
    return false;
}

void startFirstClip(Instance* self) {
    for (self->clip = 0; self->clip < kMaxClips; ++self->clip) {
        if (!chosenClip(self)) continue;
        playAnim(self);
        updateBones(self);
        return;
    }
    // The loop has run to kMaxClips, which is no valid slot.
    self->clip = 0;
}

}  // namespace

void qvAnimInit(Instance* self) {
    self->animInfo = g_animInfo(self->tocIndex);
    self->boneFrames = nullptr;
    self->hierarchy = nullptr;
    self->clip = 0;
    self->animSpeed = 1.0f;
    self->blending = false;
    self->flags &= ~kFlagAnimFinished;

    // The fields above are reset first, so a model without a clump or skeleton leaves a null
    // hierarchy, which the playing functions check.
    if (!self->clump || !self->clump->frame) return;
    RwFrameForAllChildren(self->clump->frame,
                          [&](RwFrame* child) { return qvAnimGetChildFrameHierarchy(child, self); });
    if (!self->hierarchy) return;

    // The skin has to follow the cloned bones, or the poses set on this instance would not show on
    // it.
    if (self->atomic) RpSkinAtomicSetHAnimHierarchy(self->atomic, self->hierarchy);
    self->blendAnim = RpHAnimAnimationCreate(self->hierarchy->numNodes(), kBlendPoses, kBlendSeconds);
    startFirstClip(self);
}

void qvAnimDel(Instance* self) {
    RpHAnimAnimationDestroy(self->blendAnim);
    RpHAnimHierarchyDestroy(self->hierarchy);
    RwFrameDestroyHierarchy(self->boneFrames);
    self->blendAnim = nullptr;
    self->hierarchy = nullptr;
    self->boneFrames = nullptr;
}

// With an empty slot nothing changes, and whatever was playing goes on.
void playAnim(Instance* self) {
    RpHAnimAnimation* clip = chosenClip(self);
    if (!clip) return;
    startClip(self, clip);
    self->flags &= ~kFlagAnimFinished;
}

void playAnimBlend(Instance* self) {
    const RpHAnimAnimation* clip = chosenClip(self);
    if (!clip || !self->blendAnim) return;

    // A bone that the clip does not cover stays where it is.
    for (int node = 0; node < self->hierarchy->numNodes(); ++node) {
        const RpHAnimKey& present = self->hierarchy->pose[node];
        self->blendAnim->pose(kBlendFrom)[node] = present;
        self->blendAnim->pose(kBlendTo)[node] = node < clip->numNodes ? clip->pose(0)[node] : present;
    }
    // Runs the half-second from the present pose to the clip's first one; _blendCallBack then
    // starts the clip itself. At animSpeed 2 the blend takes half as long, because updateBones
    // scales its time too.
    RpHAnimHierarchySetCurrentAnim(self->hierarchy, self->blendAnim);
    RpHAnimHierarchySetLoopCallback(self->hierarchy, _blendCallBack, self);
    self->flags &= ~kFlagAnimFinished;
    self->blending = true;
}

void updateBones(Instance* self) {
    if (!self->hierarchy || !self->hierarchy->animation) return;

    updateBoneSounds(self);
    // A finished clip gets no more time, or it would run past its held pose and loop. Otherwise,
    // at animSpeed 2 and a frameRateScalar of 1, each update adds 1/30 second.
    if (!animFinished(self)) {
        RpHAnimHierarchyAddAnimTime(self->hierarchy, self->animSpeed * kFrameSeconds * frameRateScalar);
    }
    RpHAnimHierarchyUpdateMatrices(self->hierarchy);
}

float animTime(const Instance* self) { return self->hierarchy ? self->hierarchy->time() : 0.0f; }

float animDuration(const Instance* self) { return self->hierarchy ? self->hierarchy->duration() : 0.0f; }

RwFrame* attachFrameToBone(Instance* self, int node) {
    return self->hierarchy ? RpHAnimHierarchyAttachFrameIndex(self->hierarchy, node) : nullptr;
}

void detachFrameFromBone(Instance* self, RwFrame*& frame) {
    if (self->hierarchy && frame) RpHAnimHierarchyDetachFrameIndex(self->hierarchy, frame->boneIndex);
    // Cleared even when there was no skeleton to detach from, so the caller keeps no old pointer.
    frame = nullptr;
}
