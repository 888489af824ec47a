// Music by position. On the way from one track's ground to the next the hero crosses a zone in which the first grows
// quiet, a thin band that closes it, another that opens the next in silence, and a zone in which that one swells.
#include <span>

#include "frame/maths.h"
#include "frame/music.h"
#include "frontend/quest_progress.h"
#include "world/controller.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/music/fade.h"
#include "world/music_controllers.h"

namespace {

constexpr int kTracks = 3;
constexpr int kFirstTrack = 0;
constexpr int kRestartDelay = 30;

enum TowerTrack { kCourt = kFirstTrack, kTower, kMaze };
enum TownTrack { kTown = kFirstTrack, kCastle, kSewer };

constexpr std::string_view kTowerTracks[kTracks] = {"WIZCOURT", "DTOWER", "MAZE"};
constexpr std::string_view kTownTracks[kTracks] = {"STOWN", "SCASTLE", "TSEWER"};

enum class Action {
    Open,
    Close,
    Swell,  // from the low edge to the high one
    Ebb,
};

// A strip across one axis. A zone includes its edges, a band does not.
struct Strip {
    float low;
    float high;
    int track;
    Action action;
    float length = 0.0f;  // of a zone
};

// Along z.
constexpr Strip kTowerStrips[] = {
    {-3.596f, -1.932f, kTower, Action::Ebb, 1.664f}, {-1.932f, -1.832f, kTower, Action::Open},
    {-1.532f, -1.432f, kTower, Action::Close},       {-1.432f, -1.332f, kMaze, Action::Close},
    {-1.032f, -0.932f, kMaze, Action::Open},         {-0.932f, 0.733f, kMaze, Action::Swell, 1.665f},
    {5.718f, 7.613f, kMaze, Action::Ebb, 1.895f},    {7.613f, 7.713f, kMaze, Action::Open},
    {8.013f, 8.113f, kMaze, Action::Close},          {8.113f, 8.213f, kCourt, Action::Close},
    {8.513f, 8.613f, kCourt, Action::Open},          {8.613f, 10.508f, kCourt, Action::Swell, 1.895f},
};

// Along z.
constexpr Strip kCastleStrips[] = {
    {-7.233f, -2.836f, kCastle, Action::Ebb, 4.397f}, {-2.836f, -2.736f, kCastle, Action::Open},
    {-2.436f, -2.336f, kCastle, Action::Close},       {-2.336f, -2.236f, kTown, Action::Close},
    {-1.936f, -1.836f, kTown, Action::Open},          {-1.836f, 2.561f, kTown, Action::Swell, 4.397f},
};

// Along x, below the streets.
constexpr float kStreetHeight = -0.633f;
constexpr Strip kSewerStrips[] = {
    {-3.152f, -1.055f, kTown, Action::Swell, 2.097f}, {-3.152f, -3.052f, kTown, Action::Open},
    {-3.752f, -3.652f, kTown, Action::Close},         {-3.652f, -3.552f, kSewer, Action::Close},
    {-4.252f, -4.152f, kSewer, Action::Open},         {-6.248f, -4.152f, kSewer, Action::Ebb, 2.096f},
};

// Finishing the level's quest takes the hero back to where it began, so the music starts over, once.
enum class Restart { NotYet, Waiting, Due, Done };

struct CrossFadeMusic {
    std::span<const std::string_view> tracks;
    std::array<bool, kTracks> playing{true, false, false};  // a track that is not playing may be opened
    Restart restart = Restart::NotYet;
    int restartDelay = kRestartDelay;
};

void setZoneVolume(float loudness) {
    const float volume = 500.0f + 15500.0f * loudness;
    setBGMVolume(toInt(std::fmin(volume, std::fmin(MUSIC_VOLUME, kLoudestFade))));
}

void crossStrips(CrossFadeMusic& music, std::span<const Strip> strips, float place) {
    for (const Strip& strip : strips) {
        bool& playing = music.playing[strip.track];
        const bool inBand = place > strip.low && place < strip.high;
        const bool inZone = place >= strip.low && place <= strip.high;

        if (strip.action == Action::Open && inBand && !playing) {
            initBGMSilent(music.tracks[strip.track]);
            playing = true;
        } else if (strip.action == Action::Close && inBand && playing) {
            closeBGM();
            playing = false;
        } else if (strip.action == Action::Swell && inZone && playing) {
            setZoneVolume((place - strip.low) / strip.length);
        } else if (strip.action == Action::Ebb && inZone && playing) {
            setZoneVolume((strip.high - place) / strip.length);
        }
    }
}

// True in the frame in which it closes the music.
bool restartAfterQuest(CrossFadeMusic& music, Quest quest) {
    const bool begins = music.restart == Restart::NotYet && isQuestDone(quest);
    if (begins) {
        music.restart = Restart::Waiting;
        closeBGM();
    }
    if (music.restart == Restart::Waiting) {
        if (--music.restartDelay <= 0) music.restart = Restart::Due;
    } else if (music.restart == Restart::Due) {
        initBGM(music.tracks[kFirstTrack]);
        music.restart = Restart::Done;
    }
    return begins;
}

void start(std::span<const std::string_view> tracks, InstanceCode code) {
    if (createController(WorldMiddle, code, CrossFadeMusic{tracks})) initBGM(tracks[kFirstTrack]);
}

}  // namespace

void init_Level3BGM() { start(kTowerTracks, level3BGMUpdate); }

void level3BGMUpdate(Instance* self) {
    auto& music = record<CrossFadeMusic>(self);
    if (restartAfterQuest(music, kQuestTower)) {
        music.playing[kCourt] = true;
        music.playing[kTower] = false;
    }
    if (music.restart == Restart::Done) return;  // with the wizards beaten, the court's tune plays everywhere

    if (const Instance* hero = listener()) crossStrips(music, kTowerStrips, hero->pos.z);
}

void init_Level4BGM() { start(kTownTracks, level4BGMUpdate); }

void level4BGMUpdate(Instance* self) {
    auto& music = record<CrossFadeMusic>(self);
    if (restartAfterQuest(music, kQuestKingKeys)) music.playing = CrossFadeMusic{}.playing;

    const Instance* hero = listener();
    if (!hero) return;
    crossStrips(music, kCastleStrips, hero->pos.z);
    if (hero->pos.y <= kStreetHeight) crossStrips(music, kSewerStrips, hero->pos.x);
}
