// From the controller to the game: pad words, bindings, rumble, cheats and demos.
#include <algorithm>

#include <gmock/gmock.h>

#include "frame/bindings.h"
#include "frame/cheats.h"
#include "frame/clock.h"
#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/rumble.h"
#include "frontend/screen_flags.h"
#include "platform/console/video.h"
#include "platform/console/windowless.h"
#include "platform/engine/texture.h"
#include "script/instance.h"
#include "support/scratch_disc.h"
#include "world/banks/banks.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/timeline.h"

namespace {

// Plays made-up controller states into the pad code. The mask and the object list are globals that
// tests change, so SetUp() restores them, and read() then makes one frame of input.
class Input : public testing::Test {
protected:
    void SetUp() override {
        SkyAttachControllers();
        Clear_Objects();
        randInit(kRandTableSize);
        padAnd = kAllButtons;
    }

    // The retrace has to fall between the new status and _handlePad(), or the earlier reading
    // would stand. Without an argument the controller is at rest, which lets go of whatever was
    // held.
    static void read(const PADStatus& status = {}) {
        consoleSetPad(status);
        VIWaitForRetrace();
        _handlePad();
        SkyOrAllPads();
    }

    // In order: buttons down, newly pressed, newly released.
    static std::array<std::uint32_t, 3> words() { return {pad, padEdge, padNedge}; }
};

using testing::ElementsAre;

TEST_F(Input, TranslatesEveryButton) {
    // Left is the console's bit, right the game's. The first twelve rows add up to 0x1F7F; the
    // last holds the other bits of the 16, which must not reach the game.
    const std::pair<std::uint16_t, std::uint32_t> bits[] = {
        {0x0010, 0x0002}, {0x0040, 0x0004}, {0x0020, 0x0008}, {0x0800, 0x0010}, {0x0400, 0x0020},
        {0x0100, 0x0040}, {0x0200, 0x0080}, {0x1000, 0x0800}, {0x0008, 0x1000}, {0x0002, 0x2000},
        {0x0004, 0x4000}, {0x0001, 0x8000}, {0xE080, 0}};
    for (const auto& [console, game] : bits) {
        read({console});
        EXPECT_EQ(pad, game);
    }
}

TEST_F(Input, ReportsEachEdgeOnce) {
    read({kPADButtonA});
    EXPECT_THAT(words(), ElementsAre(kPadA, kPadA, 0));

    // Within one retrace the controller is not read again.
    consoleSetPad({});
    _handlePad();
    SkyOrAllPads();
    EXPECT_THAT(words(), ElementsAre(kPadA, 0, 0));

    read();
    EXPECT_THAT(words(), ElementsAre(0, 0, kPadA));
    EXPECT_FALSE(padEventSQ());
    EXPECT_TRUE(padEventCR());
    EXPECT_FALSE(padEventCR());
    EXPECT_EQ(gActivePads[0]->released, kPadA);
}

TEST_F(Input, AButtonHeldThroughAMaskIsPressedWhenTheMaskLifts) {
    // The mask acts on the joined words, not on the pad's own. The second reading therefore finds
    // A new in them, though it was down the whole time.
    padAnd &= ~kPadA;
    read({kPADButtonA});
    EXPECT_THAT(words(), ElementsAre(0, 0, 0));
    EXPECT_EQ(gActivePads[0]->pressed, kPadA);
    padAnd = kAllButtons;
    read({kPADButtonA});
    EXPECT_THAT(words(), ElementsAre(kPadA, kPadA, 0));
}

TEST_F(Input, ShapesSticksAndTriggers) {
    // Up to 9 is dead zone, 92 gives the full 127, and more is cut to that. Halfway, 46 gives 63,
    // half of 127 rounded down. The joined pad reshapes the result once more, so 63 becomes 57 and
    // 127 becomes 125.
    const struct {
        std::int8_t stick;
        int analog;
        int joined;
    } cases[] = {{0, 0, 0}, {9, 0, 0}, {-9, 0, 0}, {46, 63, 57}, {92, 127, 125}, {-92, -127, -125}, {-128, -127, -125}};
    for (const auto& [stick, analog, joined] : cases) {
        read({.stickX = stick});
        EXPECT_THAT(gActivePads[0]->analog, ElementsAre(0, 0, analog, 0));
        EXPECT_THAT(joinpad.analog, ElementsAre(0, 0, joined, 0));
    }
    // rawAnalog lists the substick first, centres on 128 and turns the Y axes over: -92 gives 128
    // - 127 = 1 on substick X but 128 + 127 = 255 on substick Y. A trigger counts from 10 upwards.
    read({.stickY = 92, .substickX = -92, .substickY = -92, .triggerLeft = 9, .triggerRight = 10});
    EXPECT_THAT(gActivePads[0]->rawAnalog, ElementsAre(1, 255, 128, 1));
    EXPECT_EQ(gActivePads[0]->triggerLeft, 0);
    EXPECT_EQ(gActivePads[0]->triggerRight, 10);
}

TEST_F(Input, AFailedReadingIsNeutralBeforeTheFontsExist) {
    read({.button = kPADButtonA, .stickX = 92, .err = kPADErrorNoController});
    EXPECT_EQ(pad, 0u);
    EXPECT_EQ(joinpad.analog[kAxisLeftX], 0);
}

TEST_F(Input, AnUnpluggedControllerHoldsTheGameAndThenPausesIt) {
    RwTexture font;
    // With both font pages set, a failed reading waits for the controller instead of returning
    // neutral. The hook plugs it back in on a retrace divisible by ten; without that, read() below
    // would not return.
    sprites[kSpriteFontPage1] = sprites[kSpriteFontPage2] = &font;
    consoleSetRetraceHook([] {
        if (VIGetRetraceCount() % 10 == 0) consoleSetPad({});
    });
    // Dialogue gets PAD_ERROR in place of the pause menu, and an intro text or the title holds
    // back both. PAD_ERROR is not reset between the rows, so the third also shows that it is
    // cleared again.
    const struct {
        int level;
        bool intro, dialogue, pauses, tellsDialogue;
    } cases[] = {{1, false, false, true, false},
                 {1, false, true, false, true},
                 {1, true, true, false, false},
                 {kTitleLevel, false, false, false, false}};
    for (const auto& c : cases) {
        level = c.level;
        INTRO_TEXT = c.intro;
        CHAR_FLAG = c.dialogue;
        PAUSE_MENU_FLAG = false;
        read({.err = kPADErrorNoController});
        EXPECT_EQ(VIGetRetraceCount() % 10, 0u);
        EXPECT_EQ(PAUSE_MENU_FLAG, c.pauses);
        EXPECT_EQ(PAD_ERROR, c.tellsDialogue);
    }
}

TEST_F(Input, BindingsRunTheirRows) {
    g_padCB_TOC_init();
    const auto run = [](const PADStatus& status) {
        read(status);
        g_padCB_TOC_exePadConfig(*gActivePads[0], g_playerD1PadConfig, 0);
    };
    g_playerD1PadConfig[7] = 9;     // A: to the debugging controls
    g_dbTomAnimPadConfig[9] = 12;   // stick right: zoom out
    g_dbTomAnimPadConfig[22] = 13;  // START: reset the zoom

    // The player's bindings do not zoom, so the first run changes nothing; A then switches to the
    // debugging ones. START stays down over the next two runs and so does not reset the 0.01 that
    // stick right adds. Only the fresh press at the end does.
    run({.stickX = 92});
    EXPECT_EQ(g_fovAdj, 0.0f);
    run({kPADButtonA | kPADButtonStart});
    run({.button = kPADButtonStart, .stickX = 92});
    run({.button = kPADButtonStart, .stickX = -92});
    run({});
    EXPECT_FLOAT_EQ(g_fovAdj, 0.01f);
    run({kPADButtonStart});
    EXPECT_EQ(g_fovAdj, 0.0f);
}

TEST_F(Input, RumblePatternsRunTheMotorWhileTheirFirstLevelLasts) {
    // The first level falls by its step each frame: 32 / 4 lasts 8 frames, and 128 / 12 lasts 11,
    // as 8 is still left for the eleventh. The second level, 255 falling by 6, would outlast the
    // 40 frames, yet does not keep the motor on. With the setting off not even an object is made.
    const struct {
        bool setting;
        int strength, step, frames, framesRunning;
    } cases[] = {{true, 32, -4, 8, 7},  // the last frame switches it on and off again
                 {true, 128, -12, 40, 11},
                 {true, 0, 0, 15, 0},
                 {false, 255, 0, 15, 0}};
    for (const auto& c : cases) {
        RUMBLE_ON = c.setting;
        makeRumble(gActivePads[0], c.strength, 255, c.step, -6, c.frames);
        int running = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            EXPECT_EQ(objectList != nullptr, c.setting);
            update_objects();
            delete_objects();
            running += consoleMotorRunning();
        }
        EXPECT_EQ(running, c.framesRunning);
        EXPECT_EQ(objectList, nullptr);
    }
}

class Cheats : public Input {
protected:
    void SetUp() override {
        Input::SetUp();
        dorCheat_init();
        MAIN_MENU_FLAG = true;
    }

    // Writes the joined word directly, without a controller. The last dorCheat_calc() sees the
    // chord released, so that two holds in a row do not add up to one long one.
    static void holdChord(int frames) {
        pad = kPadL | kPadR | kPadZ;
        for (int i = 0; i < frames; ++i) dorCheat_calc();
        pad = 0;
        dorCheat_calc();
    }

    // dorCheat_calc() has to take the edges it reads, leaving none for the code that runs after
    // it.
    static void press(std::uint32_t buttons) {
        padEdge = buttons;
        dorCheat_calc();
        EXPECT_EQ(padEdge, 0u);
    }
};

TEST_F(Cheats, TheChordMustBeHeldForMoreThanThreeSecondsOnTheTitle) {
    holdChord(180);
    holdChord(180);
    MAIN_MENU_FLAG = false;
    holdChord(181);
    EXPECT_FALSE(dorCht.listening);
    MAIN_MENU_FLAG = true;
    holdChord(181);
    EXPECT_TRUE(dorCht.listening);
}

TEST_F(Cheats, EachCodeSwitchesOnItsOwnCheatAndTheLastAllOfThem) {
    for (int cheat = 0; cheat < kCheatCount; ++cheat) {
        dorCht.enabled = 0;
        holdChord(181);
        // A finished code closes the entry, so the chord is held anew for each one. The zero words
        // that fill up a shorter code go in too, as frames without a press.
        for (const std::uint32_t button : dorCht.codes[cheat]) press(button);
        EXPECT_EQ(dorCht.enabled, cheat == kCheatEverything ? 0x3Fu : 1u << cheat);
        EXPECT_FALSE(dorCht.listening);
    }
}

TEST_F(Cheats, NoCodeBeginsWithAnotherOrHoldsTheTitlesAccept) {
    // Codes are matched button by button and the first complete one ends the entry, so a code that
    // began with another could not be finished. Codes of equal length are compared as well, which
    // rules out duplicates.
    const auto length = [](const CheatListener::Code& code) { return std::ranges::find(code, 0u) - code.begin(); };
    for (int cheat = 0; cheat < kCheatCount; ++cheat) {
        const CheatListener::Code& code = dorCht.codes[cheat];
        EXPECT_EQ(length(code), cheat == kCheatEverything ? 6 : 4) << "code " << cheat;
        for (int i = 0; i < length(code); ++i) {
            EXPECT_TRUE(code[i] == kPadB || code[i] == kPadY || code[i] == kPadX) << "code " << cheat << ", word " << i;
        }
        for (int other = 0; other < kCheatCount; ++other) {
            const CheatListener::Code& longer = dorCht.codes[other];
            if (other == cheat || length(longer) < length(code)) continue;
            EXPECT_FALSE(std::equal(code.begin(), code.begin() + length(code), longer.begin()))
                << "code " << other << " begins with code " << cheat;
        }
    }
}

TEST_F(Cheats, AWrongButtonClosesTheEntry) {
    holdChord(181);
    press(kPadA | kPadB);  // counts as A, which begins no code
    EXPECT_FALSE(dorCht.listening);
    for (const std::uint32_t second : {kPadB, kPadStart}) {
        holdChord(181);
        press(kPadB | kPadX);  // counts as B, which begins a code, and X B would go on
        EXPECT_TRUE(dorCht.listening);
        press(second);
        EXPECT_FALSE(dorCht.listening);
    }
    EXPECT_EQ(dorCht.enabled, 0u);
}

class Demo : public Input {
protected:
    // Every recorded frame holds A, and claims that the controller is missing.
    static Bytes recording(int claimedFrames, int frames) {
        // Two header words, then 12 bytes a frame. The claimed count is separate from the real
        // one, so a test can make the header lie. Playback must ignore the recorded error, because
        // a failed reading would leave the pad neutral.
        ByteWriter out;
        out.i32(3);
        out.i32(claimedFrames);
        for (int i = 0; i < frames; ++i) {
            out.u16(kPADButtonA);
            out.i8(-92);
            out.zeros(7);
            out.i8(kPADErrorNoController);
            out.zeros(1);
        }
        return out.take();
    }

    // As the title and the level switch do it.
    bool start(int demoLevel) {
        disc.mount();
        // 30 seconds at 60 frames each are the 1800 frames of playToTheEnd(). Rumble is off but
        // saved as on, so finding it on later proves that the saved setting came back.
        // demoSetPlay() arms a single demoStart().
        demoInit(30);
        demoSetDirectory("demos/");
        demo.savedRumble = true;
        RUMBLE_ON = false;
        demoSetPlay();
        return demoStart(demoLevel, gActivePads[0]);
    }

    // Returns on how many frames A was held.
    static int playToTheEnd() {
        int held = 0;
        for (int frame = 0; frame < 1800; ++frame) {
            EXPECT_FALSE(demo.playFinished);
            read();
            held += pad == kPadA && joinpad.analog[kAxisLeftX] == -125;
        }
        EXPECT_TRUE(demo.playFinished);
        return held;
    }

    ScratchDisc disc;
};

TEST_F(Demo, CountsRecordingsUpToTheFirstGap) {
    for (const char* number : {"000", "001", "003"}) {
        disc.add(std::string("demos/demo_lv03_") + number + ".dat", recording(1, 1));
    }
    start(3);
    EXPECT_EQ(demoGetNumFiles(3), 2);
    EXPECT_EQ(demoGetNumFiles(4), 0);
}

TEST_F(Demo, RestartsChanceAndTimeAndPadsAShortRecording) {
    // The draw and the clock are moved on first, so that equal chance and zero times can only come
    // from the restart.
    const float firstDraw = randOneNew();
    advanceClock();
    countFrame();
    disc.add("demos/demo_lv03_000.dat", recording(100, 100));
    ASSERT_TRUE(start(3));
    EXPECT_EQ(demo.caption, "DEMO\n");
    EXPECT_EQ(randOneNew(), firstDraw);
    EXPECT_EQ(framecnt, 0);
    EXPECT_EQ(CurrentTime, 0u);
    EXPECT_EQ(playToTheEnd(), 100);
}

TEST_F(Demo, CutsALongRecordingAndOutlastsALevelSwitch) {
    disc.add("demos/demo_lv03_000.dat", recording(INT32_MAX, 2000));
    ASSERT_TRUE(start(3));
    // Level 4 is refused because the demo is still running, and the first recording plays on
    // undisturbed.
    EXPECT_FALSE(demoStart(4, gActivePads[0]));
    EXPECT_FALSE(RUMBLE_ON);
    EXPECT_EQ(playToTheEnd(), 1800);
}

TEST_F(Demo, AShortRecordingAfterALongOneEndsWithThePadStill) {
    // The long recording holds A in all 1800 frames, so leftovers of it would push the second
    // count above 100.
    disc.add("demos/demo_lv03_000.dat", recording(INT32_MAX, 2000));
    disc.add("demos/demo_lv04_000.dat", recording(100, 100));
    ASSERT_TRUE(start(3));
    EXPECT_EQ(playToTheEnd(), 1800);
    demoQuit();  // as the title does when the demo ends
    demoSetPlay();
    ASSERT_TRUE(demoStart(4, gActivePads[0]));
    EXPECT_EQ(playToTheEnd(), 100);
}

TEST_F(Demo, ARealButtonReturnsToTheTitle) {
    disc.add("demos/demo_lv03_000.dat", recording(100, 100));
    ASSERT_TRUE(start(3));
    // The stick alone does not end the demo, and neither does the A in the recording; it takes a
    // button on the real controller.
    read({.stickX = 92});
    EXPECT_EQ(newlevel, kNoLevel);
    read({kPADButtonB});
    EXPECT_EQ(newlevel, kTitleLevel);
    EXPECT_EQ(demo.padHook, nullptr);
    EXPECT_TRUE(RUMBLE_ON);
}

TEST_F(Demo, AFailedStartCannotHijackALaterLevel) {
    disc.add("demos/demo_lv03_000.dat", recording(-1, 1));
    disc.add("demos/demo_lv04_000.dat", recording(1, 1));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(start(3));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("demo_lv03_000.dat"));
    EXPECT_TRUE(RUMBLE_ON);
    // Level 4 has a good recording, but the failed start has used up demoSetPlay().
    EXPECT_FALSE(demoStart(4, gActivePads[0]));
}

}  // namespace
