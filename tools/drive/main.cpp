// dorrel-drive: runs the game without a window from a list of commands.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/commands.h"
#include "drive/driver.h"

// Returns success only if the game started and runCommands() reported success. The command file is
// opened before the driver is made, so a wrong path fails without starting the game.
int main(int argc, char** argv) {
    DriverOptions options;
    bool noDraw = false;
    std::string path;

    CLI::App app("Runs Dorrel: Lantern Crossings without a window, from a list of commands (see docs/driving.md).");
    app.add_option("--disc", options.discFolder, "The disc folder (default: the sample disc)")->type_name("DIR");
    app.add_option("--cards", options.cardFolder, "The cards' folder (default: a fresh card A)")->type_name("DIR");
    app.add_flag("--no-draw", noDraw, "Submit nothing to OpenGL");
    app.add_option("FILE", path, "The commands; - for standard input")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help. Its exit() prints the fitting text and returns 0 for help;
        // its other codes are all folded into EXIT_FAILURE.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;  // a usage error ends as the game's does
    }

    std::ifstream file;
    if (path != "-") file.open(path);
    if (path != "-" && !file) {
        std::cerr << "dorrel-drive: cannot read " << path << '\n';
        return EXIT_FAILURE;
    }

    options.draw = !noDraw;
    Driver driver(options);
    // running() is asked first, so no command reaches a console that could not start.
    const bool done = driver.running() && runCommands(driver, path == "-" ? std::cin : file, std::cout, std::cerr);
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
