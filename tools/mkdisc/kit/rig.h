// Animated models: named limbs, each a rigid mesh that turns about a joint.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace kit {

struct Limb {
    std::string name;
    int parent = -1;
    Vec joint;  // in the model's coordinates, like the mesh
    Mesh mesh;
    int node = -1;  // the bone number that the game expects, if it expects one
    Vec axes;       // the bone's angles at rest
};

// A new rig has one limb, "root": bone 0, at the origin. Methods change the rig and return it.
class Rig {
public:
    // Without a mesh a limb is a marker, such as a muzzle.
    Rig& limb(std::string_view name, std::string_view parent, const Vec& joint, const Mesh& mesh = {});

    // NAMEL as given, on the +x side, and its mirror image NAMER. They hang on PARENTL and PARENTR if those exist.
    Rig& pair(std::string_view name, std::string_view parent, const Vec& joint, const Mesh& mesh = {});

    Rig& add(std::string_view name, const Mesh& mesh);      // in the model's coordinates
    Rig& attach(std::string_view name, const Mesh& mesh);   // measured from the limb's joint
    Rig& replace(std::string_view name, const Mesh& mesh);  // likewise, instead of what the limb had

    // Any limb can have any number from 1 to 63; the gaps are filled with bones that follow the limb before them.
    Rig& pin(std::string_view name, int node);
    Rig& nodes(int atLeast);

    // Turns the bone's axes, not its mesh: for weapons that the game aims along them.
    Rig& aim(std::string_view name, const Vec& angles);

    Rig& scale(float factor);
    Rig& move(const Vec& by);

    const std::vector<Limb>& limbs() const { return limbs_; }
    int find(std::string_view name) const;  // -1 for none
    Vec joint(std::string_view name) const;
    int leastNodes() const { return leastNodes_; }
    Mesh mesh() const;  // at rest, as for a statue

private:
    int indexOf(std::string_view name) const;

    std::vector<Limb> limbs_{{.name = "root", .node = 0}};
    int leastNodes_ = 1;
};

}  // namespace kit
