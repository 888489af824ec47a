// Which texture fills each slot of the `sprites` table on each level.
// Data only: the disc tool reads these tables too.
#pragma once

#include "world/banks/sprite_ids.h"

#include <span>
#include <string_view>

// The two arguments of _setTexturePath: the folder is `path` up to its last slash, then `subFolder`.
struct TextureFolder {
    // What follows the last slash is dropped, so a slash at the end changes the result:
    // "models/sprites" leaves "models/", while "models/sprites/" is kept whole.
    std::string_view path;
    // Appended to what is left of `path`, with no slash of its own in front.
    std::string_view subFolder;

    // Compares the two strings, not the folder they lead to. kButtonFolder and kControlsFolder
    // lead to the same place and still compare unequal.
    constexpr bool operator==(const TextureFolder&) const = default;
};

// Becomes models/sprites: the last part of `path` is cut off and `subFolder` puts it back.
inline constexpr TextureFolder kSpriteFolder{"models/sprites", "sprites"};
// Becomes models/sprites/controls. The final slash is needed here; without it the result would be
// models/controls.
inline constexpr TextureFolder kButtonFolder{"models/sprites/", "controls"};
// Becomes models/interface.
inline constexpr TextureFolder kInterfaceFolder{"models/", "interface"};
// Becomes models/dorrnew/textures. Of the tables here only kCommonSprites uses it, for one
// picture.
inline constexpr TextureFolder kHeroTextureFolder{"models/dorrnew/textures", "textures"};
// Becomes models/medieval/objects/level5/textures, for the one picture on level 5 that is kept
// with the level's own objects.
inline constexpr TextureFolder kLavaTextureFolder{"models/medieval/objects/level5/textures", "textures"};
// Becomes models/sprites/controls, the same folder as kButtonFolder, written the other way.
inline constexpr TextureFolder kControlsFolder{"models/sprites/controls", "controls"};

// How a palettised picture gets its transparency.
enum class ColourKey {
    // The default of SpriteFile::key, so a row that names no key asks for no change to the
    // palette.
    None,
    Zero,   // palette entry 0 becomes transparent black
    Dark,   // every entry's alpha becomes its brightness
    Black,  // pure black entries become transparent
};

// One row is one picture for one slot. Within a table each slot appears once, so the order of the
// rows does not decide which picture a slot ends up with. Adding a second row for a slot would
// change that.
struct SpriteFile {
    // A slot can stand for different pictures on different levels: kSpriteSurface is "test" on
    // level 1, "neolava" on level 5 and "trampy" on level 11.
    SpriteId slot;
    TextureFolder folder;
    // Given without an extension. Folder and name do not settle how a picture looks, since the key
    // can differ: "blast2" is keyed Black on level 2 and has no key on level 6.
    std::string_view name;
    ColourKey key = ColourKey::None;
};

// clang-format off

// Read at start-up and again at every level switch, before the level loads.
inline constexpr SpriteFile kLoadingScreenSprites[] = {
    {kSpriteLoadingEnglish, kSpriteFolder, "loading"},
    {kSpriteLoadingFrench, kSpriteFolder, "loadfre"},
    {kSpriteLoadingGerman, kSpriteFolder, "loadger"},
    {kSpriteLoadingSpanish, kSpriteFolder, "loadspa"},
    {kSpriteLoadingItalian, kSpriteFolder, "loaditl"},
    {kSpriteFontPage1, kSpriteFolder, "cfont3", ColourKey::Zero},
    {kSpriteFontPage2, kSpriteFolder, "cfont3d", ColourKey::Zero},
};

// Loaded first on every level but the title.
inline constexpr SpriteFile kCommonSprites[] = {
    {kSpriteGargoyleChip, kSpriteFolder, "garg", ColourKey::Zero},
    {kSpriteGlow, kSpriteFolder, "sprite"},
    {kSpriteLightning, kSpriteFolder, "spritel"},
    {kSpriteTrail, kSpriteFolder, "sprite3"},
    {kSpriteDroplet, kSpriteFolder, "sprite4"},
    {kSpriteBlast, kSpriteFolder, "sprite5"},
    {kSpriteOrangeFlame, kSpriteFolder, "orange"},
    {kSpriteFlameSmoke, kSpriteFolder, "sprite6"},
    {kSpriteSpark, kSpriteFolder, "sprite7"},
    {kSpriteTwinkle, kSpriteFolder, "ting"},
    {kSpriteSplash, kSpriteFolder, "splash2"},
    {kSpriteFireball, kSpriteFolder, "fireball"},
    {kSpriteGreenFireball, kSpriteFolder, "g_fball"},
    {kSpriteSpectreShot, kSpriteFolder, "sprite8s", ColourKey::Dark},
    {kSpriteGlitter, kSpriteFolder, "sprite8"},
    {kSpritePuff, kSpriteFolder, "sprite9"},
    {kSpriteSmallPuff, kSpriteFolder, "sprite9s"},
    {kSpriteFog, kSpriteFolder, "fog"},
    {kSpriteArc, kSpriteFolder, "wizlit"},
    {kSpriteCorona, kSpriteFolder, "corona"},
    {kSpriteSnow, kSpriteFolder, "snow"},
    {kSpriteHail, kSpriteFolder, "hail"},
    {kSpriteMote, kSpriteFolder, "sprite10"},
    {kSpriteSparkle, kSpriteFolder, "ting3"},
    {kSpriteSpecular, kSpriteFolder, "specular"},
    {kSpriteScorch, kSpriteFolder, "scorch2"},
    {kSpriteFireballStreak, kSpriteFolder, "frballst"},
    {kSpriteFlame, kSpriteFolder, "flame"},
    {kSpriteFlame2, kSpriteFolder, "flame2"},
    {kSpritePickup, kSpriteFolder, "pick"},
    {kSpriteSpiral, kSpriteFolder, "spiral"},
    {kSpriteTargetArrow, kSpriteFolder, "trgarrow"},
    {kSpriteTarget, kSpriteFolder, "target"},
    {kSpriteSoftGlow, kSpriteFolder, "glow0"},
    {kSpriteRollingFlame1, kSpriteFolder, "rflame01"},
    {kSpriteRollingFlame2, kSpriteFolder, "rflame02"},
    {kSpriteRollingFlame3, kSpriteFolder, "rflame03"},
    {kSpriteRollingFlame4, kSpriteFolder, "rflame04"},
    {kSpriteRollingFlame5, kSpriteFolder, "rflame05"},
    {kSpriteGreyRing, kSpriteFolder, "grayring"},
    {kSpriteGreenGlow, kSpriteFolder, "spriteg"},
    {kSpriteFlare, kSpriteFolder, "flare"},
    {kSpriteButtonA, kButtonFolder, "x01", ColourKey::Zero},
    {kSpriteButtonY, kButtonFolder, "tri01", ColourKey::Zero},
    {kSpriteButtonX, kButtonFolder, "circ01"},
    {kSpriteButtonB, kButtonFolder, "square01"},
    {kSpriteButtonPad, kButtonFolder, "dpad", ColourKey::Zero},
    {kSpriteFireIcon, kInterfaceFolder, "fire", ColourKey::Dark},
    {kSpriteFireIconEmpty, kInterfaceFolder, "fire_g", ColourKey::Dark},
    {kSpriteIceIcon, kInterfaceFolder, "ice", ColourKey::Dark},
    {kSpriteIceIconEmpty, kInterfaceFolder, "ice_g", ColourKey::Dark},
    {kSpriteSpiritIcon, kInterfaceFolder, "spirit", ColourKey::Dark},
    {kSpritePowerPoint, kInterfaceFolder, "power", ColourKey::Dark},
    {kSpriteHealthOverlay, kInterfaceFolder, "life1", ColourKey::Dark},
    {kSpriteHealthFill, kInterfaceFolder, "life2", ColourKey::Black},
    {kSpriteCometFrame, kInterfaceFolder, "speed1", ColourKey::Dark},
    {kSpriteCometFill, kInterfaceFolder, "speed2", ColourKey::Black},
    {kSpriteHeroBlink, kHeroTextureFolder, "skin1b"},
};

// Both slots are filled again on level 11, with other pictures. Like the other level tables, this
// one adds slots that kCommonSprites leaves alone.
inline constexpr SpriteFile kLevel1Sprites[] = {
    {kSpriteSurface, kSpriteFolder, "test"},
    {kSpriteSurfaceAlt, kSpriteFolder, "test2"},
};

// The heart and smoke rows are repeated in kLevel3Sprites, since kLevelSprites gives each level a
// single table. A change to a shared picture has to be made in each table that lists it.
inline constexpr SpriteFile kLevel2Sprites[] = {
    {kSpriteHeart, kSpriteFolder, "heart"},
    {kSpriteRockChip, kSpriteFolder, "rocksprt1"},
    {kSpriteSmoke, kSpriteFolder, "smoke"},
    {kSpriteFlash, kSpriteFolder, "blast2", ColourKey::Black},
};

// Two of these pictures, the orb and the wizard, appear in no other table.
inline constexpr SpriteFile kLevel3Sprites[] = {
    {kSpriteHeart, kSpriteFolder, "heart"},
    {kSpriteOrbFar, kSpriteFolder, "orbLOD", ColourKey::Black},
    {kSpriteWizardFar, kSpriteFolder, "wizLOD", ColourKey::Black},
    {kSpriteSmoke, kSpriteFolder, "smoke"},
};

// The surface slot takes its picture from the level's own texture folder, not from the sprites.
inline constexpr SpriteFile kLevel5Sprites[] = {
    {kSpriteSurface, kLavaTextureFolder, "neolava"},
    {kSpriteIceBreath, kSpriteFolder, "icey2", ColourKey::Dark},
};

// The keys differ from level 7, which has two of the same pictures: there "greyball" has no key
// and "blast2" is keyed Black.
inline constexpr SpriteFile kLevel6Sprites[] = {
    {kSpriteCannonball, kSpriteFolder, "cannonbl", ColourKey::Black},
    {kSpriteGreyBall, kSpriteFolder, "greyball", ColourKey::Black},
    {kSpriteFlash, kSpriteFolder, "blast2"},
};

// The longest of the level tables, with 14 slots. The wood chunks and the flash recur on level 8,
// the far spectre on level 10, and the green flare and flash on level 15.
inline constexpr SpriteFile kLevel7Sprites[] = {
    {kSpriteFlag, kSpriteFolder, "flag2"},
    {kSpriteSail, kSpriteFolder, "flag3"},
    {kSpriteDust, kSpriteFolder, "dust"},
    {kSpriteGreyBall, kSpriteFolder, "greyball"},
    {kSpriteFlash, kSpriteFolder, "blast2", ColourKey::Black},
    {kSpritePirateFar, kSpriteFolder, "piratlod", ColourKey::Black},
    {kSpriteGunPirateFar, kSpriteFolder, "gunlod", ColourKey::Black},
    {kSpriteCannonFar, kSpriteFolder, "canlod", ColourKey::Black},
    {kSpriteWoodChunk1, kSpriteFolder, "woodchunk1", ColourKey::Black},
    {kSpriteWoodChunk2, kSpriteFolder, "woodchunk2", ColourKey::Black},
    {kSpriteSpectreFar, kSpriteFolder, "spectlod", ColourKey::Black},
    {kSpriteBone, kSpriteFolder, "bone", ColourKey::Black},
    {kSpriteRedFlare, kSpriteFolder, "flarered", ColourKey::Black},
    {kSpriteGreenFlare, kSpriteFolder, "flaregrn", ColourKey::Black},
};

// All three rows also stand in kLevel7Sprites, with the same keys.
inline constexpr SpriteFile kLevel8Sprites[] = {
    {kSpriteWoodChunk1, kSpriteFolder, "woodchunk1", ColourKey::Black},
    {kSpriteWoodChunk2, kSpriteFolder, "woodchunk2", ColourKey::Black},
    {kSpriteFlash, kSpriteFolder, "blast2", ColourKey::Black},
};

// The bright green flare is keyed Dark, so its brightness becomes its alpha, while the two far
// pictures only lose their pure black.
inline constexpr SpriteFile kLevel10Sprites[] = {
    {kSpriteSpectreFar, kSpriteFolder, "spectlod", ColourKey::Black},
    {kSpriteBrightGreenFlare, kSpriteFolder, "flargrn2", ColourKey::Dark},
    {kSpriteCatapultFar, kSpriteFolder, "cpultlod", ColourKey::Black},
};

// Fills the same two slots as level 1.
inline constexpr SpriteFile kLevel11Sprites[] = {
    {kSpriteSurfaceAlt, kSpriteFolder, "rope01"},
    {kSpriteSurface, kSpriteFolder, "trampy"},
};

// The dynamo pictures come from the interface folder, as the comet gauge in kCommonSprites does,
// but without its colour keys.
inline constexpr SpriteFile kLevel12Sprites[] = {
    {kSpriteWaspShot, kSpriteFolder, "waspshot"},
    {kSpriteDynamoFrame, kInterfaceFolder, "dyno1"},
    {kSpriteDynamoFill, kInterfaceFolder, "dyno2"},
};

// A table even for one row, because kLevelSprites holds spans.
inline constexpr SpriteFile kLevel14Sprites[] = {
    {kSpriteFlash, kSpriteFolder, "blast2"},
};

// The wide button is listed here, on level 16 and on the title, as kCommonSprites has only the
// single buttons and the pad.
inline constexpr SpriteFile kLevel15Sprites[] = {
    {kSpriteSmoke, kSpriteFolder, "smoke"},
    {kSpriteGreenFlare, kSpriteFolder, "flaregrn", ColourKey::Black},
    {kSpriteFlash, kSpriteFolder, "blast2", ColourKey::Black},
    {kSpriteLightBall, kSpriteFolder, "lball", ColourKey::Black},
    {kSpriteBrightGreenFlare, kSpriteFolder, "flargrn2", ColourKey::Dark},
    {kSpriteButtonWide, kControlsFolder, "rw256", ColourKey::Zero},
};

// "flaregrn2" is not "flargrn2" of levels 10 and 15: the names differ by one letter and fill
// different slots. This is the last table in kLevelSprites, so level numbers above 16 have no row
// there.
inline constexpr SpriteFile kLevel16Sprites[] = {
    {kSpriteFlash, kSpriteFolder, "blast2", ColourKey::Black},
    {kSpriteGreenFlash, kSpriteFolder, "blastg"},
    {kSpriteWitchFlare, kSpriteFolder, "flaregrn2"},
    {kSpriteButtonWide, kControlsFolder, "rw256", ColourKey::Zero},
};

// By level number. Later levels load nothing of their own.
inline constexpr std::span<const SpriteFile> kLevelSprites[] = {
    {}, kLevel1Sprites, kLevel2Sprites, kLevel3Sprites, {}, kLevel5Sprites, kLevel6Sprites, kLevel7Sprites,
    kLevel8Sprites, {}, kLevel10Sprites, kLevel11Sprites, kLevel12Sprites, {}, kLevel14Sprites, kLevel15Sprites,
    kLevel16Sprites,
};

// The title does without kCommonSprites, so the buttons are listed again here. All of them are
// keyed Zero, while the common table leaves X and B without a key.
inline constexpr SpriteFile kTitleSprites[] = {
    {kSpriteLogo, kSpriteFolder, "clogo01"},
    {kSpriteTitleSwirl, kSpriteFolder, "vortex2"},
    {kSpriteControls1, kControlsFolder, "cntlset1"},
    {kSpriteControls2, kControlsFolder, "cntlset2"},
    {kSpriteControls3, kControlsFolder, "cntlset3"},
    {kSpriteButtonWide, kControlsFolder, "rw256", ColourKey::Zero},
    {kSpriteButtonA, kControlsFolder, "x01", ColourKey::Zero},
    {kSpriteButtonY, kControlsFolder, "tri01", ColourKey::Zero},
    {kSpriteButtonX, kControlsFolder, "circ01", ColourKey::Zero},
    {kSpriteButtonB, kControlsFolder, "square01", ColourKey::Zero},
    {kSpriteButtonPad, kControlsFolder, "dpad", ColourKey::Zero},
};

// clang-format on
