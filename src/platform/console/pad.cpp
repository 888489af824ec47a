#include "platform/console/pad.h"

#include "platform/console/host/input.h"
#include "platform/console/host/machine.h"

namespace {

PADStatus scriptedPad;
bool motorRunning = false;

}  // namespace

void PADInit() { motorRunning = false; }

std::array<PADStatus, kPadPorts> PADRead() {
    std::array<PADStatus, kPadPorts> ports;
    ports.fill({.err = kPADErrorNoController});
    ports[0] = machine.windowed ? readHostPad() : scriptedPad;
    return ports;
}

// The host announces a gamepad as soon as it is plugged in, so all that is left to do is to stop the motor.
void PADReset(std::uint32_t channelMask) {
    if (channelMask & kPADChannel0) motorRunning = false;
}

void PADControlMotor(int channel, bool run) {
    if (channel == 0) motorRunning = run;
}

void consoleSetPad(const PADStatus& status) { scriptedPad = status; }
bool consoleMotorRunning() { return motorRunning; }
