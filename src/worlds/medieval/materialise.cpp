/*
 * Conjures a model in as a large, nearly clear copy that shrinks to its natural size while it
 * turns solid. animeSpawn sets the copy up and objSpawnCode then runs it frame by frame, with its
 * progress held in the instance's record. After twelve frames a copy with echoes left spawns the
 * next one, so the series hands itself on.
 */
#include "worlds/medieval/materialise.h"

#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kStartGrowth = 5.0f;
constexpr int kAlphaStep = 2;
constexpr int kEchoFrames = 12;

struct Materialising {
    float growth = kStartGrowth;  // the part of the scale above 1
    int echoesLeft = 0;
    int echoDelay = kEchoFrames;
    bool keepWhenDone = false;
};

// A count of 3 makes four copies, holding 3, 2, 1 and 0. Clearing the count afterwards keeps this
// copy from spawning again.
void passOnEcho(const Instance* self, Materialising& copy) {
    if (copy.echoesLeft == 1) init_SoundFXDelay(kBankSounds, kSoundSparkle, self->pos, 69, 60, 0.5f, 1.0f);
    if (copy.echoesLeft == 0 || --copy.echoDelay > 0) return;
    animeSpawn(self->tocIndex, self->pos, copy.echoesLeft - 1, false, self->angY);
    copy.echoesLeft = 0;
}

}  // namespace

int animeSpawn(int model, const RwV3d& pos, int count, bool keepWhenDone, float yaw) {
    Instance* self = instanceAt(init_inst(pos, model, InstanceKind::Model, objSpawnCode));
    if (!self) return kNoSlot;
    self->angY = yaw;
    recenter_object(self);
    self->pos = pos;
    position_object(self);
    self->scale = uniform(1.0f + kStartGrowth);
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Blended;
    self->alpha = 1;
    record<Materialising>(self) = {.echoesLeft = count, .keepWhenDone = keepWhenDone};
    return self->index;
}

void objSpawnCode(Instance* self) {
    auto& copy = record<Materialising>(self);
    copy.growth *= 0.94f;
    self->scale = uniform(1.0f + copy.growth);
    passOnEcho(self, copy);

    self->alpha += kAlphaStep;
    // From 1, alpha takes 127 steps of 2 to get here, by when growth is down to about 0.002.
    if (self->alpha >= 255) {
        self->alpha = 255;
        if (copy.growth <= 1.003f) {
            if (!copy.keepWhenDone) return del_inst(self);
            self->code = nullptr;
        }
    }
    posRotObjectScale(self);
}
