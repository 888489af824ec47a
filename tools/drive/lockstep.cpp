#include "drive/lockstep.h"

#include <thread>
#include <utility>

#include "frame/main/run.h"

Lockstep* Lockstep::start(const WindowlessSetup& setup) {
    // Never destroyed: the game's thread waits on it until the process ends.
    static Lockstep* const lockstep = new Lockstep;
    std::thread([setup] { lockstep->gameThread(setup); }).detach();
    lockstep->handTo(Side::Game);
    return lockstep->started_ ? lockstep : nullptr;
}

void Lockstep::runUntil(const std::function<bool()>& stop) {
    if (shutdown_) return;
    stop_ = &stop;
    handTo(Side::Game);
}

void Lockstep::onGameThread(const std::function<void()>& task) {
    task_ = &task;
    handTo(Side::Game);
}

// Gives the turn away, and returns when it has come back.
void Lockstep::handTo(Side other) {
    std::unique_lock lock(mutex_);
    turn_ = other;
    turnChanged_.notify_one();
    turnChanged_.wait(lock, [&] { return turn_ != other; });
}

void Lockstep::gameThread(const WindowlessSetup& setup) {
    {
        std::unique_lock lock(mutex_);
        turnChanged_.wait(lock, [this] { return turn_ == Side::Game; });
    }
    started_ = consoleStartWindowless(setup);
    const auto endRun = [this](Shutdown how) {
        shutdown_ = how;
        for (;;) park();
    };
    consoleSetRetraceHook([this] { afterRetrace(); });
    consoleSetShutdownHook(endRun);
    park();
    runGame({});
    endRun(Shutdown::PowerOff);
}

void Lockstep::afterRetrace() {
    ++shownFrames_;
    if ((*stop_)()) park();
}

// Hands over to the caller, and serves its tasks until it asks for frames again.
void Lockstep::park() {
    for (;;) {
        handTo(Side::Caller);
        if (!task_) return;
        (*std::exchange(task_, nullptr))();
    }
}
