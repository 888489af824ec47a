// The things in the garden that are objects, and not part of the world.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// One paint for the hedges and the clipping, so that what is cut off matches what it came from.
Paint clipped() { return leaves(0x306c40, 0x68a860); }

// Its one room is open towards +z, between the heights 0.6 and 0.86.
Mesh dovecote() {
    const Paint boards = planks(0xe8e0d0);
    // The hollow runs to a z of 1, far past the front at 0.2, and so cuts that wall away, while
    // the back and the sides keep 0.05. Pole, box and roof meet at 0.56 and 0.92: move one height
    // and its neighbour must follow.
    return cylinder(0.05, 0.56, wood(), 6) +
           carved({-0.2, 0.56, -0.2}, {0.2, 0.92, 0.2}, boards, {{{-0.15, 0.6, -0.15}, {0.15, 0.86, 1}}}) +
           pyramid(0.48, 0.22, shingles(0xa85848)).up(0.92) + rod({0, 1.1, 0}, {0, 1.4, 0}, 0.006, kIron, 4);
}

}  // namespace

RECIPE(gardenThings) {
    const auto path = [](const std::string& name) { return "models/house/" + name + ".dff"; };

    disc.model(path("toyball"), sphere(0.03, stripes(), 8));
    disc.scenery(path("appletree"), tree(1.1) + sphere(0.03, 0xe04030, 5).ring(7, 0.33).up(0.68), kMoonlight);
    disc.model(path("trunk"), cylinder(0.07, 0.7, wood(), 5));
    disc.model(path("fireguard"), box(0.04, 0.55, 0.7, kIron));

    disc.scenery(path("dovecote"), dovecote(), kMoonlight);
    disc.model(path("bell"), lathe({{0.07, -0.06}, {0.045, -0.02}, {0.035, 0.04}, {0, 0.06}}, kBrass, 8));
    disc.scenery(path("hatch"), box(0.32, 0.27, 0.015, planks(0x5878a8)), kMoonlight);

    disc.scenery(path("boxhedge"), box(0.4, 0.4, 0.3, clipped()).centred(), kMoonlight);
    // The stem reaches from -0.25 to -0.15 and so ends inside the ball, whose lowest point is at
    // -0.2.
    disc.scenery(path("ballhedge"), sphere(0.2, clipped(), 8) + cylinder(0.03, 0.1, wood(), 5).up(-0.25), kMoonlight);
    disc.model(path("clipping"), boulder(0.07, clipped()).centred());
    disc.model(path("twig"), rod({0, -0.08, 0}, {0.02, 0.08, 0}, 0.008, wood(), 4));
}
