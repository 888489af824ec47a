/*
 * Sets up a run without a window, and ends or restarts the process. consoleStartWindowless fills
 * the shared machine record and opens an offscreen context if drawing is wanted and none is there.
 * shutDown calls the hook first, while sound and window are still open, then closes them and
 * leaves.
 */
#include "platform/console/host/machine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console/host/input.h"
#include "platform/console/host/speaker.h"
#include "platform/console/host/window.h"

namespace {

// Returns only if both attempts fail, as a successful execv replaces the process; shutDown then
// exits with a failure status.
void startAgain() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    execv(program.c_str(), machine.arguments);
    execv("/proc/self/exe", machine.arguments);  // the program's file has been replaced since it started
    std::perror("dorrel: cannot restart");
}

}  // namespace

void shutDown(Shutdown how) {
    if (machine.shutdownHook) machine.shutdownHook(how);
    closeHostInput();
    closeSpeaker();
    closeWindow();
    // Neither execv nor _Exit writes out buffered streams.
    std::fflush(nullptr);

    const bool restart = how == Shutdown::HotReset && machine.arguments;
    if (restart) startAgain();
    // The game is in the middle of a frame, so its destructors had better not run.
    std::_Exit(restart || how == Shutdown::Panic ? EXIT_FAILURE : EXIT_SUCCESS);
}

bool consoleStartWindowless(const WindowlessSetup& setup) {
    machine.windowed = false;
    machine.discFolder.clear();
    machine.cardFolder = setup.cardFolder;
    machine.hostFolder = setup.hostFolder;
    if (!setup.discFolder.empty() && !insertDisc(setup.discFolder)) return false;
    if (setup.makeCard) makeFirstCard();
    // Has to come before videoHasOpenGl, which also asks whether drawing is on. A context kept
    // from an earlier start is then used again.
    setDrawing(setup.draw);
    return !setup.draw || videoHasOpenGl() || openWindow(WindowKind::Offscreen);
}

void consoleSetRetraceHook(std::function<void()> hook) { machine.retraceHook = std::move(hook); }
void consoleSetShutdownHook(std::function<void(Shutdown)> hook) { machine.shutdownHook = std::move(hook); }
