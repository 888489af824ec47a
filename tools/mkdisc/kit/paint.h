// What a shape is painted with: a plain colour (0xRRGGBB), a stock pattern in any colours, or a picture.
#pragma once

#include <memory>
#include <string>

#include "mkdisc/kit/image.h"

namespace kit {

struct Pattern;

struct Paint {
    Colour colour;
    Colour second;  // a pattern's other colour
    const Pattern* pattern = nullptr;
    std::shared_ptr<const Image> image;
    std::string name;    // the texture's name, where the game looks for it by name
    float tile = 0.0f;   // world units to one repeat; 0 chooses by the size of the shape
    bool glows = false;  // full brightness whatever the light
    float reach = 0.0f;  // how far it lights baked surfaces around it

    Paint() = default;  // no paint: rooms leave such faces open
    Paint(int rgb) : colour(rgb) {}
    Paint(Colour colour) : colour(colour) {}

    bool isNone() const { return colour.a == 0; }
    bool isPlain() const { return !pattern && !image && name.empty(); }

    Paint tiled(float size) const;
    Paint named(std::string_view textureName) const;
    Paint glowing(float lightReach = 0) const;
};

inline const Paint kOpen;

// A bright colour that, given a reach, also casts a pool of light in a world.
Paint glow(Colour colour, float reach = 0);

// Your own picture. Its name must be its own on the whole disc; sides are powers of two.
Paint picture(std::string_view name, Image image);

// Building
Paint stone(Colour colour = 0xb8ab98);
Paint brick(Colour colour = 0xb5654a, Colour mortar = 0xcdbfa6);
Paint cobbles(Colour colour = 0xa39a90);
Paint plaster(Colour colour = 0xeedcb8);
Paint planks(Colour colour = 0xb07c48);
Paint shingles(Colour colour = 0xb04a3c);
Paint thatch(Colour colour = 0xd2aa58);
Paint metal(Colour colour = 0x98a2b0);  // riveted plates
Paint lattice(Colour glass = 0xffd98a, Colour lead = 0x4a3626);

// Nature
Paint grass(Colour colour = 0x5c9a44, Colour tips = 0x9cc455);
Paint leaves(Colour colour = 0x3c8044, Colour tips = 0x86b84e);
Paint wood(Colour colour = 0x7c5434);   // grain and bark
Paint earth(Colour colour = 0x9a7650);  // also sand and snow
Paint rock(Colour colour = 0x8c8488);
Paint water(Colour deep = 0x2868a8, Colour foam = 0xa8e0f0);
Paint lava(Colour crust = 0x581408, Colour melt = 0xffb428);  // glows
Paint scales(Colour colour = 0x58a060);

// Fabric and decoration
Paint cloth(Colour colour = 0xa83848);
Paint stripes(Colour a = 0xd83c3c, Colour b = 0xfaf0dc);  // upright
Paint checks(Colour a = 0xe8dcc0, Colour b = 0x4c4460);
Paint hazard(Colour a = 0xf0c030, Colour b = 0x302c30);
Paint starry(Colour ground = 0x34388c, Colour stars = 0xffe080);
Paint diamonds(Colour ground = 0x8c3040, Colour motif = 0xe0b060);  // carpets and wallpaper

// Colours that keep the worlds of one family.
inline constexpr int kGold = 0xf4c242, kBrass = 0xc89840, kSteel = 0xb8c2d0, kIron = 0x4c4e5c, kBone = 0xeee6cc;
inline constexpr int kSkin = 0xf2c09a, kLeather = 0x6c4630, kInk = 0x201a28, kLamplight = 0xffcf78;

}  // namespace kit
