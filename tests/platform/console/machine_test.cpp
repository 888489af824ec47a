/*
 * Exercises the console's heaps, clock, picture fitting, start-up, exit and pad input. The heap,
 * clock and window tests call the functions directly. The Program tests start the console inside
 * EXPECT_EXIT, so they judge a child process by its exit status and stderr. The HostPad tests feed
 * key events and a virtual gamepad into the host input code and read the outcome as a PADStatus;
 * gamepad changes arrive when pumpWindow() runs.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <chrono>

#include "platform/console/host/input.h"
#include "platform/console/host/window.h"
#include "platform/console/program.h"
#include "support/console_fixture.h"

using testing::ExitedWithCode;

namespace {

TEST(Heaps, FillUpAndAreDroppedWholesale) {
    std::byte* lo = OSInitAlloc(OSGetArenaLo(), OSGetArenaHi(), 1);
    const OSHeapHandle heap = OSCreateHeap(lo, lo + 4096);
    // OSInitAlloc was asked for room for one heap, so a second one is refused.
    EXPECT_EQ(OSCreateHeap(lo, lo + 4096), kNoHeap);
    void* block = OSAllocFromHeap(heap, 3000);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 32, 0);
    EXPECT_EQ(OSAllocFromHeap(heap, 3000), nullptr);
    // A size this large would wrap around if a header or alignment were added to it before the
    // comparison.
    EXPECT_EQ(OSAllocFromHeap(heap, SIZE_MAX), nullptr);
    OSFreeToHeap(heap, block);
    EXPECT_NE(OSAllocFromHeap(heap, 3000), nullptr);

    // Initialising again forgets the old heap although a block in it is still allocated; the new
    // heap then reports its whole size as free.
    OSSetCurrentHeap(OSCreateHeap(OSInitAlloc(lo, lo + kArenaSize, 1), lo + kArenaSize));
    EXPECT_EQ(OSCheckHeap(OSGetCurrentHeap()), kArenaSize);
}

TEST(ConsoleClock, MovesWithTheRetracesAndKnowsTheCalendar) {
    // Time counts from the start of 2000, a leap year: 31 + 29 = 60 days reach 1 March, and one
    // second less is 29 February, 23:59:59. Sixty retraces make that second, so the 59th must not
    // change the date.
    consoleSetTime((60 * 86400 - 1) * kTicksPerSecond);
    const auto fields = [] {
        const OSCalendarTime t = OSTicksToCalendarTime(OSGetTime());
        return std::vector{t.year, t.month, t.day, t.hour, t.minute, t.second};
    };
    int hookCalls = 0;
    consoleSetRetraceHook([&] { ++hookCalls; });
    for (int i = 0; i < 59; ++i) videoShowFrame();
    EXPECT_EQ(fields(), (std::vector{2000, 2, 29, 23, 59, 59}));
    videoShowFrame();
    EXPECT_EQ(fields(), (std::vector{2000, 3, 1, 0, 0, 0}));
    EXPECT_EQ(hookCalls, 60);
    // The hook refers to the local hookCalls, so it has to be gone before the test returns.
    consoleSetRetraceHook({});
}

TEST(Window, FitsTheLargestFourByThreePicture) {
    const auto fit = [](int width, int height) {
        return std::pair(fitPicture(width, height).width, fitPicture(width, height).height);
    };
    // The height limits the first picture: 1080 / 3 * 4 = 1440. The width limits the second,
    // rounded down to whole 4:3 units: 802 / 4 = 200, giving 800 by 600. A window of no size still
    // gets one unit.
    EXPECT_EQ(fit(1920, 1080), std::pair(1440, 1080));
    EXPECT_EQ(fit(802, 2000), std::pair(800, 600));
    EXPECT_EQ(fit(0, 0), std::pair(4, 3));
}

// ---- The program

class Program : public ConsoleFixture {
protected:
    void powerOn(const char* disc) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        // Static, so that the argument strings outlive this call. They are built once per process
        // from the first disc name, so each call needs a process of its own, which EXPECT_EXIT
        // provides.
        static std::vector<std::string> words{"dorrel", "--disc", root / disc, "--cards", root / "saves"};
        static std::vector<char*> arguments;
        arguments.reserve(words.size());
        for (std::string& word : words) arguments.push_back(word.data());
        consolePowerOn(std::ssize(arguments), arguments.data());
    }
};

TEST_F(Program, EndsWithTheRightStatus) {
    EXPECT_EXIT(powerOn("nowhere"), ExitedWithCode(1), "^dorrel: .*nowhere: there is no such disc folder\n$");
    std::ofstream(root / "a file") << "data.toc\n";
    EXPECT_EXIT(powerOn("a file"), ExitedWithCode(1), "^dorrel: .*a file: is not a folder\n$");
    EXPECT_EXIT(OSPanic("gcn", 1050, "The End."), ExitedWithCode(1), "gcn, line 1050: The End.");
    EXPECT_EXIT(OSResetSystem(kResetHot, 0, true), ExitedWithCode(0), "");
}

TEST_F(Program, KeepsThePaceWithoutASoundDeviceUntilTheWindowIsClosed) {
    // Each way out has its own status: 2 when thirty retraces took less than half a second, 3 when
    // the quit event did not end the program, and 0 when videoShowFrame() left by itself.
    const auto run = [&] {
        powerOn("disc");
        const auto start = std::chrono::steady_clock::now();
        const std::uint32_t first = VIGetRetraceCount();
        while (VIGetRetraceCount() < first + 30) videoShowFrame();
        if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) _Exit(2);
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
        videoShowFrame();
        _Exit(3);
    };
    EXPECT_EXIT(run(), ExitedWithCode(0), "");
    // The child made this folder while powering on; it outlives the child because it is on disk.
    EXPECT_TRUE(std::filesystem::is_directory(root / "saves/a"));
}

// ---- Keyboard and gamepad

class HostPad : public testing::Test {
protected:
    void SetUp() override {
        // Lets gamepad input through without window focus. Both hints have to be set before the
        // input is opened.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000");  // none that is really plugged in
        openHostInput();
    }
    void TearDown() override {
        closeHostInput();
        SDL_Quit();
    }

    static void key(SDL_Scancode code, bool down) {
        handleInputEvent({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {code}}});
    }

    void plugIn() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
        pumpWindow();
        // SDL finds a joystick by instance ID only once it is open, so this also proves that
        // pumpWindow() noticed the new device and opened it.
        stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_TRUE(stick);
    }
    void pullOut() const {
        SDL_JoystickDetachVirtual(index);
        pumpWindow();
    }
    void tap(SDL_GameControllerButton button) const {
        // Pumping after each state lets the press be seen; otherwise the release would overwrite
        // it first.
        for (const int state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(stick, button, state);
            pumpWindow();
        }
    }

    int index = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(HostPad, AKeyTappedBetweenReadsIsNotLost) {
    for (const SDL_Scancode code :
         {SDL_SCANCODE_RETURN, SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_SPACE, SDL_SCANCODE_F10}) {
        key(code, true);
        key(code, false);
    }
    // The five keys are already up again, yet this read reports four of them and the reset button
    // the fifth. Each is reported once.
    EXPECT_EQ(readHostPad(), (PADStatus{.button = kPADButtonA, .stickX = -92, .stickY = 92, .triggerLeft = 255}));
    EXPECT_EQ(readHostPad(), PADStatus{});
    EXPECT_TRUE(readHostResetButton());
    EXPECT_FALSE(readHostResetButton());
}

TEST_F(HostPad, AGamepadIsScaledToTheConsolesRanges) {
    plugIn();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);  // half-way
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    tap(SDL_CONTROLLER_BUTTON_START);
    // SDL's vertical axis grows downwards and the pad's upwards, so -32768 becomes +92. A trigger
    // at 0 is the middle of SDL's raw range and gives 127; the fully pulled one gives 255 and its
    // button as well. The pumping in tap() also delivers the axes.
    EXPECT_EQ(readHostPad(), (PADStatus{kPADButtonStart | kPADButtonR, 92, 92, 0, 0, 127, 255}));
}

TEST_F(HostPad, OnlyPullingTheGamepadInUseEmptiesThePort) {
    plugIn();
    pullOut();
    // This gamepad was never touched, so losing it does not count as an unplugged controller.
    EXPECT_EQ(readHostPad().err, kPADErrorNone);

    plugIn();
    tap(SDL_CONTROLLER_BUTTON_A);
    pullOut();
    EXPECT_EQ(readHostPad().err, kPADErrorNoController);
    plugIn();
    EXPECT_EQ(readHostPad().err, kPADErrorNone);

    // No tap is needed this time: the gamepad that filled the empty port counts as the one in use.
    // A key press then fills the port from the keyboard.
    pullOut();
    EXPECT_EQ(readHostPad().err, kPADErrorNoController);
    key(SDL_SCANCODE_Z, true);
    EXPECT_EQ(readHostPad().err, kPADErrorNone);
}

}  // namespace
