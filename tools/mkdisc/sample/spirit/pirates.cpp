// The ghost ship's crew. Shots count near a pirate's origin, so that is at his waist.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Builds a crewman one unit tall, then shrinks him. Whatever his weapon, he gets both a muzzle and
// a blade joint, so swordsman and gunner share one skeleton and one set of clips.
Rig deckhand(const Paint& shirt, const Mesh& weapon) {
    Rig rig = biped({.height = 1,
                     .girth = 0.8,
                     .skin = kBone,
                     .shirt = shirt,
                     .trousers = 0x384858,
                     .head = Head::Skull,
                     .eyes = 0x80ffc0,
                     .hat = Hat::Bandana,
                     .hatPaint = cloth(0xd03848),
                     .rightHand = weapon,
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});  // two of the crew are often in sight together
    // The offset is in the units of the unscaled body, so 0.1 here ends as 0.03. The limb has to
    // exist before it can be pinned below.
    rig.limb("muzzle", "handR", rig.joint("handR") + Vec{0, -0.1, 0.1});
    rig.limb("blade", "handR", rig.joint("handR")).aim("blade", {130, 0, 0});  // it cuts along its -z
    // Scaling comes before the move, because the move is in final units: at 0.3 tall, lowering him
    // by 0.15 brings his waist to the origin. A new scale needs a new move of half its size.
    return rig.pin("hips", 1).pin("armR", 23).pin("blade", 26).pin("muzzle", 27).scale(0.3).move({0, -0.15, 0});
}

// He is built like the deckhands but has his own joint numbers, such as 17 for the muzzle where
// theirs is 27, so numbers can't be carried from one rig to the other.
Rig captain() {
    Rig rig = biped({.height = 1,
                     .girth = 1.7,
                     .skin = 0xa8d8c0,
                     .shirt = cloth(0x9c2840),
                     .trousers = stripes(0x303848, 0xe8e0d0),
                     .cape = cloth(0x581828),
                     .beard = 0x282030,
                     .hat = Hat::Tricorn,
                     .hatPaint = cloth(0x282030),
                     .rightHand = pistol(),
                     .leftHand = hook(),
                     .sides = 8,
                     .limbSides = 5});
    rig.limb("muzzle", "handR", rig.joint("handR") + Vec{0, -0.1, 0.1});
    rig.pin("hips", 1).pin("armR", 14).pin("muzzle", 17).pin("handL", 22).pin("head", 23);
    return rig.scale(0.46).move({0, -0.23, 0});
}

// The same walk serves for both directions; only the sign of the steady roll at the hips tells a
// step to one side from a step to the other.
Motion sideStep(float lean) { return walk() + hold("hips", {0, 0, lean}); }

}  // namespace

RECIPE(pirates) {
    const std::string folder = "models/spirit/baddies/gpirate/";
    const Rig swordsman = deckhand(stripes(0x40a088, 0xe8f0e0), sword());
    disc.model(folder + "gpirate.dff", swordsman);
    disc.model(folder + "gunner.dff", deckhand(stripes(0x4058a8, 0xe8f0e0), pistol()));
    // The clips are made once, from the swordsman's rig, and include the gunner's shot. A change
    // to the joints in deckhand reaches both models and these clips together.
    disc.clips(folder, swordsman,
               {{"gethit", hit(), 0.6},
                {"idle01", idle(), 2},
                {"idle02", dance(), 1.6},
                {"attack", attack(), 0.9},
                {"walk", walk(), 0.8},
                {"run", run(), 0.6},
                {"gun", shoot(), 1.4}});

    // The pair is at the top end of the rod; pitching a copy by 180 carries it from y = 0.03 to
    // -0.03 for the other end.
    const Mesh knuckles = sphere(0.008, kBone, 5).at(0.006, 0.03, 0).paired();
    disc.model(folder + "bone.dff", rod({0, -0.03, 0}, {0, 0.03, 0}, 0.005, kBone) + knuckles + knuckles.pitched(180));
    // The eyes are centred just inside the skull, about 0.026 from its middle, so their dark
    // fronts bulge slightly through the 0.03 sphere.
    disc.model(folder + "skull.dff", sphere(0.03, kBone, 8) + box(0.03, 0.02, 0.03, kBone).at(0, -0.036, 0.008) +
                                         sphere(0.008, kInk, 5).at(0.011, 0, 0.024).paired());
}

RECIPE(pirateCaptain) {
    const std::string folder = "models/spirit/baddies/captain/";
    const Rig rig = captain();
    // The left arm, which bears the hook, is drawn back and then flung forward between the two
    // keys. The chest twists from 20 to -20 at the same keys, so they must be changed together to
    // keep the body behind the throw.
    const Motion lob = turns("armL", {{0.35, {-170, 0, 10}}, {0.55, {-60, 0, 0}}}) +
                       turns("chest", {{0.35, {-12, 20, 0}}, {0.55, {15, -20, 0}}});
    disc.model(folder + "captain.dff", rig);
    disc.clips(folder, rig,
               {{"die", die(), 1.6},
                {"idle", idle(), 2},
                {"talk01", talk(), 2},
                {"talk02", laugh(), 2},
                {"shoot", shoot(), 1.4},
                {"stepl", sideStep(-6), 1.6},
                {"stepr", sideStep(6), 1.6},
                {"gethit", hit(), 0.8},
                {"hook", lob, 1.3}});
}
