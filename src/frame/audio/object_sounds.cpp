// Sounds that objects carry, or leave behind.
#include "frame/sound.h"
#include "script/instance.h"

namespace {

struct DelayedSound {
    int framesLeft = 0;
};

int startEffect(int id, float volume, float fadeOff) {
    // An id outside the bank yields no channel instead of reading past it.
    return id >= 0 && id < std::ssize(sounds) ? create3dSound(sounds[id], volume, fadeOff) : kNoChannel;
}

void destroySoundDelayUpdate(Instance* self) {
    // With 3 frames the count goes 2, 1, 0, and the third update deletes the holder. That comes
    // last, as self is not to be used afterwards.
    const int framesLeft = --record<DelayedSound>(self).framesLeft;
    update3dSound(self->sound3d, self->pos);
    if (framesLeft <= 0) del_inst(self);
}

}  // namespace

void makeSound(Instance* object, int id, float range, float volume, float fadeOff) {
    // Written as a negation so that a distance that is not a number also stops the sound.
    if (!(object->camDist <= range)) {
        stopChannel(object->sound3d);
    } else if (object->sound3d == kNoChannel) {
        object->sound3d = startEffect(id, volume, fadeOff);
    } else {
        update3dSound(object->sound3d, object->pos);
    }
}

void destroySoundDelay(Instance* object, int frames, int id, float volume, float fadeOff) {
    // The holder has its own position and channel, so the sound does not need the object any more.
    // If no instance can be had, nothing plays.
    Instance* holder = instanceAt(init_inst(object->pos, kUntyped, InstanceKind::Code, destroySoundDelayUpdate));
    if (!holder) return;
    holder->sound3d = startEffect(id, volume, fadeOff);
    record<DelayedSound>(holder).framesLeft = frames;
}
