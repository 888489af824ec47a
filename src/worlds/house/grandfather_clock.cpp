/*
 * Reads the console's time once at setup and from then on moves the hands by a fixed step a frame.
 * The minute hand drives the rest: when it gets back to the top, the hour goes up and the chime
 * starts, followed by one strike for each hour. The pendulum swings apart from all this.
 */
#include "worlds/house/grandfather_clock.h"

#include "platform/console/os.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kDialHours = 12;

// Degrees a frame, for real time.
constexpr float kHourHandStep = 0.0001388889f;
constexpr float kMinuteHandStep = 0.0016666667f;

// Frames.
constexpr int kChimeLength = 1119;
constexpr int kFirstStrikeDelay = 699;
constexpr int kStrikeLength = 197;
constexpr int kStrikeInterval = 150;

Instance* setHand(const Instance* self, std::string_view type, float roll) {
    Instance* hand = instanceAt(getClosestInstanceByName(type, self->pos));
    if (!hand) return nullptr;
    setAtomicFlags(hand, kAtomicRender);
    hand->angZ = roll;
    return hand;
}

// Runs once, on the first frame of clockCode. At 3:20 the hour hand gets -90 - 10 = -100 degrees
// and the minute hand -120. A hand that is not found stays null, and without a minute hand no hour
// is struck.
void setHands(const Instance* self, GrandfatherClock& clock) {
    const auto hour = static_cast<float>(clock.hour);
    const auto minute = static_cast<float>(clock.minute);
    clock.hourHand = setHand(self, "hour_hand", -30.0f * hour - 0.5f * minute);
    clock.minuteHand = setHand(self, "minute_hand", -6.0f * minute);
    clock.handsSought = true;
}

// True as it comes back to the top.
bool advanceHand(Instance* hand, float step) {
    if (!hand) return false;
    hand->angZ -= step;
    const bool roundAgain = hand->angZ <= -360.0f;
    if (roundAgain) hand->angZ = 0.0f;
    posRotObject(hand);
    return roundAgain;
}

void swing(Instance* self, GrandfatherClock& clock) {
    // The step is turned to pull back towards upright on either side. From rest at angle A, steps
    // of A / 465 add up as 1 + 2 + ... + 30 = 465, so upright is about 30 frames away.
    if ((self->angZ > 0.0f && clock.swingStep > 0.0f) || (self->angZ < 0.0f && clock.swingStep < 0.0f)) {
        clock.swingStep = -clock.swingStep;
    }
    clock.swingSpeed += clock.swingStep;
    self->angZ += clock.swingSpeed;
}

void startChime(const Instance* self, GrandfatherClock& clock) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundClockChime, kPositional, kChimeLength, 1.0f, 0.5f);
    clock.chiming = true;
    clock.chimeDelay = kFirstStrikeDelay;
    clock.strikesLeft = clock.hour;
    clock.strikeGap = 0;
}

void strike(const Instance* self, GrandfatherClock& clock) {
    // At three o'clock the strikes fall on calls 699, 849 and 999. The gap starts at 0, so the
    // first one does not wait out the interval.
    if (--clock.chimeDelay > 0) return;
    if (clock.strikesLeft <= 0) {
        clock.chiming = false;
    } else if (--clock.strikeGap <= 0) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundClockStrike, kPositional, kStrikeLength, 1.0f, 0.5f);
        --clock.strikesLeft;
        clock.strikeGap = kStrikeInterval;
    }
}

}  // namespace

void instSetup_clock(int slot) {
    Instance* self = &inst[slot];
    setAtomicFlags(self, kAtomicRender);
    self->code = clockCode;

    const OSCalendarTime now = OSTicksToCalendarTime(OSGetTime());
    record<GrandfatherClock>(self) = {.swingStep = self->angZ / 465.0f,
                                      .hour = now.hour % kDialHours,
                                      .minute = now.minute,
                                      .chimeDelay = kChimeLength};
}

void clockCode(Instance* self) {
    auto& clock = record<GrandfatherClock>(self);
    makeSound(self, kSoundClockTick, 2.926f, 0.5f, 0.5f);
    if (!clock.handsSought) setHands(self, clock);

    advanceHand(clock.hourHand, kHourHandStep);
    const bool onTheHour = advanceHand(clock.minuteHand, kMinuteHandStep);
    // 11 gives 12, and both 12 and the 0 of setup give 1. This comes before startChime, which
    // copies the hour as the number of strikes.
    if (onTheHour) clock.hour = clock.hour % kDialHours + 1;
    swing(self, clock);
    if (onTheHour) startChime(self, clock);
    if (clock.chiming) strike(self, clock);
    posRotObject(self);
}
