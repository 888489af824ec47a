/*
 * Turns the command line into options, then brings the host up in a fixed order: disc, window,
 * shared `machine` record, first card, input, speaker. Failure to insert the disc or open the
 * window ends the process, so what follows can count on both.
 */
#include "platform/console/program.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "platform/console/host/input.h"
#include "platform/console/host/machine.h"
#include "platform/console/host/speaker.h"
#include "platform/console/host/window.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string disc;
    std::string cards;
    bool fullScreen = false;
};

// The sample disc is built next to the program.
fs::path sampleDiscFolder() {
    // With an error code, a failed lookup gives an empty path instead of throwing, and the default
    // becomes the relative "disc".
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "disc";
}

fs::path dataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "dorrel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".local/share/dorrel";
}

Options parseOptions(int argc, char** argv) {
    Options options{sampleDiscFolder(), dataFolder() / "cards"};
    CLI::App app("Dorrel: Lantern Crossings", "dorrel");
    app.add_option("--disc", options.disc, "The game disc's folder (default: the sample disc)")->type_name("DIR");
    app.add_option("--cards", options.cards, "Where saves are kept (default: " + options.cards + ")")->type_name("DIR");
    app.add_flag("--fullscreen", options.fullScreen, "Start in full screen");
    app.footer(std::string(controlsHelp()));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help counts as success; every other parse error becomes EXIT_FAILURE, whatever code
        // CLI11 gives it.
        std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return options;
}

}  // namespace

void consolePowerOn(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (!insertDisc(options.disc)) std::exit(EXIT_FAILURE);
    setDrawing(true);
    if (!openWindow(options.fullScreen ? WindowKind::FullScreen : WindowKind::Resizable)) std::exit(EXIT_FAILURE);

    // From here on VIWaitForRetrace() keeps pace with the clock and pumps the window.
    machine.windowed = true;
    machine.arguments = argv;
    machine.cardFolder = options.cards;
    machine.hostFolder = dataFolder() / "host";
    makeFirstCard();
    openHostInput();
    openSpeaker();
}
