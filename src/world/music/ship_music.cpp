// The ghost ship's track fades out once the hero is down in the hold, and back in when he comes up on deck.
#include "frame/music.h"
#include "world/controller.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/music/fade.h"
#include "world/music_controllers.h"

namespace {

constexpr float kDeckHeight = -3.603f;
constexpr float kHoldHeadroom = 0.6f;  // any higher above the ground, and he is beside the ship and not in it
constexpr int kFadeOutStep = 100;

enum class Fade { None, In, Out };

struct ShipMusic {
    bool above = true;
    bool below = false;
    bool firstFrame = true;
    Fade fade = Fade::None;
    int vol = 0;
};

void followHero(ShipMusic& music, const RwV3d& pos) {
    const bool onDeck = pos.y > kDeckHeight;
    if (onDeck) music.fade = Fade::None;

    if (pos.y < kDeckHeight && music.above && pos.y - get_hi(pos) < kHoldHeadroom) {
        music.fade = Fade::Out;
        music.below = true;
    }
    if (onDeck && music.below) {
        music.fade = Fade::In;
        music.above = music.vol >= MUSIC_VOLUME;
        if (music.above) {
            setBGMVolume(MUSIC_VOLUME);
            music.below = false;
        }
    }
}

}  // namespace

void init_boatBGM() {
    if (createController(WorldMiddle, boatBGMUpdate, ShipMusic{})) initBGM("PIRATESH");
}

void boatBGMUpdate(Instance* self) {
    auto& music = record<ShipMusic>(self);
    if (music.firstFrame) {
        music.vol = MUSIC_VOLUME;
        music.firstFrame = false;
    }
    if (const Instance* hero = listener()) followHero(music, hero->pos);

    switch (music.fade) {
    case Fade::None: music.vol = MUSIC_VOLUME; break;
    case Fade::In:
        if (music.vol == MUSIC_VOLUME) break;
        music.vol = music.vol > MUSIC_VOLUME ? MUSIC_VOLUME : fadedUp(music.vol);
        setBGMVolume(music.vol);
        break;
    case Fade::Out:
        music.vol = fadedDown(music.vol, kFadeOutStep);
        setBGMVolume(music.vol);
        break;
    }
}
