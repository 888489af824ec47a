/*
 * Fills a loading bar from inside file reads. startLoadingBar looks up the bytes expected for the
 * level and installs updateLoading as the read callback; that moves loadNum toward fileTotalSize
 * and redraws the current language's picture, until stopLoadingBar takes the callback away. The
 * pictures and font pages are reached through the shared sprites table but belong to texDic, so
 * their slots must be emptied when that dictionary closes.
 */
#include "frame/main/loading_screen.h"

#include <algorithm>

#include "frame/archive.h"
#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frame/main_camera.h"
#include "frame/scene.h"
#include "frontend/boxes.h"
#include "frontend/language.h"
#include "platform/engine/texture.h"
#include "script/generic/colour_keys.h"
#include "world/banks/banks.h"

namespace {

constexpr int kMaxBytesPerRedraw = 500000;

struct NamedSprite {
    SpriteId slot;
    std::string_view name;
};

constexpr ByLanguage<NamedSprite> kPictures{{
    {kSpriteLoadingEnglish, "loading"},
    {kSpriteLoadingFrench, "loadfre"},
    {kSpriteLoadingGerman, "loadger"},
    {kSpriteLoadingSpanish, "loadspa"},
    {kSpriteLoadingItalian, "loaditl"},
}};
constexpr NamedSprite kFontPages[] = {{kSpriteFontPage1, "cfont3"}, {kSpriteFontPage2, "cfont3d"}};

// A picture is 256 x 128, with the panel above this line and the bar below it. Both are drawn texel for pixel.
constexpr float kPanelBottomV = 0.640625f;
constexpr float kBarLeftU = 0.1015625f;
constexpr float kBarWidthU = 0.796875f;

RwTexDictionary* texDic = nullptr;
int maxNum = 100;
int loadNum = 0;

RwTexture* currentPicture() { return currentLanguage() < 0 ? nullptr : sprites[kPictures.current().slot]; }

void drawPanelAndBar() {
    // One fraction scales both the screen width and the texture width, so the bar is uncovered and
    // not stretched. With 7050000 of 14100000 bytes it is 0.5: the right edge falls at 320 and the
    // right texture coordinate at 0.5. The clamp holds the bar when a level reads more than its
    // estimate.
    const float filled = std::min(static_cast<float>(loadNum) / static_cast<float>(maxNum), 1.0f);
    RwRenderStateSet(kStateVertexAlpha, true);
    RwRenderStateSetBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::One);
    drawPicture(currentPicture(), {192.0f, 199.0f, 448.0f, 281.0f}, {0.0f, 0.0f, 1.0f, kPanelBottomV}, kPictureColour);
    drawPicture(currentPicture(), {218.0f, 253.0f, 218.0f + 204.0f * filled, 299.0f},
                {kBarLeftU, kPanelBottomV, kBarLeftU + kBarWidthU * filled, 1.0f}, kPictureColour);
    RwRenderStateSet(kStateVertexAlpha, false);
}

void updateLoading() {
    if (!Scene.camera || !currentPicture()) return;
    // A big read is spread over several redraws: after 1200000 new bytes the first adds 500000 and
    // later calls make up the rest.
    loadNum += std::min(kMaxBytesPerRedraw, fileTotalSize - loadNum);
    showOnBlack(drawPanelAndBar);
}

}  // namespace

void loadLoadingScreen() {
    // Even a disc without the file needs a dictionary here: it owns whatever is read until a level brings its own.
    texDic = loadTextureDictionary("models/load.dic");
    if (!texDic) {
        texDic = RwTexDictionaryCreate();
        RwTexDictionarySetCurrent(texDic);
    }

    _setTexturePath("models/", "sprites");
    for (const auto& [slot, name] : kPictures.values) sprites[slot] = RwTextureRead(name);
    for (const auto& [slot, name] : kFontPages) {
        sprites[slot] = RwTextureRead(name);
        colZeroTrans(sprites[slot]);
    }
}

void releaseLoadingScreen() {
    for (const NamedSprite& picture : kPictures.values) sprites[picture.slot] = nullptr;
    for (const NamedSprite& page : kFontPages) sprites[page.slot] = nullptr;
    closeTextureDictionary(texDic);
    texDic = nullptr;
}

void startLoadingBar() {
    loadNum = 0;
    // Entry 0 is 1 and not 0, because maxNum is a divisor.
    maxNum = levelSizes[level >= kFirstLevel && level <= kLastLevel ? level : 0];
    fileTotalSize = 0;
    fileCallback = updateLoading;
}

void stopLoadingBar() { fileCallback = nullptr; }
