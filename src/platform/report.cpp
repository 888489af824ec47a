#include "platform/report.h"

#include <cstdio>
#include <string>

namespace {

int reports = 0;

}  // namespace

int badFileReports() { return reports; }

void reportBadFile(std::string_view name, std::string_view why) {
    ++reports;
    std::string line = "dorrel: ";
    line.append(name).append(": ").append(why);
    // Names come from the disc, and must not steer the terminal or start a second line.
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < ' ') c = '?';
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}
