// Plays the real game without a window, in lockstep with its shown frames. Between calls the game stands still, and its
// globals may be read and written freely. The game lives in globals, so a process can have only one driver: making a
// second, even after the first is gone, throws std::logic_error.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/windowless.h"
#include "platform/engine/vector.h"

class Lockstep;

// The sample disc that was built along with this program.
std::string sampleDiscFolder();

struct DriverOptions {
    std::string discFolder = sampleDiscFolder();
    std::string cardFolder;  // empty: a temporary folder, removed with the driver
    bool makeCard = true;    // an empty card A, unless there is a card already
    bool draw = false;
};

class Driver {
public:
    using Condition = std::function<bool()>;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // False when the console could not start, or the game has ended its run.
    bool running() const;
    std::optional<Shutdown> shutdown() const;
    long shownFrames() const;
    const std::string& cardFolder() const { return cardFolder_; }

    // ---- Time

    void wait(int frames);

    // Runs until `done` holds, which is asked at once and after each frame. False when `maxFrames` were not enough.
    // It is asked between two frames, so it may also work the pad or place the hero; but it must not wait or tap.
    bool waitUntil(const Condition& done, int maxFrames);

    // ---- The pad. Buttons are kPADButton… bits; L and R press their triggers fully.

    void hold(unsigned buttons);
    void release(unsigned buttons);
    void tap(unsigned buttons);    // 2 frames down, 2 up
    void stick(float x, float y);  // -1..1, y up
    void letGo();                  // of everything
    void plugPad(bool plugged);
    const PADStatus& padStatus() const { return pad_; }

    // Random play from a generator of the driver's own, without START. `eachFrame`, if any, runs after every frame.
    void monkey(std::uint32_t seed, int frames, const std::function<void()>& eachFrame = {});

    // ---- Short cuts

    // Runs through the movies and the card check. False when the title menu does not come up.
    bool title();

    // Closes the menus, requests the level as a portal does, and runs until it has loaded.
    bool enterLevel(int wanted);

    // Puts the hero there, at rest, with the camera behind him. Positive pitch looks down. False without a hero.
    bool place(const RwV3d& pos);
    bool place(const RwV3d& pos, float yaw, float pitch = 0.0f);

    // ---- Looking

    // The last frame; empty, or false, unless the driver draws.
    Screenshot picture();
    bool shot(const std::string& pngPath);

private:
    Lockstep* lockstep_ = nullptr;
    std::string cardFolder_;
    bool ownsCardFolder_ = false;
    PADStatus pad_;
};
