// Runs the game on a thread of its own, which moves only while the caller waits for it. The game's blocking screens
// have loops of their own, so this is the one way to stop it after any shown frame. Never do both threads run.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/console/windowless.h"

class Lockstep {
public:
    // Starts the console; the game itself begins with the first frame asked for. There can be one in a process, and it
    // lasts until the process ends. Null when the console cannot start.
    static Lockstep* start(const WindowlessSetup& setup);

    // Shows frames until `stop`, asked after each on the game's thread, says so or the game ends its run.
    void runUntil(const std::function<bool()>& stop);

    // Runs `task` on the game's thread, which owns OpenGL, without a frame passing.
    void onGameThread(const std::function<void()>& task);

    long shownFrames() const { return shownFrames_; }
    std::optional<Shutdown> shutdown() const { return shutdown_; }

private:
    enum class Side { Caller, Game };

    void handTo(Side other);
    void gameThread(const WindowlessSetup& setup);
    void afterRetrace();
    void park();

    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Side turn_ = Side::Caller;
    const std::function<bool()>* stop_ = nullptr;
    const std::function<void()>* task_ = nullptr;
    bool started_ = false;
    long shownFrames_ = 0;
    std::optional<Shutdown> shutdown_;
};
