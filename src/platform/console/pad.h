// The controller ports. Port 0 is the first gamepad together with the keyboard; the other three are empty.
#pragma once

#include <array>
#include <cstdint>

constexpr int kPadPorts = 4;

// Bits of PADStatus::button.
enum PADButton : std::uint16_t {
    kPADButtonLeft = 0x0001,
    kPADButtonRight = 0x0002,
    kPADButtonDown = 0x0004,
    kPADButtonUp = 0x0008,
    kPADButtonZ = 0x0010,
    kPADButtonR = 0x0020,
    kPADButtonL = 0x0040,
    kPADButtonA = 0x0100,
    kPADButtonB = 0x0200,
    kPADButtonX = 0x0400,
    kPADButtonY = 0x0800,
    kPADButtonStart = 0x1000,
};

constexpr int kPADStickRange = 92;  // a stick pushed all the way; right and up are positive

constexpr std::int8_t kPADErrorNone = 0;
constexpr std::int8_t kPADErrorNoController = -1;

// In a recording: these fields in this order, then one unused byte.
struct PADStatus {
    std::uint16_t button = 0;
    std::int8_t stickX = 0;
    std::int8_t stickY = 0;
    std::int8_t substickX = 0;
    std::int8_t substickY = 0;
    std::uint8_t triggerLeft = 0;
    std::uint8_t triggerRight = 0;
    std::uint8_t analogA = 0;
    std::uint8_t analogB = 0;
    std::int8_t err = kPADErrorNone;

    bool operator==(const PADStatus&) const = default;
};

constexpr int kPADStatusSize = 12;
static_assert(sizeof(PADStatus) == kPADStatusSize);

void PADInit();

// A button pressed and let go since the last read still shows as held in this one.
std::array<PADStatus, kPadPorts> PADRead();

constexpr std::uint32_t kPADChannel0 = 0x80000000;

// Looks again for a controller on the channels of the mask.
void PADReset(std::uint32_t channelMask);

void PADControlMotor(int channel, bool run);
