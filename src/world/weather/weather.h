// A level's weather: wind, a thunderstorm, and rain, snow or hail around the camera.
#pragma once

struct Instance;

enum WeatherKind : int { kWeatherDry, kWeatherRain, kWeatherSnow, kWeatherHail };

// The wind slants the rain and moves the flat sky.
inline float wind_x = 0.0f;
inline float wind_z = 0.0f;
inline float wind_speed = 0.0f;
inline float wind_var = 0.0f;
inline int wind_count = 0;  // frames until it starts to turn

inline bool storm_on = false;
inline int lightning_count = 0;  // frames until the next strike

// `intensity` (0..3) and `size` decide how thick the hail is.
void init_weather(int kind, int intensity, bool storm, float size, float windX, float windZ, float windSpeed,
                  float windVariation);

// The code of the wind and storm controllers, and of the three pools.
void windUpdate(Instance* self);
void weather(Instance* self);
void myRainCode(Instance* pool);
void snowCode(Instance* pool);
void hailCode(Instance* pool);

// Frames for which each kind of precipitation is to keep its density. No level has weather that changes.
inline int rain_count = 0;
inline int snow_count = 0;
inline int hail_count = 0;
