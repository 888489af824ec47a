// A bare stage for objects and scripts: the script engine on a scratch disc, a floor, a camera and nothing else.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "script/instance.h"
#include "support/scratch_disc.h"

inline void PrintTo(const RwV3d& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

testing::AssertionResult isNear(const RwV3d& actual, const RwV3d& expected, float tolerance = 1e-4f);

// Runs a script that is not on the disc.
void runScript(std::string_view text);
// Places an object at a point of the world, as a level's script does: `shape` comes before its setup, `after` after it.
void placeObject(std::string_view type, const RwV3d& pos, std::string_view shape = "rotate: 0 0 0\nscale: 1 1 1",
                 std::string_view after = "");

class ObjectStage : public testing::Test {
protected:
    // Mounts `disc` and runs a master script that lists "level.lvl" as level 1, with the given object definitions.
    // The disc also gets "panel.dff", an upright square from (-1, 0, 0) to (1, 2, 0) that faces +z, and "floor.bsp",
    // 40 wide round the origin, which is loaded as the world (with the copies "floor0.bsp" and "floor2.bsp"). The
    // camera is at the origin and looks along +z.
    void open(std::string_view definitions = "define_obj: panel basic panel.dff");

    // One line with the given context word. True when it was accepted.
    static bool runLine(std::string_view text, int& ctx);
    static bool runLine(std::string_view text, const Instance* current);

    // A "panel" of scale 1, and a hero who is one too and has no code.
    static Instance* place(const RwV3d& pos = {}, InstanceCode code = nullptr);
    static Instance* placeHero(const RwV3d& pos);

    static void runFrames(int count = 1);

    ScratchDisc disc;
};
