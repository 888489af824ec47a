// Music by area. Areas are entered only from the level's open ground, and left only onto it.
#include <span>

#include "frame/music.h"
#include "world/controller.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/music/fade.h"
#include "world/music_controllers.h"

namespace {

using Pos = const RwV3d&;

// The two tests need not be opposites. Where they differ, the hero can stay in an area at a place
// from which he could not have entered it.
struct Area {
    std::string_view track;
    bool (*enters)(Pos);
    bool (*leaves)(Pos);
};

struct AreaMap {
    std::string_view firstTrack;
    // Volume lost per frame: from 16000, a step of 200 takes 80 frames and a step of 100 takes
    // 160.
    int fadeOutStep;
    std::span<const Area> areas;
};

constexpr bool inWarRoomDoorway(Pos p) { return p.x > 1.314f && p.x < 2.113f; }

// A hero at x -5, z 4 enters LV1AR2. Going back to z 0 changes nothing, because only x above -4
// ends it.
constexpr Area kLevel1Areas[] = {
    {"LV1AR2", [](Pos p) { return p.x < -4.0f && p.z > 3.379f; }, [](Pos p) { return p.x > -4.0f; }},
    {"LV1AR3", [](Pos p) { return p.x > 3.748f && p.z < -5.0f; }, [](Pos p) { return p.z > -5.0f; }},
};
// Exactly on a border neither test holds, so the current track stays.
constexpr Area kLevel2Areas[] = {
    {"CAVE", [](Pos p) { return p.x > 8.811f; }, [](Pos p) { return p.x < 8.811f; }},
    {"VILLAGE", [](Pos p) { return p.x < -7.343f; }, [](Pos p) { return p.x > -7.343f; }},
};
constexpr Area kLevel6Areas[] = {
    {"CIRCUS2", [](Pos p) { return p.x < 0.596f; }, [](Pos p) { return p.x > 0.596f; }},
};
constexpr Area kLevel8Areas[] = {
    {"JACK", [](Pos p) { return p.x > -4.962f; }, [](Pos p) { return p.x < -4.962f; }},
};
// GUARDIAN is listed three times because each place has its own way in and out. In the second,
// height matters for entering but not for leaving.
constexpr Area kLevel9Areas[] = {
    {"GUARDIAN", [](Pos p) { return p.x < -17.453f; }, [](Pos p) { return p.x > -17.453f; }},
    {"GUARDIAN", [](Pos p) { return p.y > 0.79f && p.z < 16.601f; }, [](Pos p) { return p.z > 16.601f; }},
    {"GUARDFAN", [](Pos p) { return p.x > -1.743f; }, [](Pos p) { return p.x < -1.743f; }},
    {"GUARDIAN", [](Pos p) { return p.y < -3.204f && p.x > -3.622f; }, [](Pos p) { return p.x < -3.622f; }},
};
// FBATTLE begins and ends only within the doorway's width, so crossing z 2.777 anywhere else
// changes nothing.
constexpr Area kLevel12Areas[] = {
    {"DYNAMO", [](Pos p) { return p.x < -4.536f; }, [](Pos p) { return p.x > -4.536f; }},
    {"FBATTLE", [](Pos p) { return inWarRoomDoorway(p) && p.z < 2.777f; },
     [](Pos p) { return inWarRoomDoorway(p) && p.z > 2.777f; }},
    {"FTUBES", [](Pos p) { return p.x > 7.965f; }, [](Pos p) { return p.x < 7.965f; }},
};
constexpr Area kLevel13Areas[] = {
    {"LV13AR2", [](Pos p) { return p.x > -3.198f && p.x < 4.186f && p.z < -3.0f; },
     [](Pos p) { return p.x < -3.198f || p.x > 4.186f || p.z > -3.0f; }},
};

constexpr AreaMap kLevel1{"LV1AR1", 200, kLevel1Areas};
constexpr AreaMap kLevel2{"FOREST", 100, kLevel2Areas};
constexpr AreaMap kLevel6{"CIRCUSFW", 100, kLevel6Areas};
constexpr AreaMap kLevel8{"STRONGMN", 100, kLevel8Areas};
constexpr AreaMap kLevel9{"GUARDORB", 100, kLevel9Areas};
constexpr AreaMap kLevel12{"FACTORY", 100, kLevel12Areas};
constexpr AreaMap kLevel13{"LV13AR1", 200, kLevel13Areas};

enum class Fade { None, Out, In };

struct AreaMusic {
    // Points into the level's constant table, and followHero compares it by address.
    const Area* area = nullptr;  // null on open ground
    Fade fade = Fade::None;
    // The controller's own running volume, passed on through setBGMVolume.
    int vol = 0;
    int closeDelay = kCloseDelay;
    bool firstFrame = true;
    // Makes the next fade-out start from MUSIC_VOLUME as it stands then, since the player may have
    // changed it.
    bool justOpened = true;
};

// Only notes the area and asks for a fade-out. The track is chosen later, in fadeIn, so a hero who
// turns back during the fade gets the music of the place where he is by then.
void followHero(AreaMusic& music, const AreaMap& map, Pos heroPos) {
    // From open ground the first area that matches wins. After leaving one, an area further down
    // the table can be entered in the same pass, an earlier one only in the next frame.
    for (const Area& area : map.areas) {
        if (!music.area && area.enters(heroPos)) {
            music.area = &area;
            music.fade = Fade::Out;
        } else if (music.area == &area && area.leaves(heroPos)) {
            music.area = nullptr;
            music.fade = Fade::Out;
        }
    }
}

// Fades, closes the track, waits, then hands over to fadeIn. From 16000 with a step of 200, the
// volume reaches 0 in frame 80, which also closes the music and takes the delay from 5 to 4. Frame
// 84 brings it to 0 and starts the fade-in.
void fadeOut(AreaMusic& music, const AreaMap& map) {
    if (music.justOpened) {
        music.vol = MUSIC_VOLUME;
        music.justOpened = false;
    }
    if (music.vol > 0) {
        music.vol = fadedDown(music.vol, map.fadeOutStep);
        setBGMVolume(music.vol);
    }
    if (music.vol <= 0 || MUSIC_VOLUME == 0) {
        // The delay is at its full value only in the first silent frame, so the music is closed
        // once.
        if (music.closeDelay == kCloseDelay) closeBGM();
        --music.closeDelay;
    }
    if (music.closeDelay <= 0) {
        music.fade = Fade::In;
        music.closeDelay = kCloseDelay;
    }
}

void fadeIn(AreaMusic& music, const AreaMap& map) {
    // With the music turned off this returns before any track is opened. It also ends the fade, as
    // the state stays at In afterwards.
    if (music.vol >= MUSIC_VOLUME) return;
    // A volume of zero marks the first step of the fade, when the new track has yet to be opened.
    if (music.vol == 0) {
        initBGMSilent(music.area ? music.area->track : map.firstTrack);
        music.justOpened = true;
    }
    // At 100 a frame, a MUSIC_VOLUME of 12000 is reached after 120 frames.
    music.vol = fadedUp(music.vol);
    setBGMVolume(music.vol);
}

void start(const AreaMap& map, InstanceCode code) {
    // No controller, no music: a track without one could never change.
    if (createController(WorldMiddle, code, AreaMusic{})) initBGM(map.firstTrack);
}

void update(Instance* self, const AreaMap& map) {
    auto& music = record<AreaMusic>(self);
    if (music.firstFrame) {
        music.vol = MUSIC_VOLUME;
        setBGMVolume(music.vol);
        music.firstFrame = false;
    }
    // Without a living hero the area stays as it is, but a fade under way goes on.
    if (const Instance* hero = listener()) followHero(music, map, hero->pos);

    switch (music.fade) {
    case Fade::None: break;
    case Fade::Out: fadeOut(music, map); break;
    case Fade::In: fadeIn(music, map); break;
    }
}

}  // namespace

// Each creator and its update must name the same map, or the opening track and the areas would not
// belong together.
void init_Level1BGM() { start(kLevel1, level1BGMUpdate); }
void init_Level2BGM() { start(kLevel2, level2BGMUpdate); }
void init_Level6BGM() { start(kLevel6, level6BGMUpdate); }
void init_Level8BGM() { start(kLevel8, level8BGMUpdate); }
void init_Level9BGM() { start(kLevel9, level9BGMUpdate); }
void init_Level12BGM() { start(kLevel12, level12BGMUpdate); }
void init_Level13BGM() { start(kLevel13, level13BGMUpdate); }

void level1BGMUpdate(Instance* self) { update(self, kLevel1); }
void level2BGMUpdate(Instance* self) { update(self, kLevel2); }
void level6BGMUpdate(Instance* self) { update(self, kLevel6); }
void level8BGMUpdate(Instance* self) { update(self, kLevel8); }
void level9BGMUpdate(Instance* self) { update(self, kLevel9); }
void level12BGMUpdate(Instance* self) { update(self, kLevel12); }
void level13BGMUpdate(Instance* self) { update(self, kLevel13); }
