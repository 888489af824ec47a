// dorrel-mkdisc: makes the sample game's files, and packs any folder of such files into a disc.

#include <cstdio>
#include <stdexcept>

#include "frame/text.h"
#include "mkdisc/contact_sheet.h"
#include "mkdisc/pack.h"
#include "mkdisc/sample_disc.h"
#include "mkdisc/scripts.h"
#include "mkdisc/write/png.h"

namespace {

using namespace mkdisc;

constexpr char kUsage[] =
    "usage: dorrel-mkdisc sample DIR            write the sample game as loose files\n"
    "       dorrel-mkdisc pack DIR DISC         pack a folder of loose files into a disc folder\n"
    "       dorrel-mkdisc show RECIPE FILE.png  picture what the sample's recipes with that in their names make\n";

// Loose ends are only warnings: the folder is written all the same, and the exit status stays 0.
void sample(const std::string& folder) {
    const Files files = makeDisc(readFolder(DORREL_SCRIPT_DIR), kit::Recipe::all());
    for (const std::string& line : findLooseEnds(files))
        std::fprintf(stderr, "dorrel-mkdisc: warning: %s\n", line.c_str());
    writeFolder(folder, files);
}

void show(const std::string& name, const std::string& path) {
    std::vector<kit::Recipe> chosen = kit::Recipe::all();
    // Both names are lowered first, so the case of the typed word makes no difference.
    std::erase_if(chosen,
                  [&](const kit::Recipe& recipe) { return !contains(lowerCase(recipe.name), lowerCase(name)); });
    // Stopping here keeps a sheet with no pictures from being written; main turns the throw into
    // exit status 1.
    if (chosen.empty()) throw std::runtime_error("no recipe has \"" + name + "\" in its name");
    writeFile(path, encodePng(contactSheet(chosen)));
}

int run(const std::vector<std::string>& words) {
    // The count has to match exactly, so "pack DIR" without DISC matches nothing and ends in the
    // usage text. It is tested before words[0] is read, which an empty command line does not have.
    const auto is = [&](std::string_view command, size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("sample", 1)) {
        sample(words[1]);
    } else if (is("pack", 2)) {
        writeFolder(words[2], pack(readFolder(words[1])));
    } else if (is("show", 2)) {
        show(words[1], words[2]);
    } else {
        // Help that was asked for is a success and goes to stdout. Any other unmatched line sends
        // the same text to stderr and returns 2, which keeps it apart from main's 1 for a command
        // that failed.
        const bool asked = is("--help", 0) || is("-h", 0);
        std::fputs(kUsage, asked ? stdout : stderr);
        return asked ? 0 : 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorrel-mkdisc: error: %s\n", error.what());
        return 1;
    }
}
