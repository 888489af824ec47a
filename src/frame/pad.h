// The controller in port 0, as the shared button words that menus and objects read and as a record of its own.
#pragma once

#include <array>
#include <cstdint>

// The game's button bits. They are not the console's.
enum PadButton : std::uint32_t {
    kPadZ = 0x0002,
    kPadL = 0x0004,
    kPadR = 0x0008,
    kPadY = 0x0010,
    kPadX = 0x0020,
    kPadA = 0x0040,
    kPadB = 0x0080,
    kPadStart = 0x0800,
    kPadUp = 0x1000,
    kPadRight = 0x2000,
    kPadDown = 0x4000,
    kPadLeft = 0x8000,
};
inline constexpr std::uint32_t kAllButtons = 0xFFFFFFFF;

// The order of every array of axes. x grows to the right, y downward. The right stick is the C stick.
enum PadAxis { kAxisRightX, kAxisRightY, kAxisLeftX, kAxisLeftY, kPadAxisCount };
using PadAxes = std::array<int, kPadAxisCount>;

// The order of the pressure bytes.
enum PadPressure {
    kPressureRight,
    kPressureLeft,
    kPressureUp,
    kPressureDown,
    kPressureY,
    kPressureX,
    kPressureA,
    kPressureB,
    kPressureL,
    kPressureR,
    kPressureSpare,
    kPressureZ,
    kPadPressureCount,
};

struct padDataStruct {
    std::array<std::uint8_t, 2> rawButtons{};
    std::array<std::uint8_t, kPadAxisCount> rawAnalog{};     // centred on 128
    std::array<std::uint8_t, kPadPressureCount> pressure{};  // this controller has no pressure sensors: all 0
    int port = 0;
    int channel = 0;                        // whose rumble motor this record drives
    std::uint32_t prevButtonsInv = 0xFFFF;  // the buttons that were up at the previous merge
    PadAxes analog{};                       // -127..127
    PadAxes prevAnalog{};

    // As `pad`, `padEdge` and `padNedge`, but never masked and never consumed.
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
    std::uint32_t released = 0;

    bool playActive = false;  // cleared by demos, the hero's death and the credits
    bool connected = false;
    bool enabled = false;
    bool motorOn = false;
    std::uint8_t triggerLeft = 0;  // 0..255; a reading below 10 is 0
    std::uint8_t triggerRight = 0;
};

// The records in use, ended by a null. Entry 0 is the game's controller; it is null only before SkyAttachControllers.
inline std::array<padDataStruct*, 8> gActivePads{};

// The strongest deflection of each axis over all controllers, without its dead zone: -125..125.
struct JoinedPad {
    PadAxes analog{};
};
inline JoinedPad joinpad;

// While set, every axis of `joinpad` reads 0.
inline bool analogBlock = false;

// Held, pressed this frame and released this frame, each masked by `padAnd`. Take an event by clearing its bit.
inline std::uint32_t pad = 0;
inline std::uint32_t padEdge = 0;
inline std::uint32_t padNedge = 0;
inline std::uint32_t padAnd = 0;

// The controller came back while a dialogue box was up. The box opens its pause screen and clears this.
inline bool PAD_ERROR = false;

void SkyAttachControllers();

// Reads the controller, at most once a retrace. Once the fonts exist, it does not return while there is none.
void _handlePad();

// Turns the last reading into the records, `joinpad` and the shared words.
void SkyOrAllPads();

// Clears `pad`, `padEdge` and `padNedge`.
void clearPadWords();

// Whether `button` was released this frame; if so the event is taken, and nobody else will see it.
bool takeRelease(PadButton button);
inline bool padEventST() { return takeRelease(kPadStart); }
inline bool padEventSQ() { return takeRelease(kPadB); }
inline bool padEventCR() { return takeRelease(kPadA); }

// Response curves for the flight and camera sticks. This controller needs none.
constexpr int deadspace(int value) { return value; }
constexpr int deadspace2(int value) { return value; }
