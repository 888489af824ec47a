// The real start-up and frame, on a disc that holds nothing but a title.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/main/events.h"
#include "frame/main/run.h"
#include "frame/main/scene_passes.h"
#include "frame/pad.h"
#include "frame/scene.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/save/memory_card.h"
#include "frontend/screen_flags.h"
#include "hero/stats.h"
#include "platform/console/video.h"
#include "platform/console/windowless.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"
#include "script/generic/screen_fade.h"
#include "script/instance.h"
#include "support/scratch_disc.h"

namespace {

// Thrown out of the game when it ends its run.
struct Stopped {
    Shutdown how;
};

// Boots the real game from a scratch disc. A test calls switchOn() first, since it inserts the
// disc and sets the shutdown hook, then boots, and runs its frames after that.
class GameLoop : public testing::Test {
protected:
    void SetUp() override {
        disc.add("scriptC/dorrel.gam", "\n");
        disc.writeLoose("models/music2/HOUSE.ADP", std::string(3200, '\0'));
    }

    void switchOn(bool withCard) {
        disc.insert(withCard);
        // Throwing carries control out of the game and back into the test, which can then check
        // how the console was told to stop.
        consoleSetShutdownHook([](Shutdown how) { throw Stopped{how}; });
    }

    // Each button is let go on its turn of the card check. Returns the turn on which the check ended.
    static int boot(const std::map<std::uint32_t, std::uint16_t>& releases = {}) {
        consoleSetRetraceHook([=] {
            // Turn t runs at retrace count t - 1. For a release on turn 40 the button goes down at
            // count 38, is seen held on turn 39, and is cleared at count 39, so turn 40 finds it
            // let go. That is also why the count plus one is returned.
            const auto next = releases.find(VIGetRetraceCount() + 2);
            consoleSetPad({next != releases.end() ? next->second : std::uint16_t{0}});
            if (VIGetRetraceCount() > 200) throw std::runtime_error("the card check does not end");
        });
        EXPECT_EQ(RsEventHandler(RsEvent::Initialize), RsEventStatus::Processed);
        EXPECT_EQ(RsEventHandler(RsEvent::EngineStart), RsEventStatus::Processed);
        // Left in place, the hook would go on overwriting the pad and would throw once the frames
        // of a test passed retrace 200.
        consoleSetRetraceHook({});
        return static_cast<int>(VIGetRetraceCount()) + 1;
    }

    void bootToTitle() {
        switchOn(true);
        boot();
    }

    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            _handlePad();
            SkyOrAllPads();
            RsEventHandler(RsEvent::Idle);
        }
    }

    ScratchDisc disc;
};

TEST_F(GameLoop, WithoutACardTheCheckWaitsForAAfterItsDelay) {
    switchOn(false);
    // A on turns 10 and 29 comes too early, and B on 35 is no answer here, which leaves the A on
    // 40.
    EXPECT_EQ(boot({{10, kPADButtonA}, {29, kPADButtonA}, {35, kPADButtonB}, {40, kPADButtonA}}), 40);
    EXPECT_EQ(level, kTitleLevel);
    EXPECT_TRUE(MAIN_MENU_FLAG);
    runFrames(1);
    // A sixtieth of a second is 16.7 ms, cut to whole milliseconds.
    EXPECT_EQ(CurrentTime, 16u);
    EXPECT_EQ(framecnt, 1);
}

TEST_F(GameLoop, ACardInEitherSlotSkipsTheCheck) {
    std::filesystem::create_directory(disc.cardFolder() + "/b");
    switchOn(false);
    // Ending on turn 1 means that the check did not wait for a single retrace.
    EXPECT_EQ(boot(), 1);
}

TEST_F(GameLoop, ACardWithEveryFileUsedStopsAtTheCheck) {
    switchOn(true);
    Bytes workArea(kCARDWorkAreaSize);
    ASSERT_EQ(CARDMount(kCardSlotA, workArea), CARDResult::Ready);
    for (int number = kFirstSaveFile; number <= kLastSaveFile; ++number) {
        CARDFileInfo file;
        CARDCreate(kCardSlotA, saveFileName(number), kCARDSectorSize, file);
        ASSERT_EQ(CARDCommit(file), CARDResult::Ready);
        CARDClose(file);
    }
    // The test lets go of the card before the game mounts it. Unlike on a full card, B does not
    // lead to the system menu here.
    CARDUnmount(kCardSlotA);
    EXPECT_EQ(boot({{35, kPADButtonB}, {40, kPADButtonA}}), 40);
}

TEST_F(GameLoop, AFullCardOffersTheSystemMenu) {
    switchOn(true);
    consoleSetCardModel(kCardSlotA, {.capacity = 2 * kCARDSectorSize});
    try {
        // Reaching the system menu throws out of boot(), so a normal return is the failure.
        boot({{35, kPADButtonB}});
        FAIL();
    } catch (const Stopped& stopped) {
        EXPECT_EQ(stopped.how, Shutdown::SystemMenu);
    }
}

TEST_F(GameLoop, ACardIsFormattedOnlyAfterAYesAndAFailureCanBeRetried) {
    switchOn(true);
    // The mount keeps failing until a format succeeds; the 1 makes just the first format fail. So
    // the first Y and A decline, the second Y with Up and A formats and fails, the A on 60 tries
    // again, and the A on 70 leaves the check.
    consoleFailCardCall(kCardSlotA, CardCall::Mount, CARDResult::Encoding);
    consoleFailCardCall(kCardSlotA, CardCall::Format, CARDResult::IoError, 1);
    const int lastTurn = boot({{35, kPADButtonY},
                               {40, kPADButtonA},  // the cursor starts on NO
                               {45, kPADButtonY},
                               {50, kPADButtonUp},
                               {55, kPADButtonA},  // fails
                               {60, kPADButtonA},  // succeeds
                               {70, kPADButtonA}});
    EXPECT_EQ(lastTurn, 70);
    EXPECT_EQ(checkMemCard(kCardSlotA), CardResult::Ok);
}

TEST_F(GameLoop, QuittingTearsEverythingDownAndStopsTheConsole) {
    switchOn(true);
    // Quits from inside a retrace, in the middle of the running game. The count still being 3
    // afterwards shows that no further frame was run.
    consoleSetRetraceHook([] {
        if (framecnt == 3) RsEventHandler(RsEvent::Quit);
    });
    const char* arguments[] = {" two  words ", ""};
    EXPECT_THROW(runGame(arguments), Stopped);
    EXPECT_EQ(framecnt, 3);
    EXPECT_EQ(Scene.camera, nullptr);
}

TEST_F(GameLoop, ADelayedRequestWaitsForMenusFadesAndSwitches) {
    bootToTitle();
    // The count stands still while the journal is open. Then 7 frames pass with a clear screen,
    // the eighth starts the fade, and 25 more cover it: 33 frames in all, with the switch in the
    // next one.
    requestLevelIn(kNoLevel, 35);
    JOURNAL_MENU_FLAG = true;  // the title menu runs in its place
    runFrames(5);
    EXPECT_EQ(g_levelChanged, 35);

    JOURNAL_MENU_FLAG = false;
    runFrames(7);
    EXPECT_EQ(getScreenFade(), kScreenClear);
    runFrames(1);
    EXPECT_EQ(getScreenFade(), 250);
    runFrames(25);
    EXPECT_EQ(getScreenFade(), kScreenCovered);

    // Changed just before the switch, to show that the switch copies the live stats into the save
    // data.
    dorrelStats.lives = 7;
    const std::uint32_t before = VIGetRetraceCount();
    runFrames(1);
    // One retrace belongs to the frame, the other ten to the switch.
    EXPECT_EQ(VIGetRetraceCount() - before, 1u + 5 + 5);
    EXPECT_THAT((std::array{level, oldlevel, newlevel}), testing::ElementsAre(kTitleLevel, kNoLevel, kNoLevel));
    EXPECT_EQ(g_levelChanged, 0);
    EXPECT_EQ(loading, 0);
    EXPECT_EQ(getScreenFade(), kScreenClear);
    EXPECT_EQ(dorrelSaveData.lives, 7);
    EXPECT_EQ(currentNum, 0);
}

TEST_F(GameLoop, ALevelThatCannotBeLoadedLeadsBackToTheTitle) {
    bootToTitle();
    // Cleared so that finding it set again proves that the title was really set up after the
    // failure, within the same frame.
    MAIN_MENU_FLAG = false;
    requestLevelNow(18);
    testing::internal::CaptureStderr();
    runFrames(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("18"));
    EXPECT_EQ(level, kTitleLevel);
    EXPECT_TRUE(MAIN_MENU_FLAG);
    EXPECT_NE(Scene.world, nullptr);
    EXPECT_EQ(loading, 0);
}

TEST_F(GameLoop, BlendedObjectsSetTheirStatesUnlessThereIsNothingToDraw) {
    using Blend = RwBlendFunction;
    bootToTitle();
    Instance object;
    object.visible = true;
    object.atomic = RpAtomicCreate();
    object.atomic->geometry = Ref<RpGeometry>::adopt(RpGeometryCreate(0, 0));
    object.atomic->flags = 0;

    const auto statesAfter = [&](RenderMode mode, int alpha) {
        object.renderMode = mode;
        object.alpha = alpha;
        render_alpha_object(&object);
        return std::tuple(rwRenderStates.zWrite, rwRenderStates.srcBlend, rwRenderStates.destBlend);
    };
    EXPECT_EQ(statesAfter(RenderMode::Additive, 255), std::tuple(false, Blend::SrcAlpha, Blend::One));
    // Blended objects write depth from an alpha of 193 upwards. The additive and darkening ones
    // above and below do not, even at 255.
    EXPECT_EQ(statesAfter(RenderMode::Blended, 192), std::tuple(false, Blend::SrcAlpha, Blend::InvSrcAlpha));
    EXPECT_EQ(statesAfter(RenderMode::Blended, 193), std::tuple(true, Blend::SrcAlpha, Blend::InvSrcAlpha));
    const auto darkening = std::tuple(false, Blend::Zero, Blend::InvSrcAlpha);
    EXPECT_EQ(statesAfter(RenderMode::Darkening, 255), darkening);
    EXPECT_EQ(object.atomic->flags, 0u);

    // The render states are global and keep the values of the last draw. Additive would change
    // them, so still finding the darkening ones shows that a hidden object, or one without an
    // atomic, returns before any state is set.
    object.deleteState = DeleteState::Hidden;
    EXPECT_EQ(statesAfter(RenderMode::Additive, 255), darkening);
    object.deleteState = DeleteState::InUse;
    RpAtomicDestroy(std::exchange(object.atomic, nullptr));
    EXPECT_EQ(statesAfter(RenderMode::Additive, 255), darkening);
}

}  // namespace
