/*
 * Fades out one track, leaves a gap of silence and starts the next, a step per frame. The caller
 * asks for a change through musicState, and musicArmed makes the first step reset the volume and
 * set DORREL_IN_RING_QUEST. Idle returns once the new track has begun.
 */
#include "worlds/carnival/big_top/race_music.h"

#include <algorithm>

#include "fx/effect_steps.h"
#include "world/banks/sound_ids.h"
#include "worlds/carnival/big_top/ring_contest.h"

namespace {

constexpr int kFadeStep = 266;

void changeTrack(RaceMusic& music, std::string_view track, bool racing) {
    if (music.musicArmed) {
        music.musicFade = MUSIC_VOLUME;
        music.musicArmed = false;
        DORREL_IN_RING_QUEST = racing;
    }
    if (music.musicFade > 0) {
        music.musicFade = std::max(music.musicFade - kFadeStep, 0);
        setBGMVolume(music.musicFade);
        return;
    }
    // A full count marks the first silent frame, so the old track is closed once. The count
    // reaches zero on the 30th.
    if (music.musicDelay == RaceMusic::kGapFrames) closeBGM();
    if (--music.musicDelay > 0) return;
    music.musicArmed = true;
    music.musicDelay = RaceMusic::kGapFrames;
    initBGM(track);
    music.musicState = RaceMusic::State::Idle;
}

}  // namespace

void runRaceMusic(Instance* controller, RaceMusic& music) {
    if (music.musicState == RaceMusic::State::ToContest) {
        changeTrack(music, "BTOPRING", true);
        if (controller->sound3d == kNoChannel) {
            controller->sound3d = create3dSound(sounds[kSoundCrowd], 0.2f, 100.0f);
        } else {
            updateSound(controller->sound3d);
        }
    } else if (music.musicState == RaceMusic::State::ToLevel) {
        changeTrack(music, "BTOPMAIN", false);
        stopChannel(controller->sound3d);
    }
}
