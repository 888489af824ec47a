/*
 * Poses an object with keyframes for the timeline's present time. tomAnim_updateObj runs the
 * object's channels, places it, then runs the act lines that are due, ending the playback once the
 * script has run out and the object stands still. A channel passes through seek, which keeps its
 * first element in the label as a cursor in TomAnim, then evaluate, which glides, holds or
 * interpolates. Both read the clock and the label's span from g_tomAnim, which tomAnim_update
 * advances before the objects.
 */
#include "world/cutscene/keyframes.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "script/generic/placement.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/timeline.h"

namespace {

template <typename Element>
using Channel = std::optional<TomKeyArray<Element>>;

// Just after a label has been set up, looks for the channel's first element within it. False when the channel has no
// part in the label.
template <typename Element>
bool seek(const Channel<Element>& channel, int& cursor) {
    if (!channel || channel->items.empty()) return false;
    // A new label sets seekFrames, and the cursor found then is kept for the rest of it. With no
    // element between startTime and endTime it stays at -1, which silences the channel until the
    // next label.
    if (g_tomAnim.seekFrames > 0) {
        cursor = -1;
        for (int i = 0; i < channel->count() && cursor < 0; ++i) {
            const float time = channel->items[i].time;
            if (time >= g_tomAnim.startTime && time <= g_tomAnim.endTime) cursor = i;
        }
    }
    return cursor >= 0 && cursor < channel->count();
}

// Sets `value` from the elements' `field`. True when it is moving, false when it holds one element's value.
template <typename Element, typename Value>
bool evaluate(const std::vector<Element>& items, int cursor, Value Element::*field, Value& value) {
    // In the lead-in the value covers a share of the way still left, so it must persist between
    // frames. With frames of 0.1 s, 0.4 s left gives a quarter of the gap and 0.1 s the whole of
    // it; the cap at 1 prevents overshooting.
    if (g_tomAnim.prepTime > 0.0f) {
        value += std::fmin(secondsPassed / g_tomAnim.prepTime, 1.0f) * (items[cursor].*field - value);
        return true;
    }

    const auto hold = [&](const Element& element) {
        value = element.*field;
        return false;
    };
    const float now = g_tomAnim.curTime;
    if (now < items.front().time) return hold(items.front());
    if (now > items.back().time) return hold(items.back());

    for (std::size_t i = cursor; i + 1 < items.size(); ++i) {
        const Element& from = items[i];
        const Element& to = items[i + 1];

        // What lies at or beyond the label's end belongs to the next scene, and is never moved toward. A first
        // element already at the end has none before it to hold, and holds its own value.
        if (from.time >= g_tomAnim.endTime) return hold(items[i > 0 ? i - 1 : 0]);
        // With elements at 2, 5 and 9 and an end at 8, the time 3 gives a third of the way from
        // the first to the second, while 6 holds the second.
        if (to.time >= g_tomAnim.endTime) return hold(from);

        if (from.time <= now && now <= to.time) {
            value = from.*field + divideOrZero(now - from.time, to.time - from.time) * (to.*field - from.*field);
            return true;
        }
    }
    return hold(items.back());
}

template <typename Element, typename Value>
bool updateChannel(const Channel<Element>& channel, int& cursor, Value Element::*field, Value& value) {
    return seek(channel, cursor) && evaluate(channel->items, cursor, field, value);
}

template <typename Element>
bool evaluateAngles(Instance* self, const std::vector<Element>& items, int cursor) {
    RwV3d angles{self->angX, self->angY, self->angZ};
    const bool moved = evaluate(items, cursor, &Element::rot, angles);
    self->angX = angles.x;
    self->angY = angles.y;
    self->angZ = angles.z;
    return moved;
}

// So that the lead-in turns the short way round.
void unwrapYaw(float& yaw, float target) {
    const int turn = toInt(yaw - target);
    // From 170 to -170 the difference is 340, so yaw becomes -190 and the glide covers 20 degrees.
    // The signs then agree, so a repeat on the next seek frame changes nothing.
    if ((yaw < 0.0f) != (target < 0.0f) && (turn > 180 || turn < -180)) yaw += yaw >= 0.0f ? -360.0f : 360.0f;
}

bool isScriptCamera(const Instance* self) { return self->code == camRot_update; }

bool updateChannels(Instance* self, const TomAnim& anim) {
    // Results are stored first because calls joined by || would skip the channels after the first
    // that moved. Keys that exist shut out the tracks even when they have no element in the label.
    const bool moved = anim.posKeys ? posKeys_update(self) : posTracks_update(self);
    const bool turned = anim.rotKeys ? rotKeys_update(self) : rotTracks_update(self);
    const bool scaled = anim.scaleKeys ? scaleKeys_update(self) : scaleTracks_update(self);
    const bool zoomed = fovKeys_update(self);
    return moved || turned || scaled || zoomed;
}

}  // namespace

TomAnim& tomAnim_create(Instance* self) {
    if (!self->tomAnim) self->tomAnim = new TomAnim;
    return *self->tomAnim;
}

// Clearing the pointer makes a second call harmless and lets tomAnim_updateObj pass the object by.
void tomAnim_destroy(Instance* self) {
    delete self->tomAnim;
    self->tomAnim = nullptr;
}

void tomAnim_release(TomAnim& anim) {
    anim.posKeys.reset();
    anim.rotKeys.reset();
    anim.scaleKeys.reset();
    anim.fovKeys.reset();
    anim.posTracks.reset();
    anim.rotTracks.reset();
    anim.scaleTracks.reset();
}

bool posKeys_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    return anim && updateChannel(anim->posKeys, anim->curPosKey, &PosKey::pos, self->pos);
}

bool rotKeys_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    if (!anim || !seek(anim->rotKeys, anim->curRotKey)) return false;
    // Needs the cursor that seek has just set, and must come before the lead-in's first step, so
    // this channel cannot go through updateChannel.
    if (g_tomAnim.seekFrames > 0) unwrapYaw(self->angY, anim->rotKeys->items[anim->curRotKey].rot.y);
    return evaluateAngles(self, anim->rotKeys->items, anim->curRotKey);
}

bool scaleKeys_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    return anim && updateChannel(anim->scaleKeys, anim->curScaleKey, &ScaleKey::scale, self->scale);
}

bool fovKeys_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    // Other objects run the channel into a throwaway value, and its movement still counts toward
    // keeping the playback alive.
    float discarded = 0.0f;
    float& fov = isScriptCamera(self) && self->tomCamera ? self->tomCamera->fov : discarded;
    return anim && updateChannel(anim->fovKeys, anim->curFovKey, &FovKey::fov, fov);
}

bool posTracks_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    return anim && updateChannel(anim->posTracks, anim->curPosTrack, &PosTrack::pos, self->pos);
}

bool rotTracks_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    return anim && seek(anim->rotTracks, anim->curRotTrack) &&
           evaluateAngles(self, anim->rotTracks->items, anim->curRotTrack);
}

bool scaleTracks_update(Instance* self) {
    TomAnim* anim = self->tomAnim;
    return anim && updateChannel(anim->scaleTracks, anim->curScaleTrack, &ScaleTrack::scale, self->scale);
}

bool tomAnim_updateObj(Instance* self) {
    if (g_tomAnim.paused || !self->tomAnim) return true;

    const bool moved = updateChannels(self, *self->tomAnim);
    if (isScriptCamera(self)) {
        posRotScaleNoAngles(self);
    } else {
        posRotObjectScale(self);
    }

    // During a delay curTime stands still for the poses while delayTime runs on. Act lines are
    // compared with curTime, so the two are swapped for the call.
    if (g_tomAnim.delaying) {
        const float heldTime = g_tomAnim.curTime;
        g_tomAnim.curTime = g_tomAnim.delayTime;
        globalTomAnim_exeActScript();
        g_tomAnim.curTime = heldTime;
        return true;
    }
    // The script is asked first, so that due lines run even when the object moved.
    if (globalTomAnim_exeActScript() || moved) return true;

    setEndPlayback();
    return false;
}
