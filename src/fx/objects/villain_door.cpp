/*
 * Slides each door panel a fixed step per frame until its time is up; the right panel also carries
 * the grinding sound for both.
 */
#include "fx/objects/villain_door.h"

#include "frame/sound.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"

namespace {

constexpr float kSlideSpeed = 0.001f;
constexpr int kSlideFrames = 500;

struct DoorPanel {
    int frames = 0;
};

void slide(Instance* panel, float step) {
    panel->pos.x += step;
    // 500 steps of 0.001 move a panel by 0.5; the next call deletes it.
    if (++record<DoorPanel>(panel).frames > kSlideFrames) return del_inst(panel);
    positionObject(panel);
}

}  // namespace

void vDoorLeft(Instance* panel) { slide(panel, kSlideSpeed); }

void vDoorRight(Instance* panel) {
    // The first call only creates the sound, and later ones keep it at the moving panel.
    if (panel->sound3d == kNoChannel) {
        panel->sound3d = create3dSound(sounds[kSoundStoneGrind], 1.0f, 15.0f);
    } else {
        const ScopedSoundVolume unducked(FX_ORIGINAL_VOLUME);  // it opens while someone is talking
        update3dSound(panel->sound3d, panel->pos);
    }
    slide(panel, -kSlideSpeed);
}
