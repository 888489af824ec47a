/*
 * Runs the game on its own thread and lets it advance only as far as a caller asks. Input goes
 * into one pad record, which is sent to the console layer after each change; waiting then gives
 * the game frames until a condition on its globals holds or a limit is reached. Getting to the
 * title, entering a level and random play are built from those two means. The hero can be placed
 * only once he is alive, and a level is entered only after the title has been passed.
 */
#include "drive/driver.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <utility>

#include "drive/lockstep.h"
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/dialogue.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "script/generic/placement.h"
#include "world/camera/game_camera.h"

namespace {

// Used for both halves of a tap: two frames down, then two up.
constexpr int kTapFrames = 2;
constexpr int kMaxBootFrames = 120 * kFramesPerSecond;
constexpr int kMaxLoadFrames = 20 * kFramesPerSecond;
constexpr std::uint8_t kTriggerFull = 255;

// mkdtemp writes the chosen name over the X's in place, so it needs a string of its own to change.
// If it fails, the result is empty.
std::string makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dorrel-cards-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Clamping comes before the cast to a signed byte, so a deflection of 2 gives the same full value
// as 1 and does not wrap round.
std::int8_t stickValue(float deflection) {
    return static_cast<std::int8_t>(std::lround(clampTo(deflection, -1.0f, 1.0f) * kPADStickRange));
}

void closeMenus() {
    for (bool* flag : {&MAIN_MENU_FLAG, &OPTION_MENU_FLAG, &EXTRA_OPTION_MENU_FLAG, &CONTROLLER_MENU_FLAG,
                       &LOAD_MENU_FLAG, &PAUSE_MENU_FLAG, &JOURNAL_MENU_FLAG, &SAVE_MENU_FLAG, &GAME_OVER_FLAG,
                       &CREDIT_MENU, &PAUSE_FROM_DIALOG, &INTRO_TEXT}) {
        *flag = false;
    }
    destroy_Font();
}

// Holds each choice for a while, as a player would, and mostly keeps the throttle open.
class Monkey {
public:
    // The standard fixes the output of mt19937, and the plain remainders used below add no library
    // differences, so a seed gives the same stream of choices everywhere.
    explicit Monkey(std::uint32_t seed) : generator_(seed) {}

    void play(Driver& driver) {
        if (oneIn(25)) {
            // Drawn in a statement of its own, because the order in which C++ evaluates arguments
            // is open and the two axes could otherwise swap between compilers.
            const float x = deflection();
            driver.stick(x, deflection());
        }
        for (const Habit& habit : kHabits) {
            // The pad itself remembers what is held. A chance of 1 in n each frame makes a state
            // last n frames on average: L stays up for 30 and down for 150, so it is held about
            // five sixths of the time.
            const bool held = driver.padStatus().button & habit.button;
            if (!oneIn(held ? habit.framesDown : habit.framesUp)) continue;
            held ? driver.release(habit.button) : driver.hold(habit.button);
        }
    }

private:
    struct Habit {
        PADButton button;
        unsigned framesUp;  // on average
        unsigned framesDown;
    };
    // Start is left out, so random play does not press it.
    static constexpr Habit kHabits[] = {
        {kPADButtonL, 30, 150},   {kPADButtonA, 15, 20},    {kPADButtonB, 400, 4},     {kPADButtonX, 200, 40},
        {kPADButtonY, 300, 20},   {kPADButtonZ, 200, 4},    {kPADButtonR, 250, 40},    {kPADButtonUp, 150, 3},
        {kPADButtonDown, 150, 3}, {kPADButtonLeft, 150, 3}, {kPADButtonRight, 150, 3},
    };

    bool oneIn(unsigned count) { return generator_() % count == 0; }
    // Nine steps of a quarter: 0 gives -1, 4 gives 0 and 8 gives 1.
    float deflection() { return static_cast<float>(generator_() % 9) / 4.0f - 1.0f; }

    std::mt19937 generator_;
};

}  // namespace

// On Linux this link names the running program, so the folder is found beside it, whatever the
// working directory.
std::string sampleDiscFolder() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("disc"); }

Driver::Driver(const DriverOptions& options) {
    // The first driver's game keeps running on its thread, over the globals, even after the driver is gone.
    static bool gameTaken = false;
    // The flag is set before anything can fail, so a start that goes wrong also uses up the
    // process's one driver.
    if (std::exchange(gameTaken, true)) {
        throw std::logic_error("a process can have only one driver, and this one has had its driver already");
    }
    ownsCardFolder_ = options.cardFolder.empty();
    cardFolder_ = ownsCardFolder_ ? makeTemporaryFolder() : options.cardFolder;
    lockstep_ = Lockstep::start({.discFolder = options.discFolder,
                                 .cardFolder = cardFolder_,
                                 .draw = options.draw,
                                 .makeCard = options.makeCard});
    consoleSetPad(pad_);
}

// Only a folder made here is deleted; one named in the options stays. The error code form keeps a
// failed removal from throwing out of the destructor.
Driver::~Driver() {
    std::error_code ignored;
    if (ownsCardFolder_) std::filesystem::remove_all(cardFolder_, ignored);
}

// False both when the game did not start and when it has shut down.
bool Driver::running() const { return lockstep_ && !lockstep_->shutdown(); }

std::optional<Shutdown> Driver::shutdown() const { return lockstep_ ? lockstep_->shutdown() : std::nullopt; }

long Driver::shownFrames() const { return lockstep_ ? lockstep_->shownFrames() : 0; }

void Driver::wait(int frames) {
    waitUntil([] { return false; }, frames);
}

// The condition is tested once before any frame, so a wait already satisfied costs none. After
// that it is tested before the limit is counted down, so arriving on the last allowed test still
// counts. With a limit of 3 there are at most four tests.
bool Driver::waitUntil(const Condition& done, int maxFrames) {
    bool arrived = done();
    if (arrived || maxFrames <= 0 || !running()) return arrived;
    lockstep_->runUntil([&] {
        arrived = done();
        return arrived || --maxFrames == 0;
    });
    return arrived;
}

// L and R are analogue as well as buttons, so their triggers must follow the bits. Buttons already
// held stay held.
void Driver::hold(unsigned buttons) {
    pad_.button |= buttons;
    if (buttons & kPADButtonL) pad_.triggerLeft = kTriggerFull;
    if (buttons & kPADButtonR) pad_.triggerRight = kTriggerFull;
    consoleSetPad(pad_);
}

void Driver::release(unsigned buttons) {
    pad_.button &= ~buttons;
    if (buttons & kPADButtonL) pad_.triggerLeft = 0;
    if (buttons & kPADButtonR) pad_.triggerRight = 0;
    consoleSetPad(pad_);
}

// The wait after the release keeps two taps in a row apart; without it the second press could
// follow before the game had seen the button up.
void Driver::tap(unsigned buttons) {
    hold(buttons);
    wait(kTapFrames);
    release(buttons);
    wait(kTapFrames);
}

void Driver::stick(float x, float y) {
    pad_.stickX = stickValue(x);
    pad_.stickY = stickValue(y);
    consoleSetPad(pad_);
}

// The error field is carried over, so letting go does not plug an unplugged pad back in.
void Driver::letGo() {
    pad_ = {.err = pad_.err};
    consoleSetPad(pad_);
}

void Driver::plugPad(bool plugged) {
    pad_.err = plugged ? kPADErrorNone : kPADErrorNoController;
    consoleSetPad(pad_);
}

// The condition is used for its side effects and stays false, so the run lasts its full number of
// frames. Because waitUntil also tests before the first frame, 3 frames can mean four calls of
// eachFrame and four plays.
void Driver::monkey(std::uint32_t seed, int frames, const std::function<void()>& eachFrame) {
    Monkey monkey(seed);
    waitUntil(
        [&] {
            if (eachFrame) eachFrame();
            monkey.play(*this);
            return false;
        },
        frames);
    letGo();
}

bool Driver::title() {
    // The movies take A when it is pressed, the card check when it is let go.
    constexpr int kMoviePeriod = 8;
    constexpr int kCardCheckPeriod = 45;
    // A is down for one test in each period and up for the rest, so both the press and the letting
    // go reach the game. The last release covers a wait that ends while A is down.
    const auto pressEvery = [this](int period, const Condition& done) {
        int frame = 0;
        const bool arrived = waitUntil(
            [&] {
                ++frame % period == 0 ? hold(kPADButtonA) : release(kPADButtonA);
                return done();
            },
            kMaxBootFrames);
        release(kPADButtonA);
        return arrived;
    };
    // The title's flag goes up before the card check; frames are counted only after it.
    return pressEvery(kMoviePeriod, [] { return level != 0; }) &&
           pressEvery(kCardCheckPeriod, [] { return framecnt > 0; }) &&
           waitUntil([] { return MAIN_MENU_FLAG && loading == 0; }, kMaxLoadFrames);
}

bool Driver::enterLevel(int wanted) {
    if (framecnt == 0 && !title()) return false;
    // A change still under way has to finish first, or the later waits could take its end for that
    // of the new request.
    if (!waitUntil([] { return g_levelChanged != 1 && loading == 0; }, kMaxLoadFrames)) return false;
    closeMenus();
    padAnd = kAllButtons;
    requestLevelNow(wanted);
    if (!waitUntil([] { return g_levelChanged != 1; }, kMaxLoadFrames)) return false;
    // The request being taken is not enough: a frame must also be counted after it. The final
    // comparison catches a different level having come up.
    const int switchFrame = framecnt;
    return waitUntil([&] { return framecnt != switchFrame; }, kMaxLoadFrames) && level == wanted;
}

bool Driver::place(const RwV3d& pos) {
    if (!isAlive(dorrelInst)) return false;
    // Must come before the hero's position is overwritten, as it needs the distance moved. If he
    // goes from x = 2 to x = 10, the camera shifts by 8 and keeps its place relative to him.
    cameraPosition() += pos - dorrelInst->pos;
    dorrelInst->pos = pos;
    dorrelInst->vel = {};
    Hero& hero = heroRecord();
    hero.impulse = hero.localSpeed = hero.turnRate = {};
    // Written directly so that code reading the matrix finds the new place before the next update
    // rebuilds it.
    dorrelInst->frame->matrix.pos = pos;
    return true;
}

// The angles must be in place before the last two calls, which are given none and work from the
// hero's own state.
bool Driver::place(const RwV3d& pos, float yaw, float pitch) {
    if (!place(pos)) return false;
    dorrelInst->angY = yaw;
    dorrelInst->angX = pitch;
    dorrelInst->angZ = 0.0f;
    posRotObject(dorrelInst);
    dorrelMatrix_anglesToVectors();
    return true;
}

Screenshot Driver::picture() {
    Screenshot picture;
    // The picture is read on the game's thread, so the read does not run alongside the game's
    // drawing. With no game the picture stays empty, which shot reports as a failure.
    if (lockstep_) lockstep_->onGameThread([&] { picture = consoleReadPicture(); });
    return picture;
}

bool Driver::shot(const std::string& pngPath) {
    const Screenshot frame = picture();
    if (frame.rgb.empty()) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = frame.width;
    image.height = frame.height;
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without padding, three bytes a
    // pixel: 1920 bytes for a width of 640.
    return png_image_write_to_file(&image, pngPath.c_str(), 0, frame.rgb.data(), 0, nullptr) != 0;
}
