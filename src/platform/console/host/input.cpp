/*
 * Turns SDL's keyboard and gamepad events into the one controller state that the game polls.
 * handleInputEvent records held keys, presses since the last read and which device the player
 * touched last. readHostPad then samples the gamepad, lays the keyboard over it and uses up the
 * recorded presses, so a second read straight after no longer sees a short tap. The state is
 * shared at file scope without locks, so events, reads and the motor belong on one thread.
 */
#include "platform/console/host/input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <utility>

namespace {

// The README's table of the controls says the same, row for row, and a test holds it to that.
constexpr std::string_view kHelp = R"(Controls:
                                        Keyboard        Gamepad
  steer (main stick)                    W A S D         left stick
  fly forward (L, analog)               Space           left trigger
  strafe, lock on (R)                   Left Shift      right trigger
  shoot, hold to charge, accept (A)     J or Enter      A
  scare, cancel (B)                     K or Backspace  B
  comet dash (X)                        L               X
  brake (Y)                             I               Y
  talk (Z)                              Tab or U        right bumper
  choose a shot, menus (control pad)    arrow keys      d-pad
  shake off ice (C stick)               T F G H         right stick
  pause, journal, save (START)          Esc or P        Start
  L pressed right down (other layouts)  Q               left trigger, right down
  the console's reset button            F10
  full screen                           Alt+Enter)";

// Keys go by position, so the layout has the same shape on every keyboard.
struct KeyButton {
    SDL_Scancode key;
    PADButton button;
};

constexpr KeyButton kKeyButtons[] = {
    {SDL_SCANCODE_J, kPADButtonA},       {SDL_SCANCODE_RETURN, kPADButtonA},    {SDL_SCANCODE_KP_ENTER, kPADButtonA},
    {SDL_SCANCODE_K, kPADButtonB},       {SDL_SCANCODE_BACKSPACE, kPADButtonB}, {SDL_SCANCODE_L, kPADButtonX},
    {SDL_SCANCODE_I, kPADButtonY},       {SDL_SCANCODE_TAB, kPADButtonZ},       {SDL_SCANCODE_U, kPADButtonZ},
    {SDL_SCANCODE_Q, kPADButtonL},       {SDL_SCANCODE_LSHIFT, kPADButtonR},    {SDL_SCANCODE_ESCAPE, kPADButtonStart},
    {SDL_SCANCODE_P, kPADButtonStart},   {SDL_SCANCODE_UP, kPADButtonUp},       {SDL_SCANCODE_DOWN, kPADButtonDown},
    {SDL_SCANCODE_LEFT, kPADButtonLeft}, {SDL_SCANCODE_RIGHT, kPADButtonRight},
};

// Throttle without the trigger's click, which one controller configuration uses for the comet boost.
constexpr SDL_Scancode kThrottleKey = SDL_SCANCODE_SPACE;
constexpr SDL_Scancode kResetKey = SDL_SCANCODE_F10;

struct GamepadButton {
    SDL_GameControllerButton control;
    PADButton button;
};

constexpr GamepadButton kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kPADButtonA},
    {SDL_CONTROLLER_BUTTON_B, kPADButtonB},
    {SDL_CONTROLLER_BUTTON_X, kPADButtonX},
    {SDL_CONTROLLER_BUTTON_Y, kPADButtonY},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPADButtonZ},
    {SDL_CONTROLLER_BUTTON_START, kPADButtonStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPADButtonUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPADButtonDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPADButtonLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPADButtonRight},
};

constexpr int kTriggerFull = 255;
// On the 0 to 255 scale of triggerAxis: the left trigger clicks from a raw pull of 31868 out of
// 32767, and the right one, at 128, from 16448.
constexpr int kLeftClick = 248;
constexpr int kRightClick = 128;  // the game reads R only as a button, and players rarely pull it all the way
// Half of the axis, so that a stick resting slightly off centre doesn't count as the player
// picking up the gamepad.
constexpr int kDeliberateAxis = SDL_JOYSTICK_AXIS_MAX / 2;
constexpr Uint16 kRumbleStrength = 0xA000;
constexpr Uint32 kRumbleMilliseconds = 100;

using Keys = std::bitset<SDL_NUM_SCANCODES>;

Keys keysHeld;
Keys keysTapped;  // went down since the last read
// Kept apart from keysTapped, which readHostPad empties: a short press of the reset key would be
// lost if the pad was read first.
bool resetTapped = false;

SDL_GameController* gamepad = nullptr;
std::uint16_t gamepadTapped = 0;
bool gamepadInUse = false;  // touched more recently than the keyboard
// Set when the gamepad in use is pulled out. Until a key goes down or a gamepad is opened,
// readHostPad reports an empty port.
bool unplugged = false;
bool rumbling = false;

// The first test matters: SDL returns null for an id that isn't open, and that would equal a null
// gamepad.
bool isOurGamepad(SDL_JoystickID id) { return gamepad && gamepad == SDL_GameControllerFromInstanceID(id); }

void openFirstGamepad() {
    // The index is SDL's device position, not the instance id that button and axis events carry.
    // With a gamepad already open the loop doesn't run, so a second one waits until the first is
    // removed.
    for (int i = 0; !gamepad && i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) gamepad = SDL_GameControllerOpen(i);
    }
    if (gamepad) unplugged = false;
}

void onKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode key = event.keysym.scancode;
    // A repeat is no new press, and a bitset's subscript has no range check, so the key is tested
    // before it serves as an index.
    if (event.repeat || key >= SDL_NUM_SCANCODES) return;
    // With Alt it is meant for the desktop.
    const bool down = event.type == SDL_KEYDOWN && !(event.keysym.mod & KMOD_LALT);
    keysHeld[key] = down;
    if (!down) return;
    keysTapped[key] = true;
    resetTapped |= key == kResetKey;
    gamepadInUse = unplugged = false;
}

void onGamepadButton(int control) {
    gamepadInUse = true;
    for (const auto& entry : kGamepadButtons) {
        if (entry.control == control) gamepadTapped |= entry.button;
    }
}

void onGamepadRemoved() {
    SDL_GameControllerClose(std::exchange(gamepad, nullptr));
    // Has to be set before openFirstGamepad, which clears it again if another gamepad can take
    // over. If the keyboard was used last, losing the gamepad goes unnoticed.
    unplugged = gamepadInUse;
    gamepadTapped = 0;
    openFirstGamepad();
}

// SDL's vertical axes grow downwards and the console's upwards, hence a sign of -1 for those. The
// raw range reaches -32768, which scales to just over 92 and is cut to 92, so the result fits the
// type with either sign.
std::int8_t stickAxis(SDL_GameControllerAxis axis, int sign) {
    return static_cast<std::int8_t>(sign * SDL_GameControllerGetAxis(gamepad, axis) * kPADStickRange /
                                    SDL_JOYSTICK_AXIS_MAX);
}

std::uint8_t triggerAxis(SDL_GameControllerAxis axis) {
    const int pull = std::max<int>(0, SDL_GameControllerGetAxis(gamepad, axis));
    return static_cast<std::uint8_t>(pull * kTriggerFull / SDL_JOYSTICK_AXIS_MAX);
}

PADStatus readGamepad() {
    PADStatus status{.button = std::exchange(gamepadTapped, 0),
                     .stickX = stickAxis(SDL_CONTROLLER_AXIS_LEFTX, 1),
                     .stickY = stickAxis(SDL_CONTROLLER_AXIS_LEFTY, -1),
                     .substickX = stickAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1),
                     .substickY = stickAxis(SDL_CONTROLLER_AXIS_RIGHTY, -1),
                     .triggerLeft = triggerAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                     .triggerRight = triggerAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)};
    for (const auto& [control, button] : kGamepadButtons) {
        if (SDL_GameControllerGetButton(gamepad, control)) status.button |= button;
    }
    if (status.triggerLeft >= kLeftClick) status.button |= kPADButtonL;
    if (status.triggerRight >= kRightClick) status.button |= kPADButtonR;
    return status;
}

void addKeyboard(PADStatus& status) {
    const Keys keys = keysHeld | std::exchange(keysTapped, {});
    // Two opposite keys cancel out and leave the axis as the gamepad had it; one alone replaces
    // the stick's value with a full 92 or -92.
    const auto push = [&](std::int8_t& axis, SDL_Scancode low, SDL_Scancode high) {
        if (keys[low] != keys[high]) axis = keys[high] ? kPADStickRange : -kPADStickRange;
    };
    push(status.stickX, SDL_SCANCODE_A, SDL_SCANCODE_D);
    push(status.stickY, SDL_SCANCODE_S, SDL_SCANCODE_W);
    push(status.substickX, SDL_SCANCODE_F, SDL_SCANCODE_H);
    push(status.substickY, SDL_SCANCODE_G, SDL_SCANCODE_T);

    std::uint16_t buttons = 0;
    for (const auto& [key, button] : kKeyButtons) {
        if (keys[key]) buttons |= button;
    }
    // Space gives a full pull without the L bit, Q gives both. The test looks at the keyboard's
    // buttons alone, so a click on the gamepad leaves its own analog value as it was.
    if (keys[kThrottleKey] || (buttons & kPADButtonL)) status.triggerLeft = kTriggerFull;
    if (buttons & kPADButtonR) status.triggerRight = kTriggerFull;
    status.button |= buttons;
}

}  // namespace

void openHostInput() {
    // Without gamepad support there is still the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) openFirstGamepad();
}

void closeHostInput() {
    // Comes while the gamepad is still set, or a running motor would get no command to stop.
    driveHostMotor(false);
    gamepad = nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void handleInputEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_CONTROLLERDEVICEADDED: openFirstGamepad(); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (isOurGamepad(event.cdevice.which)) onGamepadRemoved();
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (isOurGamepad(event.cbutton.which)) onGamepadButton(event.cbutton.button);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (isOurGamepad(event.caxis.which) && std::abs(event.caxis.value) > kDeliberateAxis) gamepadInUse = true;
        break;
    default: break;
    }
}

PADStatus readHostPad() {
    if (unplugged) return {.err = kPADErrorNoController};
    PADStatus status = gamepad ? readGamepad() : PADStatus{};
    addKeyboard(status);
    return status;
}

bool readHostResetButton() { return std::exchange(resetTapped, false) || keysHeld[kResetKey]; }

void driveHostMotor(bool run) {
    run = run && gamepadInUse;
    const Uint16 strength = run ? kRumbleStrength : 0;
    // rumbling remembers the last call, so the stop goes out once, with strength 0, and an idle
    // motor isn't sent a command at every retrace.
    if (gamepad && (run || rumbling)) SDL_GameControllerRumble(gamepad, strength, strength, kRumbleMilliseconds);
    rumbling = run;
}

std::string_view controlsHelp() { return kHelp; }
