#include <cstdlib>

#include "drive/driver.h"
#include "frame/level_request.h"
#include "fuzz/targets.h"
#include "script/commands/dispatcher.h"
#include "script/instance.h"

namespace {

// Loading a level takes far longer than an input does, so several inputs share one.
constexpr int kInputsPerLevel = 40;
constexpr int kPlayFrames = 4;

Driver* driver = nullptr;

// A script may have replaced the catalogues.
void enterNextLevel() {
    static int visits = 0;
    CParsedScript_load_exe_release("scriptC/dorrel.gam");
    if (!driver->enterLevel(kFirstLevel + visits++ % kLastLevel)) std::abort();
}

}  // namespace

void startGame(const std::string& discFolder) {
    static Driver game({.discFolder = discFolder});
    driver = &game;
    if (!driver->title()) std::exit(EXIT_FAILURE);
}

void fuzzScript(ByteView input) {
    static int inputs = 0;
    if (inputs++ % kInputsPerLevel == 0 || numinst == kMaxInstances) enterNextLevel();

    CParsedScript script;
    CParsedScript_loadScriptFromBuffer(script, std::string(input.begin(), input.end()));
    CParsedScript_execute(script);
    driver->wait(kPlayFrames);
}
