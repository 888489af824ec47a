// Every type keyword on every kind of object, whether it was meant for one or not.
#include <gtest/gtest.h>

#include <sstream>

#include "frame/level_request.h"
#include "frame/text.h"
#include "hero/hero.h"
#include "script/commands/dispatcher.h"
#include "script/types/registry.h"
#include "script/types/type_table.h"
#include "support/damaged_disc.h"
#include "support/road.h"

namespace {

// A level takes one batch of eight odd objects before the next is entered, so that they do not
// pile up.
constexpr int kKeywordsPerLevel = 8;

struct Body {
    std::string name;
    std::string definition;  // a kind and a model
};

const Body kBodies[] = {
    {"Particles", "sparts none"},
    {"Controller", "code none"},
    {"StaticModel", "basic models/nimsy/wand.dff"},
    {"AnimatedWithoutBones", "anim models/nimsy/wand.dff"},
    {"AnimatedWithoutClips", "anim models/nimsy/nimsy.dff"},
};

// Puts one object 0.2 along z from the hero by running a small script. The script's position goes
// in as x, -z, y: with the hero at (1, 2, 3) the object is meant for z 3.2, and the numbers
// written are 1, -3.2 and 2.
void placeBeforeHero(const std::string& type) {
    const RwV3d pos = dorrelInst->pos + RwV3d{0.0f, 0.0f, 0.2f};
    CParsedScript script;
    CParsedScript_loadScriptFromBuffer(
        script, formatText("begin_obj: %s\npos: %f %f %f\nrotate: 0 0 0\nscale: 1 1 1\nno_userprops:\nend_obj:\n",
                           type.c_str(), pos.x, -pos.z, pos.y));
    CParsedScript_execute(script);
}

class MismatchedTypes : public testing::TestWithParam<Body> {};

TEST_P(MismatchedTypes, EveryKeyword) {
    DamagedDisc disc;
    g_objCBArray_init();
    std::vector<std::string> keywords;
    std::string definitions = disc.read("scriptc/objects.obd");
    for (const objCBEntry& type : g_objCBArray) {
        const std::string& keyword = keywords.emplace_back(type.keyword);
        // For a keyword K and the Controller body this appends: define_obj: odd_K code none
        // "setupAs: K". The prefix keeps the new names apart from the plain keywords.
        definitions += "\ndefine_obj: odd_" + keyword + ' ' + GetParam().definition + " \"setupAs: " + keyword + '"';
    }
    disc.write("scriptc/objects.obd", definitions);

    Road road({.discFolder = disc.folder()});
    road.allowBadFiles();
    for (int i = 0; i < std::ssize(keywords); ++i) {
        // Play may have ended at the title screen, and then the rest of the batch needs its level
        // again: i from 16 to 23 gives the same one, kFirstLevel + 2, unless the count wraps.
        if (i % kKeywordsPerLevel == 0 || level == kTitleLevel) {
            ASSERT_TRUE(road.enterLevel(kFirstLevel + i / kKeywordsPerLevel % kLastLevel));
        }
        placeBeforeHero("odd_" + keywords[i]);
        road.monkey(i, 30);
    }
}

// The parts and shots that code makes by name are then of the wrong kind too.
TEST_P(MismatchedTypes, EveryTypeButTheHero) {
    DamagedDisc disc;
    std::istringstream sound(disc.read("scriptc/objects.obd"));
    std::string definitions;
    for (std::string line; std::getline(sound, line);) {
        std::istringstream words(line);
        std::string command, name, kind, model, properties;
        // After four words getline takes the rest of the line with its leading space, so the
        // properties can be joined on again without a separator.
        std::getline(words >> command >> name >> kind >> model, properties);
        // A blank line leaves the command empty, so it passes through whole, as other commands do.
        const bool kept = command != "define_obj:" || name == "dorrel" || kind == "alias";
        definitions += (kept ? line : command + ' ' + name + ' ' + GetParam().definition + properties) + '\n';
    }
    disc.write("scriptc/objects.obd", definitions);

    Road road({.discFolder = disc.folder()});
    road.allowBadFiles();
    for (int wanted = kFirstLevel; wanted <= kLastLevel; ++wanted) {
        ASSERT_TRUE(road.enterLevel(wanted));
        road.rummage(wanted, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, MismatchedTypes, testing::ValuesIn(kBodies),
                         [](const auto& info) { return info.param.name; });

}  // namespace
