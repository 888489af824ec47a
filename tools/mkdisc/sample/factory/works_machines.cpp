// The moving parts of the monster maker. Each turns about its origin.

#include "mkdisc/kit.h"
#include "mkdisc/sample/factory/works_style.h"

using namespace kit;
using namespace works;

namespace {

// Builds the machines' parts and writes them in two ways: through the scenery helper, which lights
// them with kBright, or as plain models. Meshes are placed so that the origin falls on the hinge
// or axle, and shifting one would shift what it turns about. Doors and tubes are made in one loop
// from one list of colours, so each door matches the tube of the same number.
const std::string kFolder = "models/factory/works/";
constexpr Lighting kBright{0xb8b8c0, 0x8c8480, 0x585040};

// Hinged at a top corner, so that a quarter turn lifts it clear of a doorway 0.8 square. A gear sits on each face.
Mesh shutter(const Paint& paint) {
    // The slab's face is at z 0.03 and the gear at 0.04, just in front of it; the copy turned by
    // 180 degrees does the same for the back.
    const Mesh gear = mountedGear(0.2, 8).at(0, 0, 0.04);
    // Moving the centred slab by half its size, 0.45 across and down, brings its top corner to the
    // origin, which is the hinge.
    return (box(0.9, 0.9, 0.06, paint).centred() + gear + gear.turned(180)).at(0.45, -0.45, 0);
}

Mesh targetSwitch() {
    // Smaller bosses are deeper, 0.04, 0.05 and 0.06, so each stands 0.01 proud of the one round
    // it and the target's rings all show.
    const auto boss = [](float radius, float depth, const Paint& paint) {
        return cylinder(radius, depth, paint, 12).pitched(90);
    };
    return mountedGear(0.22, 8) + boss(0.15, 0.04, glow(0xff4038)) + boss(0.1, 0.05, glow(kBone)) +
           boss(0.05, 0.06, glow(0xff4038));
}

Mesh rotor() {
    const Mesh coil =
        egg(0.14, 0.3, 0.14, stripes(kCopper, 0x804028).tiled(0.08), 8) + sphere(0.06, glow(0xa0e0ff), 6).up(0.32);
    // Each rod runs inwards from its coil, from 0.62 to 0.22 off the axis, and so ends inside the
    // hub, whose radius is 0.3.
    return sphere(0.3, metal(kSteel), 10) + hoop(0.62, 0.05, kBrass, 12) +
           (coil + rod({}, {0, 0, -0.4}, 0.04, kIron)).ring(6, 0.62);
}

// Its arrowheads point the way through.
Mesh boostRing() {
    return (hoop(0.15, 0.016, glow(0x90e8ff), 12) + cone(0.03, 0.1, glow(0xffe870), 4).ring(4, 0.17)).pitched(90);
}

Mesh colourTube(int colour) {
    // Hoops at z -0.4, 0 and 0.4: one at each end of the tube and one in the middle. The tube's
    // wall glows at about a third of their strength.
    const Mesh hoops = hoop(0.36, 0.025, glow(colour), 12).pitched(90).row(3, {0, 0, 0.4}).at(0, 0, -0.4);
    return hoops + tube({{0, 0, -0.4}, {0, 0, 0.4}}, 0.35, glow(Colour(colour).times(0.35)), 12);
}

// The left half; a slot for a key card shows on each.
Mesh exitDoor() {
    // The striped edge is centred at 0.215 and 0.07 wide, so it ends at 0.25, flush with the
    // slab's side. Mirrored for the right half, the two stripes meet in the middle.
    return box(0.5, 1.1, 0.08, metal(0x7888a8).tiled(0.5)).centred() +
           box(0.07, 1.1, 0.1, hazard().tiled(0.2)).centred().at(0.215, 0, 0) +
           box(0.14, 0.04, 0.1, glow(0x70ffd0)).at(-0.02, 0.05, 0);
}

}  // namespace

RECIPE(worksMachines) {
    const auto scenery = [&](const std::string& name, const Mesh& mesh) {
        disc.scenery(kFolder + name + ".dff", mesh, kBright);
    };
    scenery("shutter", shutter(hazard().tiled(0.45)));
    scenery("hatch", box(1.04, 1.04, 0.06, metal(kVerdigris).tiled(0.5)).centred() +
                         hoop(0.25, 0.03, kBrass, 10).pitched(90).at(0, 0, 0.05));
    scenery("switch", targetSwitch());
    scenery("rotor", rotor());
    scenery("gear", mountedGear(0.6, 12));  // on a wall
    // The head stands on the origin and the rod hangs 0.8 below it, so the rod still shows when
    // the head is raised.
    scenery("piston", cylinder(0.07, 0.8, kSteel, 6).up(-0.8) + cylinder(0.24, 0.18, hazard().tiled(0.25), 8));
    scenery("exitl", exitDoor());
    scenery("exitr", exitDoor().mirrored());
    // Files are numbered from 1 and colours from 0: door1 and tube1 take the first colour. The
    // list must hold at least three.
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        scenery("door" + number, shutter(metal(kTubeColours[i]).tiled(0.45)));
        disc.model(kFolder + "tube" + number + ".dff", colourTube(kTubeColours[i]));
    }
    disc.model(kFolder + "ring.dff", boostRing());
    disc.model(kFolder + "bulb.dff", sphere(0.06, glow(0xffe080), 6));
    disc.model(kFolder + "crate.dff", crate(0.26).centred());
    // A rod with a paddle at its foot, placed twice, on opposite sides and 0.8 from the axis.
    disc.model(kFolder + "stirrer.dff",
               (rod({}, {0, 0.5, 0}, 0.02, kSteel) + box(0.16, 0.14, 0.02, kBrass)).ring(2, 0.8));
}
