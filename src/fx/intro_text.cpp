/*
 * Lays a text out as a pool of font glyphs held in front of the camera, then fades them in, lets
 * them twinkle and fades them out. createIntroText places the characters line by line, centring
 * each line once its width is known. introTextCode chooses the stage from two counters in the
 * pool's record, one running up and one down. Each glyph keeps its font cell in its effect work,
 * from which drawGlyphs builds a quad facing the camera.
 */
#include "fx/intro_text.h"

#include <utility>

#include "frame/maths.h"
#include "frame/memory.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/text.h"
#include "frontend/screen_flags.h"
#include "frontend/text.h"
#include "fx/draw/batch.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame.h"
#include "platform/engine/immediate.h"
#include "platform/engine/render_state.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

// The layout is in the camera's space, where x grows to the left.
constexpr int kCharactersPerLine = 38;
constexpr float kLineHeight = 0.03f;
constexpr float kWrapWidth = 0.44f;
constexpr float kTextDepth = 0.8f;

constexpr int kFirstOfSecondPage = 126;
constexpr int kSecondPageBase = 192;
constexpr int kCellsPerRow = 8;
constexpr float kCellSize = 0.125f;

constexpr int kFadeFrames = 120;
constexpr int kDimmest = 60;

// While the text is held, a glyph's particle state says which way it twinkles.
constexpr int kDimming = 0;
constexpr int kBrightening = 1;

struct IntroText {
    int textFramesLeft = 0;
    int textAge = 0;
};

struct GlyphCell {
    float uMin;
    float vMin;
    float uMax;
    float vMax;
};

struct Line {
    float y = 0.0f;
    float width = 0.0f;  // so far
    int firstGlyph = 0;
};

GlyphCell cellOf(int code) {
    const auto column = static_cast<float>(code % kCellsPerRow);
    const auto row = static_cast<float>(code / kCellsPerRow);
    // The far edges stop at 0.99 of a cell to keep the next glyph out. 'A' has code 33, column 1
    // and row 4, so u runs from 0.125 to 0.24875.
    return {kCellSize * column, kCellSize * row, kCellSize * (0.99f + column), kCellSize * (0.99f + row)};
}

// A character that neither page holds shows as a space.
void chooseGlyph(Particle& glyph, unsigned char c) {
    const bool firstPage = c < kFirstOfSecondPage;
    // The 64 cells of the first page end before the lower-case letters, hence the upper case. 'a'
    // gives 65 - 32 = 33, while 150 gives -42 on the second page and counts as missing.
    const int code = firstPage ? upperCase(static_cast<char>(c)) - ' ' : c - kSecondPageBase;
    const bool exists = code >= 0 && code < kCellsPerRow * kCellsPerRow;
    glyph.texture = sprites[firstPage || !exists ? kSpriteFontPage1 : kSpriteFontPage2];
    effectWork<GlyphCell>(glyph) = cellOf(exists ? code : 0);
}

void centre(Instance* self, const Line& line) {
    for (Particle& glyph : liveParticles(self).subspan(line.firstGlyph)) glyph.pos.x -= 0.5f * (0.55f - line.width);
}

void addGlyph(Instance* self, Line& line, unsigned char c) {
    const RwRGBA dark{toByte(randInt() & 31), toByte(((randInt() & 31) + 8) & 31),
                      toByte(((randInt() & 31) + 16) & 31)};
    const RwV3d pos{0.26f - line.width, c == ',' ? line.y - 0.005f : line.y, kTextDepth};
    Particle* glyph = particleAt(self, add_particle(self, pos, 0.065f, 0.0f, nullptr, dark));
    if (!glyph) return;
    chooseGlyph(*glyph, c);

    line.width += c < kFirstOfSecondPage ? 0.12f * get_LengthOfChar(upperCase(static_cast<char>(c)) - ' ') : 0.015f;
    // Breaking only at a space keeps words whole, so a line may pass kWrapWidth by the rest of a
    // word.
    if (line.width > kWrapWidth && c == ' ') {
        centre(self, line);
        line = {.y = line.y - kLineHeight, .firstGlyph = self->numParticles};
    }
}

void settleSize(Particle& glyph) { glyph.size += 0.04f * (0.02f - glyph.size); }

// The limits keep the 8-bit channels from wrapping round: red at 251 still steps to 254, then
// stays.
void fadeIn(Particle& glyph) {
    RwRGBA& colour = glyph.rgba;
    if (colour.red < 252) colour.red += 3;
    if (colour.green < 251) colour.green += 4;
    if (colour.blue < 250) colour.blue += 5;
    if (colour.alpha < 232) colour.alpha += 3;
    settleSize(glyph);
}

// Alpha turns at either limit and also at random, about one frame in 32, so the glyphs do not
// pulse together.
void twinkle(Particle& glyph) {
    settleSize(glyph);
    const bool dimming = glyph.state == kDimming;
    glyph.rgba.alpha = toByte(clampTo(glyph.rgba.alpha + (dimming ? -1 : 1), kDimmest, 255));
    if (glyph.rgba.alpha == (dimming ? kDimmest : 255)) glyph.state = dimming ? kBrightening : kDimming;
    if ((randInt() & 31) == 31) glyph.state = glyph.state == kDimming ? kBrightening : kDimming;
}

// Blue is left alone, so the text turns bluer as it grows. From alpha 255 a glyph lasts 84 frames,
// well within kFadeFrames.
void fadeOut(Instance* self, Particle& glyph) {
    RwRGBA& colour = glyph.rgba;
    glyph.size *= 1.012f;
    if (colour.red > 7) colour.red -= 7;
    if (colour.green > 4) colour.green -= 4;
    colour.alpha = toByte(clampTo(colour.alpha - 3, 0, 255));
    if (colour.alpha < 4) delete_particle(self, glyph);
}

void drawGlyphs(const Instance* self, const RwMatrix& camera) {
    TriangleBatch batch;
    for (const Particle& glyph : liveParticles(self)) {
        const RwV3d centre = transformPoint(glyph.pos, camera);
        const RwV3d right = camera.right * (0.5f * glyph.size);
        const RwV3d up = camera.up * (0.5f * glyph.size);
        const auto& cell = effectWork<GlyphCell>(glyph);
        batch.useTexture(glyph.texture);
        batch.addQuad({vertexAt(centre + right + up, glyph.rgba, cell.uMin, cell.vMin),
                       vertexAt(centre - right + up, glyph.rgba, cell.uMax, cell.vMin),
                       vertexAt(centre + right - up, glyph.rgba, cell.uMin, cell.vMax),
                       vertexAt(centre - right - up, glyph.rgba, cell.uMax, cell.vMax)});
    }
}

}  // namespace

void createIntroText(std::string_view text, int duration) {
    const int length = static_cast<int>(text.size());
    Instance* self = instanceAt(init_particle_inst({}, introTextCode, introTextDrawcode, length));
    if (!self) return;
    record<IntroText>(self).textFramesLeft = duration;
    // introTextDrawcode builds its own quads, so the pool's triangles are not needed. The pointer
    // is cleared with the release so that no stale address remains.
    _rwDolphinHeapFree(std::exchange(self->triangles, nullptr));

    // An estimate to centre the block vertically; the real breaks go by width. 100 characters give
    // 2, so three lines would stand at 0.03, 0 and -0.03.
    const int lines = length / kCharactersPerLine;
    Line line{.y = 0.5f * kLineHeight * static_cast<float>(lines)};
    for (const char c : text) addGlyph(self, line, static_cast<unsigned char>(c));
    // The last line has met no break that would have centred it.
    centre(self, line);
}

void introTextCode(Instance* self) {
    auto& text = record<IntroText>(self);
    --text.textFramesLeft;
    ++text.textAge;
    if (!INTRO_TEXT) return del_inst(self);

    const bool skipped = pad & (kPadStart | kPadA);
    // Tested before the time left, so a short duration cannot cut the fade-in. With a duration of
    // 600, calls 1 to 119 fade in, 120 to 479 twinkle and later ones fade out.
    if (text.textAge < kFadeFrames) {
        if (skipped) {
            INTRO_TEXT = false;
            return del_inst(self);
        }
        for (Particle& glyph : liveParticles(self)) fadeIn(glyph);
    } else if (text.textFramesLeft <= kFadeFrames) {
        if (self->numParticles == 0) return del_inst(self);
        for (Particle& glyph : liveParticles(self)) fadeOut(self, glyph);
    } else {
        // The next call counts down to 118 and so starts the fade-out, with the age already past
        // the fade-in.
        if (skipped) text = {.textFramesLeft = kFadeFrames - 1, .textAge = kFadeFrames + 1};
        for (Particle& glyph : liveParticles(self)) twinkle(glyph);
    }
}

void introTextDrawcode(Instance* self) {
    RwRenderStateSetDepth(false, false);
    if (self->numParticles > 0) RwRenderStateSetBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
    drawGlyphs(self, Scene.camera->frame->matrix);
    RwRenderStateSetDepth(true, false);
}
