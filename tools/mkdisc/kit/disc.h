// Where descriptions become files. Paths are the game's, in any case: "models/house/witch.dff".
#pragma once

#include "mkdisc/kit/lighting.h"
#include "mkdisc/kit/motion.h"
#include "platform/bytes.h"

namespace kit {

struct Clip {
    std::string name;
    Motion motion;
    float seconds = 1.0f;
};

class Disc {
public:
    virtual ~Disc() = default;

    // Lit by the game, which can also tint and fade it: creatures, pickups, whatever moves.
    virtual void model(const std::string& path, const Mesh& mesh) = 0;
    virtual void model(const std::string& path, const Rig& rig) = 0;

    // With its shading baked in, to match a world: doors, walls, water. The game cannot tint or fade it.
    virtual void scenery(const std::string& path, const Mesh& mesh, const Lighting& lighting = kDaylight) = 0;

    // Its bounding box is made symmetric, so the level's middle is the origin and your coordinates are the game's.
    virtual void world(const std::string& path, const Mesh& mesh, const Lighting& lighting) = 0;

    // FOLDER/NAME.anm for each.
    virtual void clips(const std::string& folder, const Rig& rig, const std::vector<Clip>& clips) = 0;

    virtual void sprite(const std::string& path, const Image& image) = 0;  // a palettised PNG
    virtual void file(const std::string& path, Bytes contents) = 0;

    // Adds a plain block for each place (in world coordinates) to the end of a placement script: gem trails.
    virtual void scatter(const std::string& script, const std::string& type, const Path& places) = 0;

    // The text of every hand-written script whose name ends so.
    virtual std::vector<std::string> scripts(std::string_view ending) const = 0;
};

struct Recipe {
    Recipe(const char* name, void (*make)(Disc&));
    static const std::vector<Recipe>& all();

    const char* name;
    void (*make)(Disc&);
};

}  // namespace kit

// Declares a function that puts things on `disc`. Recipes find their own way into the build, and run side by side.
#define RECIPE(name)                                           \
    static void name##Recipe(kit::Disc& disc);                 \
    static const kit::Recipe name##Entry(#name, name##Recipe); \
    static void name##Recipe(kit::Disc& disc)
