// Text layout, the speech box, the hint box and the HUD's counters.
#include "frontend/text.h"

#include "frame/sound.h"
#include "frontend/box_state.h"
#include "frontend/boxes.h"
#include "frontend/front_end_fixture.h"
#include "frontend/hints.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/hud/hero_hud.h"
#include "frontend/settings.h"
#include "frontend/speaker_names.h"
#include "platform/engine/render_state.h"
#include "script/generic/power_bar.h"
#include "world/cutscene/timeline.h"

namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(Text, CentresByTheWidthOfItsGlyphs) {
    // The 999 has to be ignored: the start is 320 less half the width. Ten wide glyphs of 20 give
    // 320 - 100 = 220, and ten narrow ones of 10 give 270. latin1 makes an accented letter one
    // byte, so it is not counted twice.
    const auto start = [](std::string_view text) { return print_TextCentered({999, 0}, latin1(text), {}, 1, 1); };
    EXPECT_EQ(start("ABCDEFGHJK"), 220);
    EXPECT_EQ(start("IIIIIiiiii"), 270);
    EXPECT_EQ(start("',.;Íï"), 290);
    EXPECT_EQ(start("É"), 310);
}

TEST(Text, WrapsAtSpacesUpToTheFirstColon) {
    // Lines are 5 characters wide and at most 3 are kept, so the fourth word of "aaaa bbbb cccc
    // dddd:" is dropped. A word longer than a line is cut every 5 characters, and text without a
    // colon runs to its end.
    const std::pair<std::string, Texts> cases[] = {
        {"abc def:ghi", {"abc", "def"}},
        {"ab de fg:", {"ab de", "fg"}},
        {"ab def gh:", {"ab def", "gh"}},  // one more character finishes the word
        {"no colon", {"no", "colon"}},
        {"abcdefghijkl:", {"abcde", "fghij", "kl"}},
        {"aaaa bbbb cccc dddd:", {"aaaa", "bbbb", "cccc"}},
        {":", {}},
    };
    for (const auto& [text, expected] : cases) {
        Texts lines;
        for (const TextLine& line : wrapText(text, 5, 3)) lines.push_back(text.substr(line.first, line.count));
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(Text, SubstitutesOnlyTheValuesItIsGiven) {
    EXPECT_EQ(substitute("%i/%d%% in %c", {-3, 40, 'B'}), "-3/40% in B");
    // The 7 goes to the first %i. The second has no value left and stays as written, like the
    // marks it does not know and the lone % at the end.
    EXPECT_EQ(substitute("%s%n %i %i %", {7}), "%s%n 7 %i %");
}

TEST(Text, TheLowestLanguageBitChooses) {
    constexpr Localized text{"e", "f", "ü", "s", "i"};
    // With two bits set the lower one wins, here German, and with none set the text is empty.
    LANGUAGE = kLanguageGerman | kLanguageItalian;
    EXPECT_EQ(localize(text), "\xFC");
    EXPECT_EQ(speakerDisplayName("king william0"), "k\xF6nig william");
    EXPECT_EQ(speakerDisplayName("king william1"), "king william1");
    EXPECT_EQ(speakerDisplayName("sir richard1"), "sir richard1");
    EXPECT_EQ(speakerNameWidth("sir richard1"), 200);
    LANGUAGE = 0;
    EXPECT_EQ(localize(text), "");
}

class Boxes : public FrontEnd {
protected:
    static constexpr int kVoice = 3;
    static constexpr int kVoiceFrames = 400;

    void addFiles() override {
        ByteWriter out;
        out.text("VAGp", 8);
        // The 800 is the size of the sound data, matched by the last 800 of the zeros below: the
        // voice is silent.
        for (const int word : {0, 800, 32000, 0, 1599}) out.i32(word);
        out.zeros(68 + 800);
        disc.add("voice.adc", out.data());
    }

    void SetUp() override {
        FrontEnd::SetUp();
        ASSERT_NE(EELoadVAG2("voice.adc", speech[kVoice]), 0u);
        // The tests count in frames, so the length is set by hand and does not follow from the
        // file.
        speech[kVoice].length = kVoiceFrames;
        speaker = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, nullptr));
        speaker->uniqueName = "frog";
    }

    // The only entry is both the speaker's and the hints.
    static void script(const std::string& text, int speechIndex = -1) {
        charDialogLine line;
        line.textE = text;
        line.speechIndex = speechIndex;
        g_charDialogs.entries = {{{line}}};
    }

    void say(const std::string& text, int speechIndex = -1) {
        script(text, speechIndex);
        init_Speech(speaker, 0);
        run(1);
    }

    static Texts page() {
        Texts lines;
        for (int i = 0; i < kPageLines && GLOBAL_TEXT_end_index[i] >= 0; ++i) {
            // The second array holds a count of characters in spite of its name, and a negative
            // count marks an unused row.
            lines.push_back(char_dialog.substr(GLOBAL_TEXT_start_index[i], GLOBAL_TEXT_end_index[i]));
        }
        return lines;
    }

    // A channel that is handed out again was free.
    static bool allChannelsFree() {
        // Channel 0 comes back when no other sound holds it. The trial sound is destroyed at once,
        // so asking changes nothing.
        const int channel = create3dSound(speech[kVoice], 1, 1);
        destroy3dSound(channel);
        return channel == 0;
    }

    Instance* speaker = nullptr;
};

TEST_F(Boxes, SpeechComesInPagesOfFourLines) {
    // A row takes 29 characters. The 35 d's are cut after 29, which fills the fourth row, and the
    // 6 left over share the next page with "end". The b's and "cc" would need 31, so they are
    // split.
    const std::string full(29, 'a'), shorter(28, 'b'), endless(35, 'd');
    padAnd = kAllButtons;
    say(full + " " + shorter + " cc " + endless + " end");
    EXPECT_EQ(padAnd & 0xFFF, kPadA | kPadB | kPadStart);
    EXPECT_THAT(page(), ElementsAre(full, shorter, "cc", endless.substr(0, 29)));

    tap(kPadA);
    run(1);
    EXPECT_THAT(page(), ElementsAre("dddddd end"));
    tap(kPadA);
    EXPECT_FALSE(CHAR_FLAG);
    run(1);
    EXPECT_EQ(padAnd, kAllButtons);
}

TEST_F(Boxes, ALineWaitsForItsVoiceUnlessItMayBeSkipped) {
    // Either flag is enough. Each is set for one press and cleared again, so the second round does
    // not pass because of the first.
    for (bool* permission : {&skippable, &CHEAT_ON}) {
        say("hello", kVoice);
        run(100);
        tap(kPadA);
        ASSERT_TRUE(CHAR_FLAG);
        EXPECT_NE(speaker->sound3d, kNoChannel);

        *permission = true;
        tap(kPadA);
        *permission = false;
        EXPECT_FALSE(CHAR_FLAG);
        EXPECT_EQ(speaker->sound3d, kNoChannel);
        EXPECT_TRUE(allChannelsFree());
    }
}

TEST_F(Boxes, WithoutSubtitlesALineEndsWithItsVoiceAndAPauseHoldsIt) {
    SUBTITLES = false;
    say("hello", kVoice);
    run(99);
    tap(kPadStart);
    EXPECT_TRUE(PAUSE_FROM_DIALOG && CINEMATIC_OFF);
    run(1000);
    tap(kPadB);
    EXPECT_FALSE(PAUSE_FROM_DIALOG);
    // The line lasts 60 + 400 frames. Of these 101 were used up around the pause, and the 1000
    // frames spent in it do not count.
    EXPECT_EQ(runUntil([] { return !CHAR_FLAG; }), 60 + kVoiceFrames - 101);
    EXPECT_FALSE(CINEMATIC_OFF);
}

TEST_F(Boxes, AnEmptyLineLastsAsLongAsItsScene) {
    say("");
    tap(kPadA, 50);
    EXPECT_TRUE(CHAR_FLAG);
    // With no text to page through, presses do nothing; the box goes when the scene gives the
    // controls back.
    g_tomAnim.inputUnlocked = true;
    run(1);
    EXPECT_FALSE(CHAR_FLAG);
}

TEST_F(Boxes, BadScriptsAndVanishingSpeakersDoNoHarm) {
    init_Menu(0);
    EXPECT_EQ(char_dialog, "MISSING SCRIPT!!!!!");
    say("hello", 999);
    EXPECT_EQ(dialog_index, -1);
    EXPECT_FALSE(MENU_FLAG);

    init_Speech(speaker, 7);
    EXPECT_EQ(char_dialog, "MISSING SCRIPT!!!!!");
    // The box must notice that its speaker is gone and close by itself in the next frame.
    del_inst(speaker);
    run(1);
    EXPECT_FALSE(CHAR_FLAG);
}

TEST_F(Boxes, AHintStaysFiveFramesACharacterOrUntilItsVoiceEnds) {
    const std::string forty = std::string(20, 'a') + " " + std::string(20, 'b');
    // The 40 letters give 40 * 5 = 200 frames and the space adds nothing. With a voice the text's
    // length no longer matters: the hint stays for 459 frames.
    const std::tuple<std::string, int, int> cases[] = {
        {forty, -1, 200}, {forty + " " + forty, -1, 400}, {forty, kVoice, 59 + kVoiceFrames}};
    for (const auto& [text, voice, frames] : cases) {
        script(text, voice);
        init_Menu(0);
        EXPECT_EQ(runUntil([] { return !MENU_FLAG; }), frames);
    }
}

TEST_F(Boxes, AReplacedHintFreesItsChannel) {
    script("a hint with a voice", kVoice);
    for (int i = 0; i < 3; ++i) {
        init_Menu(0);
        // Long enough for the voice to have started, so each new hint replaces one that holds a
        // channel.
        run(70);
    }
    EXPECT_FALSE(allChannelsFree());
    destroy_Font();
    EXPECT_TRUE(allChannelsFree());
}

TEST_F(Boxes, AnInfoSphereNamesTheTalkButtonAndClosesWhenLeftBehind) {
    g_info.lines.assign(12, {{{"press $ to talk"}}});
    createInfoSphere(kInfoChest, {});
    Instance* first = objectList;
    g_currentControlConfig = kConfigLBoost;
    createInfoSphere(kInfoTalk, {});
    Instance* sphere = objectList;
    EXPECT_FALSE(isAlive(first));
    EXPECT_EQ(char_dialog, "press * to talk");

    sphere->camDist = 3.5f;
    // The sphere is left behind for 240 calls without closing; the next call takes the box and the
    // sphere away together.
    for (int i = 0; i < 240; ++i) infoSphereCode(sphere);
    EXPECT_TRUE(MENU_FLAG && INFO_FLAG);
    infoSphereCode(sphere);
    EXPECT_FALSE(MENU_FLAG || isAlive(sphere));
}

using Hud = FrontEnd;

TEST_F(Hud, TheGemCounterCountsUpGrantsALifeAndSlidesAway) {
    const auto frames = [](int count) {
        for (; count > 0 && GEMS_COUNTER_FLAG; --count, ++framecnt) render_GemsCounter();
    };
    currentNum = 98;
    dorrelStats.levelGems[level] = 101;
    showGemCounter();
    // After 33 frames of sliding in, the two gems from 98 to 100 take 8 more, or 4 each. Reaching
    // 100 grants the life.
    frames(33 + 8);
    EXPECT_EQ(currentNum, 100);
    EXPECT_EQ(dorrelStats.lives, 4);

    frames(8 + 90 + 10);
    ASSERT_EQ(GLOBAL_GEM_COUNTER_STATE, GemCounterState::SlidingOut);
    // Asked for on its way out, the counter has to come back, and it must not grant the life a
    // second time.
    showGemCounter();
    frames(60);
    EXPECT_EQ(GLOBAL_GEM_COUNTER_STATE, GemCounterState::Shown);
    frames(200);
    EXPECT_FALSE(GEMS_COUNTER_FLAG);
    EXPECT_EQ(currentNum, 101);
    EXPECT_EQ(dorrelStats.lives, 4);
}

TEST_F(Hud, APowerBarDrainsOnePointEveryFourthFrame) {
    Instance* boss = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, nullptr));
    const int health = 100;
    Instance* object = initPowerBar(boss, &health, 40, 1, 1);
    object->flags |= kPowerBarInView;
    auto& bar = record<PowerBar>(object);
    // The health itself stays at 100; the bar's own target is set by hand. One point every 4
    // frames gives 100 - 40 / 4 = 90, and the drain stops at 70 however long it runs.
    bar.current = 70;
    for (; framecnt < 40; ++framecnt) render_Health();
    EXPECT_EQ(bar.shown, 90);
    EXPECT_EQ(bar.alpha, 251);
    for (; framecnt < 400; ++framecnt) render_Health();
    EXPECT_EQ(bar.shown, 70);
    EXPECT_EQ(bar.alpha, 40);
}

}  // namespace
