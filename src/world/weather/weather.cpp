/*
 * Sets up a level's weather and keeps its wind turning. init_weather stores the starting wind,
 * creates the wind controller, adds a storm if asked and then makes at most one kind of
 * precipitation. From then on windUpdate alternates between a calm and a slow drift towards a
 * random target, writing the result to the shared wind_x and wind_z.
 */
#include "world/weather/weather.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "world/controller.h"
#include "world/level.h"
#include "world/weather/precipitation.h"
#include "world/weather/storm.h"

namespace {

constexpr int kRainDrops = 300;
constexpr int kCalmFrames = 900;
constexpr float kWindStep = 0.001f;
constexpr float kWindCloseEnough = 0.1f;

struct Wind {
    bool drifting = false;
    RwV3d target;
    RwV3d current;
};

// Smaller stones fall more thickly, and the intensity overrides all but the thinnest fall.
float drawDensity(int intensity, float size) {
    float density = 0.0f;
    if (size == 1.0f) {
        density = 1.0f + 4.0f * randOneNew();
    } else if (size != 0.0f) {
        // For a positive size the upper limit is 4 whatever the spread: size 0.75 gives a spread
        // of 2 and a density from 0 to 4.
        const float spread = 1.5f / size;
        density = (4.0f - spread) + spread * randOnePMNew();
    }
    // Intensity 2 gives 1.75 to 3.25. The draw is made only when the tests pass, so altering them
    // also shifts the random sequence.
    if (density > 1.0f && intensity >= 1 && intensity <= 3) density = (intensity + 0.5f) + 0.75f * randOnePMNew();
    return density;
}

int stonesFor(float density) { return density > 3.0f ? 400 : density > 2.0f ? 100 : density > 1.0f ? 50 : 0; }

}  // namespace

void init_weather(int kind, int intensity, bool storm, float size, float windX, float windZ, float windSpeed,
                  float windVariation) {
    wind_x = windX;
    wind_z = windZ;
    wind_speed = windSpeed;
    wind_var = windVariation;
    createController(WorldMiddle, windUpdate, Wind{});
    if (storm) makeStorm();

    if (kind == kWeatherRain) {
        makeRain(kRainDrops);
    } else if (kind == kWeatherSnow) {
        drawDensity(intensity, size);  // snow always falls alike, but recorded demos count on the draws
        makeSnow();
    } else if (kind == kWeatherHail) {
        const float density = drawDensity(intensity, size);
        makeHail(stonesFor(density), intensity, size, density);
    }
}

void windUpdate(Instance* self) {
    auto& wind = record<Wind>(self);
    // The count starts at 0, so the first call already begins a drift.
    if (--wind_count <= 0 && !wind.drifting) {
        wind.target = {randOnePMNew(), 0.0f, randOnePMNew()};
        wind.current = {wind_x, 0.0f, wind_z};
        wind.drifting = true;
    }
    if (!wind.drifting) return;

    const RwV3d left = wind.target - wind.current;
    wind_x += rsgn(left.x) * kWindStep;
    wind_z += rsgn(left.z) * kWindStep;
    wind.current = {wind_x, 0.0f, wind_z};

    // Both axes have to be close. One that arrives early hovers about its target in steps of 0.001
    // until the other is within 0.1 as well.
    if (std::fabs(left.x) < kWindCloseEnough && std::fabs(left.z) < kWindCloseEnough) {
        wind_count = kCalmFrames;
        wind.drifting = false;
    }
}
