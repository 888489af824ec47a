// The final battle cuts to its second track, without a fade, when its second phase begins.
#include "frame/music.h"
#include "frontend/quest_progress.h"
#include "world/controller.h"
#include "world/level.h"
#include "world/music/fade.h"
#include "world/music_controllers.h"

namespace {

constexpr int kSecondPhase = 1;

// Moves forward only, so a later change of phase cannot bring the first track back.
enum class Stage { FirstTrack, Between, SecondTrack };

struct FinalBattleMusic {
    Stage stage = Stage::FirstTrack;
    int closeDelay = kCloseDelay;
    bool firstFrame = true;
};

}  // namespace

void init_Level15BGM() {
    if (createController(WorldMiddle, level15BGMUpdate, FinalBattleMusic{})) initBGM("VORLAKA");
}

// The frame that closes the first track does not count the delay down. With a delay of 5, the
// second track opens five frames later.
void level15BGMUpdate(Instance* self) {
    auto& music = record<FinalBattleMusic>(self);
    // From here on the volume is left alone, so both tracks depend on what initBGM and the
    // player's settings make of it.
    if (music.firstFrame) {
        setBGMVolume(MUSIC_VOLUME);
        music.firstFrame = false;
    }
    if (music.stage == Stage::FirstTrack && dorrelPuzzles.finalBattlePhase == kSecondPhase) {
        closeBGM();
        music.stage = Stage::Between;
    } else if (music.stage == Stage::Between && --music.closeDelay <= 0) {
        initBGM("VORLAKB");
        music.stage = Stage::SecondTrack;
    }
}
