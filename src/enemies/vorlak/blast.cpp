/*
 * Throws one streak of sprites from a bone, or from the shooter's position, at the shared blast
 * speed.
 */
#include "enemies/vorlak/blast.h"

#include "fx/effect_steps.h"
#include "fx/shots/enemy_bullet.h"

void fireVorlakBlast(Instance* shooter, RwFrame* bone, int count, int sprite) {
    RwV3d start = muzzleOf(shooter, bone);
    createBlurBullet(sprite, kOpaqueWhite, start, shooter->frame->matrix.at, count, kNoFuse, 0.01f, kVorlakBlastSpeed,
                     0.08f, 6.0f);
}
