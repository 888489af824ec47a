/*
 * Starts rain, snow, hail, dry weather with wind and storm, and ground fog on a stage whose roof
 * covers one half, then runs frames and inspects the live particles, the sound objects and the
 * wind globals. The fixture's ground, roof and hero are shared by the tests, and the expected
 * heights and counts follow from them. Several tests must read a random value, a countdown or the
 * head of the object list before running frames, because running the world changes them.
 */
#include "world/weather/weather.h"

#include "script/particles.h"
#include "support/test_world.h"
#include "world/sound_controllers.h"
#include "world/weather/ground_fog.h"

namespace {

// Ground half a unit down, with a roof over the half where x is above 0.
class Weather : public TestWorld {
protected:
    // The roof is centred at x = 4 and reaches 4 to either side, so its edge runs along x = 0. It
    // hangs at y = 3, well above the ground at -0.5.
    Weather() {
        makeWorld({floorAt(-0.5f), {{4.0f, 3.0f, 0.0f}, kAxisX * 4.0f, kAxisZ * 8.0f}});
        makeHero();
        // The wind turns when this countdown ends. 100000 frames outlast the runs here, so the
        // wind stays out of the counts; the wind test sets it to 1 itself.
        wind_count = 100000;
    }

    static void start(int kind, bool storm = false, float size = 0.0f) {
        init_weather(kind, 2, storm, size, 0.0f, 0.0f, 0.0f, 0.0f);
    }

    // Particles hidden, fully transparent or sunk below y = -1 are left out. The strip from x = 0
    // to 0.1 counts for neither side, so a particle at the roof's edge cannot fail a test.
    static int countShowing(const Instance* pool, bool underRoof) {
        int count = 0;
        for (const Particle& particle : liveParticles(pool)) {
            const bool showing = particle.state != kParticleHidden && particle.rgba.alpha > 0 && particle.pos.y > -1.0f;
            count += showing && (underRoof ? particle.pos.x > 0.1f : particle.pos.x < 0.0f);
        }
        return count;
    }
};

}  // namespace

TEST_F(Weather, RainFallsAndSplashesOnlyInTheOpen) {
    start(kWeatherRain);
    EXPECT_EQ(floatDraws(), 4 * 300);
    // Taken before any frame runs, while the splashes are still the newest object and so head the
    // list.
    const Instance* splashes = objectList;
    runObjects(200);

    const Instance* rain = findByCode(myRainCode);
    EXPECT_EQ(rain->numParticles, 300);
    EXPECT_GT(countShowing(rain, false), 20);
    EXPECT_EQ(countShowing(rain, true), 0);
    ASSERT_GT(splashes->numParticles, 0);
    EXPECT_NEAR(splashes->particles[0].pos.y, -0.497f, 1e-4f);
}

TEST_F(Weather, RainDoesWithoutItsSplashes) {
    while (numinst < kMaxInstances - 2) makeMarker();
    start(kWeatherRain);
    runObjects(100);
    EXPECT_GT(countShowing(findByCode(myRainCode), false), 0);
}

// One flake a frame gives 499 after 499 frames. Another 1200 frames add just one more, since the
// snow is full at 500.
TEST_F(Weather, SnowThickensByAFlakeAFrame) {
    start(kWeatherSnow, false, 1.0f);
    EXPECT_EQ(floatDraws(), 2);
    const Instance* snow = findByCode(snowCode);
    runObjects(499);
    EXPECT_EQ(snow->numParticles, 499);
    runObjects(1200);
    EXPECT_EQ(snow->numParticles, 500);
    EXPECT_GT(countShowing(snow, false), 100);
    EXPECT_LT(countShowing(snow, true), 10);
}

TEST_F(Weather, HailKeepsComingDown) {
    start(kWeatherHail);
    EXPECT_EQ(findByCode(hailCode)->numParticles, 0);

    start(kWeatherHail, false, 1.0f);
    const Instance* hail = findByCode(hailCode);
    ASSERT_GE(hail->numParticles, 50);
    runObjects(300);
    EXPECT_GT(countShowing(hail, false), 10);
    EXPECT_EQ(countShowing(hail, true), 0);
}

TEST_F(Weather, TheWindTurnsSlowlyAndThenRests) {
    start(kWeatherDry);
    EXPECT_EQ(numinst, 2);
    // Read before the frame that uses up these two random values. Each is spread from 0..1 to
    // -1..1, so 0.75 becomes 0.5.
    const RwV3d target{2.0f * randIndex[0] - 1.0f, 0.0f, 2.0f * randIndex[1] - 1.0f};
    wind_count = 1;
    runObjects();
    EXPECT_EQ(std::fabs(wind_x), 0.001f);
    // The countdown stays at or below 0 while the wind turns. At 0.001 a frame, going from 0 to 1
    // takes about 1000 frames, hence the limit.
    for (int frame = 0; frame < 1000 && wind_count <= 0; ++frame) runObjects();
    EXPECT_EQ(wind_count, 900);
    EXPECT_TRUE(isNear({wind_x, 0.0f, wind_z}, target, 0.15f));
}

TEST_F(Weather, ThunderFollowsAtFifteenFramesAUnitAndNotUnderARoof) {
    // Whatever the scatter, the strike is then between 20 and 21 units from the hero.
    skyY = 20.0f;
    campos[0].x = -1.0f;
    start(kWeatherDry, true);
    // At 15 frames a unit, 20 units make 300 frames. 298 frames past the countdown there is still
    // no sound, and the next frame brings it.
    runObjects(lightning_count + 298);
    EXPECT_EQ(findByCode(soundFXCountUpdate), nullptr);
    runObjects(1);
    ASSERT_NE(findByCode(soundFXCountUpdate), nullptr);
    // Removed so that the later search can only find thunder from the strike under the roof.
    del_inst(findByCode(soundFXCountUpdate));

    campos[0].x = 1.0f;
    runObjects(lightning_count + 299);
    EXPECT_EQ(findByCode(soundFXCountUpdate), nullptr);
    EXPECT_GE(lightning_count, 40);
}

TEST_F(Weather, GroundFogLiesOnTheGroundAndThinsOut) {
    create_fog_inst({}, true, 1.0f, 0.5f, 1.0f, 0.35f, 0.2f);
    const Instance* fog = objectList;
    EXPECT_EQ(fog->maxParticles, 62);
    EXPECT_GT(fog->numParticles, 20);
    EXPECT_LT(fog->numParticles, 62);
    for (const Particle& puff : liveParticles(fog)) {
        EXPECT_NEAR(puff.pos.y, -0.4f, 1e-4f);
        // Opacity falls evenly with distance from the fog's centre at the origin. A puff straight
        // below it is 0.4 away and gets 127.5 * 0.6 = 76.5; the tolerance of 1 allows for
        // whole-number alpha.
        EXPECT_NEAR(puff.rgba.alpha, 127.5f * (1.0f - RwV3dLength(puff.pos)), 1.0f);
    }
}
