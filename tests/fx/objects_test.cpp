// The small placed objects, and the intro text.
#include <algorithm>

#include "frontend/screen_flags.h"
#include "fx/ambient/fan_particles.h"
#include "fx/ambient/fire_jet.h"
#include "fx/ambient/steam.h"
#include "fx/effect_stage.h"
#include "fx/intro_text.h"
#include "fx/objects/lava_spout.h"
#include "fx/objects/rebreakable.h"
#include "fx/shots/fireball.h"

namespace {

using EffectObjects = EffectStage;

TEST_F(EffectObjects, ASpeckWhereTheFansDrawChangesSidesIsNotBlownAway) {
    Instance* fan = makeMarker();  // it blows along +z
    record<FanPower>(fan).fanSpeed = 1.0f;
    Instance* specks = instanceAt(initBlowingParts(fan, 1, nullptr, 9.0f, 0.1f));
    specks->particles[0].pos = kAxisZ * -0.1f;  // there the wind's divisor is 0
    runObjects();
    // A wind speed divided by zero would throw the speck far away; the tolerance leaves room for a
    // little drift.
    EXPECT_TRUE(isNear(specks->particles[0].pos, kAxisZ * -0.1f, 0.01f));
}

TEST_F(EffectObjects, ARowOfBottlesBreaksInTurnAndComesBackUnseen) {
    std::vector<Rebreakable*> row;
    // Three bottles are 0.2 apart, and the last has a gap of 0.3 before it. The break passes along
    // the first three and does not cross the wider gap.
    for (const float x : {0.0f, 0.2f, 0.4f, 0.7f}) {
        Instance* bottle = makeModel({x, 0.0f, 2.0f}, wallAtZ(0.0f, 0.05f));
        instSetup_rebreakableObj(bottle->index);
        bottle->radius = 0.1f;
        row.push_back(&record<Rebreakable>(bottle));
    }
    row[0]->hitPoints = 0;
    // The number broken after 6, 12, 18 and 24 frames. The second 3 shows that the fourth bottle
    // is not merely late.
    for (const int broken : {1, 2, 3, 3}) {
        runObjects(6);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row[i]->standing, i >= broken) << i << " of " << broken;
    }
    // The bottles stand at z = 2 and the camera looks along +z, so from z = 4 they are behind it
    // and may come back.
    cameraPosition() = kAxisZ * 4.0f;
    runObjects();
    EXPECT_TRUE(row[0]->standing && row[2]->standing);
}

TEST_F(EffectObjects, AtMostThreeSpoutsAreBusyAndFewerDoNotHang) {
    constexpr std::uint32_t kBusy = 0x2;
    std::vector<Instance*> spouts;
    // A spout is added on each pass, and the busy ones keep pace until there are three; the fourth
    // has to wait.
    for (const int busy : {1, 2, 3, 3}) {
        instSetup_Spout(spouts.emplace_back(makeMarker())->index);
        runObjects(3);
        EXPECT_EQ(std::ranges::count_if(spouts, [](Instance* spout) { return spout->flags & kBusy; }), busy);
    }
    for (int frame = 0; frame < 181 && !findByCode(fireballCode); ++frame) runObjects();
    EXPECT_GE(countRunning(fireballCode), 8) << "the splashes of an eruption";
}

TEST_F(EffectObjects, ASpoutOnItsWayOutIsLeftOutOfTheChain) {
    constexpr std::uint32_t kBusy = 0x2;
    Instance* going = makeMarker();
    instSetup_Spout(going->index);
    // Deleted before any frame runs, so the later spouts meet it while it is still on its way out.
    // Two live spouts are below the limit of three, so both have to be busy.
    del_inst(going);
    std::vector<Instance*> spouts;
    for (int i = 0; i < 2; ++i) instSetup_Spout(spouts.emplace_back(makeMarker())->index);
    runObjects(3);
    EXPECT_TRUE(std::ranges::all_of(spouts, [](Instance* spout) { return spout->flags & kBusy; }));
}

TEST_F(EffectObjects, AFireJetRestsFirstAndThenKeepsItsRhythm) {
    Instance* jet = makeMarker();
    jet->code = dragonfireCode;
    // The flags stay the same for length - 1 frames and change in the last one: still as they were
    // after 60, flipped in the 61st. The exclusive or also catches a change in any other flag.
    for (const int length : {61, 61, 181, 61}) {
        const std::uint32_t phase = jet->flags;
        runObjects(length - 1);
        EXPECT_EQ(jet->flags, phase);
        runObjects();
        EXPECT_EQ(jet->flags, phase ^ kFlagTrigger);
    }
}

TEST_F(EffectObjects, SteamCommandsIgnoreOtherObjectsAndBadTextures) {
    // The hero is no steam vent, so this number in its work slot must not be taken for the id of
    // one.
    hero->work[kTriggerId] = 9999;
    steamSpray_PropsSetup(hero, true, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    steamSpary_alphaSetup(hero, "add", 1.0f, 1.0f);

    Instance* vent = makeMarker();
    instSetup_steamSpray(vent->index);
    // The vent is only a handle: the commands are given to it, but their effect shows on this
    // separate object.
    Instance* puffs = findByCode(steamSprayCode);
    steamSpray_setSteamSparyTexId(vent, 100000);
    steamSpary_alphaSetup(vent, "SUB", 4.0f, 4.0f);
    steamSpray_PropsSetup(vent, true, 9.0f, 0.0f, 1.0f, 1.0f, 2.0f, 4.0f, 4.0f);
    runObjects();
    EXPECT_EQ(puffs->renderMode, RenderMode::Darkening);
    // The texture number 100000 was ignored, and the puffs still have the spark.
    EXPECT_EQ(puffs->particles[0].texture, sprites[kSpriteSpark]);
    EXPECT_TRUE(isNear(puffs->particles[0].pos, kAxisZ * 0.008f));
}

TEST_F(EffectObjects, TheIntroTextTwinklesInRangeAndFadesAway) {
    static RwTexture fontPages[2];
    sprites[kSpriteFontPage1] = &fontPages[0];
    sprites[kSpriteFontPage2] = &fontPages[1];
    INTRO_TEXT = true;
    // The characters become glyphs 0 to 6 in order: A, the comma, the three codes, the space and
    // the a. The space after \xC9 also ends that escape; without it the a would be read as another
    // hex digit.
    createIntroText("A,\x01\x90\xC9 and enough words to need more than one line of the screen", 3000);
    Instance* text = findByCode(introTextCode);
    const std::span<Particle> glyphs = liveParticles(text);
    EXPECT_FLOAT_EQ(glyphs[1].pos.y, glyphs[0].pos.y - 0.005f);
    EXPECT_NEAR(glyphs.back().pos.y, glyphs[0].pos.y - 0.03f, 1e-6f);

    // Neither font page holds 0x01 or 0x90: each shows the space's picture and moves on by a space's width.
    struct Cell {
        float uMin, vMin, uMax, vMax;
        bool operator==(const Cell&) const = default;
    };
    const Particle& space = glyphs[5];
    // The text runs towards -x, so the next glyph has the smaller x and the width comes out
    // positive.
    const float spaceWidth = space.pos.x - glyphs[6].pos.x;
    ASSERT_EQ(glyphs[4].texture, &fontPages[1]) << "0xC9 is on the other page";
    for (const int unheld : {2, 3}) {
        EXPECT_EQ(glyphs[unheld].texture, space.texture) << unheld;
        EXPECT_EQ(effectWork<Cell>(glyphs[unheld]), effectWork<Cell>(space)) << unheld;
        EXPECT_NEAR(glyphs[unheld].pos.x - glyphs[unheld + 1].pos.x, spaceWidth, 1e-6f) << unheld;
    }

    runObjects(120);
    // With the 120 frames before it this makes 2820, still short of the 3000 that the text was
    // given, so it twinkles but must not fade yet.
    for (int frame = 0; frame < 2700; ++frame) {
        runObjects();
        for (const Particle& glyph : glyphs) ASSERT_GE(glyph.rgba.alpha, 60);
    }
    pad = kPadA;
    runObjects();
    pad = 0;
    EXPECT_LE(framesUntilGone(text), 86);
    // The sprite table is global and would otherwise keep pointing at this test's pages.
    sprites[kSpriteFontPage1] = sprites[kSpriteFontPage2] = nullptr;
}

TEST_F(EffectObjects, TheIntroTextGoesForGoodWhenItIsClearedWhileFading) {
    INTRO_TEXT = true;
    createIntroText("Gone", 100);
    const int withText = numinst;
    // The clearing and the end of the fade then fall in the same frame, and the count must still
    // drop by exactly one.
    runObjects(196);  // the next frame would remove its glyphs
    INTRO_TEXT = false;
    runObjects();
    EXPECT_EQ(numinst, withText - 1);
}

}  // namespace
