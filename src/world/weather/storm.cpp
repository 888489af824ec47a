/*
 * Runs a thunderstorm as one controller that repeats a cycle of countdown, strike, delay and
 * thunder. While storm_on is set, weather lowers lightning_count each frame; once it reaches 0,
 * strike picks a point and works out the thunder's delay from its distance. The count then stays
 * at or below 0, so later frames go straight to that delay, and strikePending keeps them from
 * striking again. After the thunder, awaitNextStrike sets both counters for the next round.
 */
#include "world/weather/storm.h"

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/lightning.h"
#include "world/camera/game_camera.h"
#include "world/controller.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/sound_controllers.h"
#include "world/weather/weather.h"

namespace {

constexpr int kIdleThunderDelay = 30;
constexpr int kThunderFramesPerUnit = 15;
constexpr float kStrikeAhead = 4.0f;
constexpr float kStrikeScatter = 1.5f;
constexpr float kHouseCloudHeight = 1.5f;  // above the hero's ceiling

struct Storm {
    bool strikePending = true;
    int thunderDelay = kIdleThunderDelay;
    RwV3d strikePoint;
    float strikeDistance = 0.0f;
};

bool isCameraOutdoors() { return !check_ceiling(campos[0]); }

void strike(Storm& storm) {
    const RwMatrix& camera = cameraMatrix();
    RwV3d& point = storm.strikePoint;
    point = camera.pos + camera.at * kStrikeAhead;
    point.x += kStrikeScatter * randOnePMNew();
    point.y = level == kHouseLevel ? skyY + kHouseCloudHeight : skyY;
    point.z += kStrikeScatter * randOnePMNew();

    const Instance* hero = listener();
    storm.strikeDistance = RwV3dDistance(point, hero ? hero->pos : camera.pos);
    // Only whole units of distance count: a strike 4.3 away gives 15 * 4 = 60 frames.
    storm.thunderDelay = toInt(kThunderFramesPerUnit * std::trunc(storm.strikeDistance));
    storm.strikePending = false;
    // The distance and delay are already stored, so the cycle keeps its timing under a roof and
    // only the flash is left out. The thunder makes its own test, as the camera may have moved by
    // then.
    if (!isCameraOutdoors()) return;

    gen_fadeGlow(point, 255, 4);
    const int nodes = 25 + (randInt() & 15);
    gen_lightning(point, {0.0f, -0.06f, 0.0f}, nodes, 3, false, 0.05f, 4.0f, 0.1f, 0.3f, 255.0f);
}

void thunder(const Storm& storm) {
    if (!isCameraOutdoors()) return;

    const auto roll = [&](SoundId id, int frames) {
        init_SoundFXCount(kBankSounds, storm.strikePoint, id, kPositional, frames, 0.9f, 40.0f);
    };
    const float pick = randOneNew();
    if (pick < 0.333f) {
        roll(kSoundThunder1, 123);
    } else if (pick < 0.666f) {
        roll(kSoundThunder2, 163);
    } else {
        roll(kSoundThunder3, 105);
    }
}

void awaitNextStrike(Storm& storm) {
    storm.thunderDelay = kIdleThunderDelay;
    storm.strikePending = true;
    const bool soon = randOneNew() < 0.15f;
    // The short wait is 40 to 71 frames and the long one 240 to 751.
    lightning_count = soon ? 40 + (randInt() & 31) : 240 + (randInt() & 511);
}

}  // namespace

void makeStorm() {
    if (!createController(WorldMiddle, weather, Storm{})) return;
    storm_on = true;
    lightning_count = toInt(30.0f + 29.0f * randOneNew());
}

void weather(Instance* self) {
    auto& storm = record<Storm>(self);
    if (!storm_on || --lightning_count > 0) return;

    if (storm.strikePending) strike(storm);
    // A strike within 1 unit thunders on the same frame, without using the delay.
    if (storm.strikeDistance > 1.0f && --storm.thunderDelay > 0) return;
    thunder(storm);
    awaitNextStrike(storm);
}
