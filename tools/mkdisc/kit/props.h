// Ready-made scenery. Each stands on y = 0 and faces +z; the hero, for comparison, is about 0.14 tall.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace kit {

// Outdoors
Mesh tree(float height = 1.4f, const Paint& crown = leaves());
Mesh pine(float height = 1.6f, const Paint& needles = leaves(0x2c6448, 0x589060));
Mesh deadTree(float height = 1.2f, const Paint& bark = wood(0x584850));
Mesh bush(float radius = 0.2f, const Paint& paint = leaves());
Mesh boulder(float radius = 0.25f, const Paint& paint = rock());
Mesh mushroom(float height = 0.15f, const Paint& cap = 0xd84838);
Mesh crystals(float height = 0.4f, Colour colour = 0x80d0ff, float reach = 1.2f);

// Lights: they shine `reach` far in a world.
Mesh lantern(float height = 0.14f, Colour light = kLamplight, float reach = 1.8f);
Mesh lampPost(float height = 0.7f, Colour light = kLamplight, float reach = 2.0f);
Mesh candle(float height = 0.08f, float reach = 0.7f);
Mesh brazier(float height = 0.3f, float reach = 1.8f);
Mesh glowingWindow(float width, float height, Colour light = 0xffd98a, float reach = 0);  // put it on a wall

// Buildings
Mesh cottage(float width, float height, float depth, const Paint& walls = plaster(), const Paint& top = shingles());
Mesh tower(float radius, float height, const Paint& walls = stone(),
           const Paint& top = shingles());  // kOpen: battlements
Mesh rampart(const Vec& from, const Vec& to, float height, float thickness, const Paint& paint = stone());
Mesh column(float radius, float height, const Paint& paint = stone());
Mesh tent(float radius, float height, const Paint& paint = stripes());
Mesh door(float width, float height, const Paint& paint = planks());
Mesh fence(const Path& posts, float height = 0.2f, const Paint& paint = wood());
Mesh bunting(const Vec& from, const Vec& to, int flags = 8);
Mesh banner(float width, float height, const Paint& paint = cloth());  // hangs down from y = 0
// `round` is the sides of a link's wire.
Mesh chain(const Vec& from, const Vec& to, float link = 0.06f, int round = 6);

// Things
Mesh crate(float size = 0.2f, const Paint& paint = planks());
Mesh barrel(float height = 0.22f, const Paint& paint = wood(0xa87444));
Mesh table(float width, float height, float depth, const Paint& paint = planks());
Mesh bookshelf(float width, float height, float depth = 0.15f);
Mesh gear(float radius, int teeth = 10, const Paint& paint = kBrass);  // centred, facing +z
// A gear fixed flat against something behind it, without the back face that lies against that.
Mesh mountedGear(float radius, int teeth = 10, const Paint& paint = kBrass);
Mesh wheel(float radius, const Paint& paint = wood(), int spokes = 8);  // likewise
Mesh key(float length = 0.1f, const Paint& paint = kGold);              // likewise

// A painted ball seen from inside, for a sky object. Never part of a world, which it would roof over.
// The name is its picture's; `cloud` with no alpha leaves the sky clear.
Mesh sky(std::string_view name, float radius, Colour horizon, Colour zenith, Colour cloud = kClear, bool stars = false);

}  // namespace kit
