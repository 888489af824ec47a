// What every level has round its quests: the loader, the banks, the cameras, the weather and the music.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/music.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/particle_motions.h"
#include "hero/hero.h"
#include "platform/console/tracks.h"
#include "platform/engine/camera.h"
#include "script/particles.h"
#include "support/pilot.h"
#include "world/banks/banks.h"
#include "world/banks/speech_lists.h"
#include "world/banks/sprite_lists.h"
#include "world/camera/game_camera.h"
#include "world/camera/script_camera.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/weather/sky.h"
#include "world/weather/weather.h"

namespace {

void visit(Road& road, int wanted) {
    ASSERT_TRUE(road.enterLevel(wanted));
    road.wait(40);
    ASSERT_TRUE(road.readOn());
}

bool isLoaded(const SoundSample& sample) { return sample.audioAddress != 0; }

// Gives -1 for a pool that does not exist, so a missing one fails its comparison instead of being
// read through null.
int capacityOf(const Instance* pool) { return pool ? pool->maxParticles : -1; }

long shownParticles(InstanceCode code) {
    // A weather that is not running and one whose particles are all hidden both give 0.
    const Instance* pool = objectRunning(code);
    if (!pool) return 0;
    return std::ranges::count_if(liveParticles(pool), [](const Particle& p) { return p.state != kParticleHidden; });
}

// The name of the track that the drive is playing; empty in silence.
std::string track() {
    if (!DTKGetCurrentTrack()) return "";
    const std::string& path = DTKGetCurrentTrack()->path;
    // "models/music2/HOUSE.ADP" gives "HOUSE". With no slash, rfind returns npos and adding 1
    // wraps it to 0, so the name starts at the beginning.
    const std::size_t name = path.rfind('/') + 1;
    return path.substr(name, path.rfind('.') - name);
}

// The drive's scale is the game's divided by 64, so a MUSIC_VOLUME of 8000 is 125 here.
bool isAtFullVolume() { return DTKGetVolume().left == MUSIC_VOLUME / 64; }

// Holds the hero on a spot, well and out of conversation, until `done`.
bool hover(Road& road, const RwV3d& pos, const Road::Condition& done, int maxFrames) {
    // He is put back on every frame, so that he cannot drift out of the area under test.
    return road.readUntil(
        [&] {
            Road::topUp();
            road.place(pos);
            return done();
        },
        maxFrames);
}

TEST(Roads, TheHouseLoadsAndLeavesNothingBehind) {
    Road road;
    ASSERT_TRUE(road.newGame());
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(loading, 0);
    EXPECT_FLOAT_EQ(viewDist, 7.8f);
    EXPECT_FLOAT_EQ(fogDist, 2.3f);
    EXPECT_EQ(trackName, "models/music2/HOUSE.ADP");
    // Slots 152 and 182 lie just outside the range and must be empty, so speech loaded too far at
    // either end is caught.
    for (int slot = 152; slot <= 182; ++slot) EXPECT_EQ(isLoaded(speech[slot]), slot >= 153 && slot <= 181) << slot;

    EXPECT_EQ(capacityOf(instanceAt(spots_id)), 50);
    EXPECT_EQ(capacityOf(instanceAt(target_id)), 10);
    EXPECT_EQ(capacityOf(instanceAt(halo_id)), 20);
    EXPECT_EQ(capacityOf(instanceAt(gemManagerId)), 450);
    EXPECT_EQ(capacityOf(objectRunning(myRainCode)), 300);
    EXPECT_EQ(capacityOf(objectRunning(rainSplashCode)), 50);

    const RwV3d garden{0.0f, 0.3f, 4.0f};
    // The spot must have no ceiling over it before its rain can be judged.
    ASSERT_FALSE(check_ceiling(garden));
    road.place(garden, 0.0f, -20.0f);
    road.wait(200);
    road.look("rain");
    EXPECT_GT(shownParticles(myRainCode), 100);
    EXPECT_TRUE(road.waitUntil([] { return shownParticles(rainSplashCode) > 0; }, 60));

    road.place({0.0f, skyY - 0.3f, 2.6f}, 0.0f, -10.0f);
    ASSERT_TRUE(road.waitUntil([] { return lightning_count == 1; }, 1000));
    road.wait(14);
    road.look("lightning");

    // An InstanceRef turns false when its object is deleted, so references taken before leaving
    // show afterwards whether anything lived on.
    std::vector<InstanceRef> old;
    for (Instance* object : listedObjects()) old.emplace_back(object);
    QUIT_GAME = true;
    ASSERT_TRUE(road.enterLevel(kTitleLevel));
    EXPECT_EQ(std::ranges::count_if(old, [](const InstanceRef& object) { return static_cast<bool>(object); }), 0);
    EXPECT_EQ(skyY, 5.0f);
    EXPECT_EQ(floorY, -500.0f);
}

TEST(Roads, EveryLevelFindsItsSoundsSpeechAndSprites) {
    Road road;
    ASSERT_TRUE(road.title());
    const auto expectDialogue = [](SpeechRange range) {
        // Both ends of a range belong to it.
        for (int slot = range.first; slot <= range.last; ++slot) EXPECT_TRUE(isLoaded(speech[slot])) << slot;
    };
    for (SoundId id : kTitleSounds) EXPECT_TRUE(isLoaded(sounds[id])) << id;
    for (VoiceId id : kTitleVoices) EXPECT_TRUE(isLoaded(voices[id])) << id;
    for (const SpriteFile& file : kTitleSprites) EXPECT_TRUE(sprites[file.slot]) << file.name;

    for (int number = kFirstLevel; number <= kLastLevel; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        ASSERT_TRUE(road.enterLevel(number));
        EXPECT_NE(track(), "");
        for (SoundId id : kCommonSounds) EXPECT_TRUE(isLoaded(sounds[id])) << id;
        for (SoundId id : kLevelSamples[number].sounds) EXPECT_TRUE(isLoaded(sounds[id])) << id;
        for (VoiceId id : kLevelSamples[number].cries) EXPECT_TRUE(isLoaded(voices[id])) << id;
        for (const SpriteFile& file : kCommonSprites) EXPECT_TRUE(sprites[file.slot]) << file.name;
        for (const SpriteFile& file : kLevelSprites[number]) EXPECT_TRUE(sprites[file.slot]) << file.name;
        // A sound meant to go on and on must have its loop wherever it is loaded; a level that
        // does not load it passes.
        for (SoundId id : {kSoundWindLoop, kSoundStream, kSoundWaterfall, kSoundLavaLoop, kSoundHouseWind, kSoundRain,
                           kSoundShipWind}) {
            EXPECT_TRUE(sounds[id].loops() || !isLoaded(sounds[id])) << id;
        }
        // What the house loads to be spoken depends on the quests done, so it is tried below with
        // one finished world at a time.
        if (number == kHouseLevel) continue;
        for (VoiceId id : kLevelSpeech[number].remarks) EXPECT_TRUE(isLoaded(voices[id])) << id;
        expectDialogue(kLevelSpeech[number].dialogue);
    }

    // The robot comes last, because the checks after the loop look at the house as that entry left
    // it loaded.
    const std::pair<int, SpeechRange> homecomings[] = {{kQuestDragons, kSpeechAfterMedieval},
                                                       {kQuestJack, kSpeechAfterCarnival},
                                                       {kQuestVorlak, kSpeechEnding},
                                                       {kQuestRobot, kSpeechAfterFactory[0]}};
    for (const auto& [done, dialogue] : homecomings) {
        dorrelPuzzles.done = done;
        ASSERT_TRUE(road.enterLevel(kHouseLevel));
        expectDialogue(dialogue);
    }
    expectDialogue(kSpeechAfterFactory[1]);
    EXPECT_TRUE(isLoaded(voices[kVoiceWitchCry]));
}

TEST(Roads, TheCameraSettlesBehindTheHeroAndKeepsOffAWall) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.readOn());
    road.place({0.0f, 0.6f, 4.0f}, 0.0f);
    road.wait(400);
    // Facing along +z, he has the camera 0.25 behind him and 0.045 above.
    const RwV3d offset = cameraPosition() - dorrelInst->pos;
    EXPECT_NEAR(offset.x, 0.0f, 0.001f);
    EXPECT_NEAR(offset.y, 0.045f, 0.001f);
    EXPECT_NEAR(offset.z, -0.25f, 0.001f);
    EXPECT_EQ(dorrelInst->alpha, dorrel_alpha);

    // The arm is 0.2 long from its pivot, which is 0.01 ahead of him.
    RwV3d wall;
    ASSERT_TRUE(line_hit(wall, {0.0f, 1.0f, -0.6f}, {5.0f, 1.0f, -0.6f}));
    // Turned by -90 he looks away from the wall and the camera hangs towards it. He stands 0.205
    // from the wall, so the camera's 0.25 in the open would end 0.045 behind it; with the arm of
    // 0.2 it ends at 0.205 + 0.01 - 0.2 = 0.015 in front.
    road.place(wall - kAxisX * (0.015f + 0.2f - 0.01f), -90.0f);
    road.wait(200);
    road.look("back_to_the_wall");
    EXPECT_NEAR(wall.x - cameraPosition().x, 0.015f, 0.0002f);
    // With the camera pulled in this close, he is drawn at 0.67 of his usual alpha.
    EXPECT_EQ(dorrelInst->alpha, toInt(dorrel_alpha * 0.67f));
}

TEST(Roads, ASceneTakesTheCameraAndGivesItBack) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_NO_FATAL_FAILURE(visit(road, kKnightsLevel));

    // Once he has given his quest, Sir Oswin waits to be asked.
    Instance* oswin = objectNamed("good_knight");
    ASSERT_TRUE(road.talkTo(oswin));
    road.wait(200);
    road.aim(oswin->pos + unit(horizontal(oswin->frame->matrix.at)) * 0.3f + kAxisY * 0.05f, oswin->pos);
    road.wait(20);
    // Coming near him must start nothing; the scene waits for the Z button.
    ASSERT_EQ(cinematic, kNoCinematic);
    road.hold(kPADButtonZ);
    ASSERT_TRUE(road.waitUntil([] { return cinematic >= 0.0f; }, 10));
    road.letGo();
    // The scene moves 0.75 a frame, so `cinematic` tells how many frames have passed. At 1.5 that
    // is 2, and 57 more make 59 frames or 44.25, just short of 45; the sixtieth reaches it.
    const int framesGone = toInt(cinematic / 0.75f);
    road.wait(59 - framesGone);
    EXPECT_LT(cinematic, 45.0f);
    road.wait(1);
    EXPECT_EQ(cinematic, 45.0f);
    ASSERT_TRUE(road.readOn());

    // A scene with a cut, a cue and an end line.
    globalTomAnim_playLabel("START");
    road.wait(3);
    const Instance* camera = g_activeCameraInst;
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->tomCamera->name, "DoorCam");
    const RwV3d posed = camera->pos;  // the view is taken before the objects move on
    // The camera matrix lags the camera object by one frame, which is why the earlier position is
    // compared.
    road.wait(1);
    EXPECT_EQ(cameraMatrix().pos, posed);
    EXPECT_NE(camera->tomCamera->fov, 1.4f);
    // The view window is half the field of view; the 0.7 at the end is likewise half of 1.4.
    EXPECT_EQ(Scene.camera->viewWindow.x, camera->tomCamera->fov / 2.0f);
    EXPECT_EQ(g_setMe, 593);

    ASSERT_TRUE(road.waitUntil([] { return cinematic == kNoCinematic; }, 2000));
    EXPECT_TRUE(g_tomAnim.paused);
    EXPECT_EQ(Scene.camera->viewWindow.x, 0.7f);
}

TEST(Roads, TheShedsMusicFadesOverAtItsOwnPace) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_NO_FATAL_FAILURE(visit(road, kRobotKeysLevel));
    // The fade must start from 8000, the value that the steps below count down from.
    ASSERT_TRUE(road.waitUntil([] { return MUSIC_VOLUME == 8000; }, 300));
    ASSERT_EQ(track(), "LV13AR1");

    const auto faded = [] { return !isAtFullVolume(); };
    // The flight stops on the frame in which the volume first drops, which keeps the loop below in
    // step with the fade: it expects 7800 / 64 = 121 at once.
    ASSERT_TRUE(road.flyAt({0.0f, 0.5f, -2.6f}, {0.0f, 0.5f, -4.0f}, faded));
    EXPECT_LT(dorrelInst->pos.z, -3.0f);
    for (int volume = 7800; volume > 0; volume -= 200) {
        ASSERT_EQ(DTKGetVolume().left, volume / 64);
        road.wait(1);
    }
    // Five frames of silence lie between the two tunes, with no track on the drive.
    for (int silence = 0; silence < 5; ++silence) {
        ASSERT_EQ(track(), "");
        road.wait(1);
    }
    ASSERT_EQ(trackName, "models/music2/LV13AR2.ADP");
    // Coming in by 100 a frame takes 80 frames, twice as long as going out by 200.
    for (int volume = 100; volume <= 8000; volume += 100) {
        ASSERT_EQ(DTKGetVolume().left, volume / 64);
        road.wait(1);
    }
    EXPECT_TRUE(isAtFullVolume());
}

TEST(Roads, EveryMusicAreaLiesInItsLevel) {
    struct Stop {
        RwV3d pos;
        std::string_view track;
    };
    // Order counts within a tour: some areas are entered a second time, from another neighbour, to
    // hear their tune come back.
    const std::pair<int, std::vector<Stop>> tours[] = {
        {1, {{{-5.0f, -1.5f, 7.3f}, "LV1AR2"}, {{0.4f, -1.5f, 7.0f}, "LV1AR1"}, {{4.4f, -1.8f, -6.0f}, "LV1AR3"}}},
        {2, {{{-9.1f, -2.5f, 1.6f}, "VILLAGE"}, {{0.0f, -2.4f, 2.0f}, "FOREST"}, {{11.3f, -2.4f, 2.0f}, "CAVE"}}},
        {6, {{{-2.0f, 0.8f, 5.5f}, "CIRCUS2"}, {{2.2f, 0.8f, 6.4f}, "CIRCUSFW"}}},
        {9,
         {{{-19.0f, -2.0f, 21.0f}, "GUARDIAN"},
          {{-7.1f, -1.2f, 22.6f}, "GUARDORB"},
          {{0.0f, -2.0f, 21.0f}, "GUARDFAN"},
          {{-7.1f, -1.2f, 22.6f}, "GUARDORB"},
          {{-7.1f, 1.6f, 14.5f}, "GUARDIAN"},
          {{-7.1f, -1.2f, 22.6f}, "GUARDORB"},
          {{-2.7f, -4.9f, 9.0f}, "GUARDIAN"}}},
        {12,
         {{{-5.2f, -2.9f, 7.6f}, "DYNAMO"},
          {{1.5f, -3.3f, 12.1f}, "FACTORY"},
          {{9.0f, -3.3f, 7.0f}, "FTUBES"},
          {{1.5f, -3.3f, 12.1f}, "FACTORY"},
          {{1.7f, -1.4f, 2.3f}, "FBATTLE"}}},
        {8, {{{-8.0f, -1.75f, 0.0f}, "STRONGMN"}, {{-4.0f, -1.5f, 0.0f}, "JACK"}}},
    };

    Road road;
    ASSERT_TRUE(road.title());
    for (const auto& [number, stops] : tours) {
        ASSERT_NO_FATAL_FAILURE(visit(road, number));
        for (const Stop& stop : stops) {
            SCOPED_TRACE("level " + std::to_string(number) + ", " + std::string(stop.track));
            EXPECT_GE(get_hi(stop.pos), worldBbox.inf.y) << "no ground there";
            // The name alone could match while the volume is still 0, so both are asked for.
            EXPECT_TRUE(hover(
                road, stop.pos, [&] { return track() == stop.track && DTKGetVolume().left > 0; }, 400));
        }
    }

    ASSERT_NO_FATAL_FAILURE(visit(road, kShipLevel));
    // Silence is part of this level's music: one spot must take the volume to 0 and another bring
    // it back up.
    EXPECT_TRUE(hover(
        road, {-4.2f, -4.8f, -1.0f}, [] { return DTKGetVolume().left == 0; }, 200));
    EXPECT_TRUE(hover(road, {-3.15f, -2.8f, -3.3f}, isAtFullVolume, 200));
}

TEST(Roads, TheTowersRoadPassesThroughThreeTunes) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_NO_FATAL_FAILURE(visit(road, kTowerLevel));
    std::vector<std::string> heard{track()};
    // At 0.04 a frame the 15 units take about 375 frames, which leaves time for each tune to fade
    // and the next to start.
    for (float z = 11.0f; z > -4.0f; z -= 0.04f) {
        road.place({0.0f, -1.2f, z});
        road.wait(1);
        // Talk met on the way holds him, and is read through before going on.
        if (!heroIsFree()) road.readOn();
        // Only changes are noted, so the empty names in the expected list are the silences between
        // two tunes.
        if (track() != heard.back()) heard.push_back(track());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"WIZCOURT", "", "MAZE", "", "DTOWER"}));
}

TEST(Roads, TheTownsSewerHasOtherFogAndMusic) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_NO_FATAL_FAILURE(visit(road, kThievesLevel));
    // Cleared away so that nobody gets in the way of the pilot's route.
    for (const char* type : {"thief", "tallknight"}) std::ranges::for_each(objectsNamed(type), del_inst);
    // Kept to compare with once he is back up in the street.
    const FogColour night = fogy;

    // Back and forth across the high street, right above where the sewer's tune takes over.
    Pilot pilot(road);
    ASSERT_TRUE(pilot.follow({{-3.5f, 0.3f, 5.2f}, {-4.6f, 0.3f, 5.0f}, {-2.4f, 0.3f, 5.0f}}));
    road.look("snow");
    EXPECT_GT(shownParticles(snowCode), 100);
    EXPECT_EQ(track(), "STOWN");

    const RwV3d top{1.1f, 0.2f, 6.4f}, bottom{-3.4f, -3.1f, 6.4f}, cistern{-6.6f, -3.1f, 6.4f};
    ASSERT_TRUE(pilot.follow({{1.4f, 0.4f, 5.2f}, top}));
    ASSERT_TRUE(pilot.follow({{0.2f, -0.5f, 6.4f}}));
    road.look("sewer_steps");
    ASSERT_TRUE(pilot.follow({bottom}));
    road.look("sewer");
    ASSERT_TRUE(pilot.follow({cistern}));
    road.look("cistern");
    EXPECT_EQ(track(), "TSEWER");
    EXPECT_EQ(fogy, (FogColour{26, 48, 30}));
    // The far plane comes in to 4.0 down here and goes back to 5.7 in the street.
    EXPECT_EQ(Scene.camera->farPlane, 4.0f);
    EXPECT_EQ(shownParticles(snowCode), 0);

    ASSERT_TRUE(pilot.follow({bottom, top}));
    EXPECT_EQ(track(), "STOWN");
    EXPECT_EQ(fogy, night);
    EXPECT_EQ(Scene.camera->farPlane, 5.7f);

    // Taken away, so that it cannot stop the flight to z = -3.5.
    del_inst(objectNamed("drawbridge"));
    ASSERT_TRUE(road.flyAt({-3.5f, 0.1f, -1.0f}, {-3.5f, 0.1f, -4.0f}, [] { return dorrelInst->pos.z < -3.5f; }));
    EXPECT_EQ(track(), "SCASTLE");
}

TEST(Roads, SkiesKeepUpWithTheCameraInAnyWeather) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_NO_FATAL_FAILURE(visit(road, kShipLevel));
    road.place({-6.0f, -2.0f, -6.0f}, 20.0f, -10.0f);
    road.wait(60);
    road.look("sphere_sky");
    // The sphere stays round the camera in height too, whereas the flat sky below is compared only
    // across the ground.
    EXPECT_LT(RwV3dDistance(objectRunning(sphereSkyCode)->pos, cameraPosition()), 0.01f);

    ASSERT_NO_FATAL_FAILURE(visit(road, kJesterLevel));
    road.place({-6.4f, -2.4f, 0.6f}, 180.0f, 10.0f);
    road.wait(60);
    road.look("ground_fog");

    // No level has hail of its own.
    ASSERT_NO_FATAL_FAILURE(visit(road, kKnightsLevel));
    init_weather(kWeatherHail, 3, false, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    road.place({-0.6f, -1.8f, 6.0f}, 180.0f, -20.0f);
    road.wait(200);
    road.look("hail_under_a_flat_sky");
    EXPECT_GT(shownParticles(hailCode), 0);
    EXPECT_LT(RwV3dLength(horizontal(objectRunning(flatSkyCode)->pos - cameraPosition())), 0.01f);
}

}  // namespace
