/*
 * Builds a jointed figure from its description, along with hats and things to hold. The trunk,
 * head, arms, back and legs are added to one rig at a height of 1, each limb after its parent, and
 * the whole is scaled at the end. Heads, jaws and hats share a space of radius 1 around the
 * origin, with y up and z to the front. Parts that a figure lacks become empty meshes, so every
 * figure has the same limbs.
 */
#include "mkdisc/kit/biped.h"

#include <algorithm>

#include "mkdisc/kit/shapes.h"

namespace kit {
namespace {

// Heights on a figure of height 1.
constexpr float kKnee = 0.18f, kHip = 0.36f, kWaist = 0.43f, kShoulder = 0.65f, kNeck = 0.7f;
constexpr float kHeadRadius = 0.15f;

// The sides of a round part: as usual, or fewer on a coarse figure.
int coarser(bool coarse, int usual, int fewer) { return coarse ? fewer : usual; }
int coarser(const Figure& f, int usual, int fewer) { return coarser(f.coarse, usual, fewer); }

// Heads are built with a radius of 1 around the origin.

Mesh friendlyEyes(Colour iris, bool coarse) {
    // The iris is shifted 0.08 forward, so its front, at 0.16, stands out from the white's, at
    // 0.12.
    return (egg(0.21, 0.26, 0.12, 0xffffff, coarser(coarse, 6, 5)) +
            egg(0.12, 0.16, 0.08, iris, coarser(coarse, 6, 4)).at(-0.02, -0.01, 0.08))
        .turned(20)
        .at(0.35, 0.1, 0.84)
        .paired();
}

// `depth` is how far forward the eyes sit, as each kind of head has its face at another depth.
// kInk as the colour gives a warm yellow instead.
Mesh burningEyes(Colour light, float depth, bool coarse) {
    return egg(0.19, 0.12, 0.1, glow(light == kInk ? Colour(0xffd860) : light), coarser(coarse, 6, 4))
        .rolled(16)
        .at(0.33, 0.08, depth)
        .paired();
}

Mesh humanHead(const Figure& f) {
    const Mesh nose = f.head == Head::Hag ? horn({{0, 0, 0.85}, {0, -0.1, 1.35}, {0, -0.35, 1.6}}, 0.2, 0.02, f.skin)
                      : f.head == Head::Clown ? sphere(0.26, 0xe83030, coarser(f, 6, 5)).at(0, -0.16, 1.02)
                                              : sphere(0.16, f.skin, coarser(f, 6, 4)).at(0, -0.16, 0.98);
    return sphere(1, f.skin, coarser(f, 10, 8)) + nose + friendlyEyes(f.eyes, f.coarse) +
           egg(0.12, 0.22, 0.14, f.skin, coarser(f, 5, 4)).at(0.96, -0.05, 0).paired();
}

Mesh bareHead(const Figure& f) {
    switch (f.head) {
    case Head::Human:
    case Head::Hag:
    case Head::Clown: return humanHead(f);
    case Head::Skull:
        // The glow must reach beyond the dark socket to be seen: the socket ends at 0.78 + 0.16 =
        // 0.94, the eye at 0.88 + 0.1 = 0.98.
        return egg(0.95, 0.85, 0.95, kBone, coarser(f, 10, 8)).up(0.15) + box(0.9, 0.4, 0.7, kBone).at(0, -0.65, 0.4) +
               egg(0.29, 0.3, 0.16, kInk, coarser(f, 6, 5)).at(0.35, 0.08, 0.78).paired() +
               burningEyes(f.eyes, 0.88, f.coarse) + cone(0.12, 0.2, kInk, 3).at(0, -0.35, 0.8);
    case Head::Hooded:
        // The hood is a ball in the shirt's paint. Its dark opening comes through the front, 0.72
        // + 0.4 = 1.12 against 1.08.
        return sphere(1.08, f.shirt, coarser(f, 10, 8)) + spike({0, 0.6, -0.4}, {0, 1.1, -1.5}, 0.6, f.shirt) +
               egg(0.76, 0.76, 0.4, kInk, coarser(f, 10, 6)).at(0, -0.05, 0.72) + burningEyes(f.eyes, 1.04, f.coarse);
    case Head::Helmet: {
        // The hat's paint colours the helmet only if there is no hat to take it. A red plume sits
        // on a steel helmet, while red paint without a hat makes the helmet red.
        const Paint steel = f.hatPaint.isNone() || f.hat != Hat::None ? Paint(kSteel) : f.hatPaint;
        return lathe({{0, -0.9}, {1, -0.9}, {1.02, 0.4}, {0.7, 0.9}, {0, 1.1}}, steel, coarser(f, 10, 8)) +
               box(1.2, 0.34, 0.4, kInk).at(0, -0.09, 0.82) + box(0.16, 1.3, 0.2, f.trim).at(0, -0.85, 0.98) +
               burningEyes(f.eyes, 0.98, f.coarse);
    }
    case Head::Robot:
        return box(1.8, 1.6, 1.6, f.skin).up(-0.8) + box(1.4, 0.55, 0.1, kInk).at(0, -0.18, 0.8) +
               burningEyes(f.eyes, 0.85, f.coarse) + rod({-1.1, 0, 0}, {1.1, 0, 0}, 0.3, f.trim) +
               cylinder(0.05, 1.4, kIron, 4) + sphere(0.16, glow(0xff6048), 5).up(1.45);
    case Head::Beast:
        // The eyes are raised to 0.3 to clear the muzzle, whose top is at -0.25 + 0.36 = 0.11.
        return sphere(0.95, f.skin, coarser(f, 10, 8)) +
               egg(0.55, 0.36, 0.7, f.skin, coarser(f, 8, 6)).at(0, -0.25, 0.75) +
               burningEyes(f.eyes, 0.82, f.coarse).up(0.22) +
               spike({0.7, 0.3, 0}, {1.5, 0.9, -0.3}, 0.3, f.skin, 4).paired() +
               spike({0.28, -0.45, 1.15}, {0.28, -0.85, 1.2}, 0.09, kBone, 4).paired();
    case Head::None: break;
    }
    return {};
}

// A beard comes before the kind of head is looked at, so it takes the place of any mouth. Hooded
// heads, helmets and Head::None have no jaw without one.
Mesh jawOf(const Figure& f) {
    if (!f.beard.isNone()) return egg(0.72, 0.72, 0.5, f.beard, coarser(f, 8, 6)).at(0, -0.95, 0.55);
    switch (f.head) {
    case Head::Human:
    case Head::Hag: return egg(0.24, 0.07, 0.1, 0x903838, coarser(f, 6, 4)).at(0, -0.48, 0.8);
    case Head::Clown: return egg(0.45, 0.16, 0.16, 0xe83030, coarser(f, 6, 5)).at(0, -0.52, 0.74);
    case Head::Skull: return box(0.8, 0.2, 0.7, kBone).at(0, -0.92, 0.38);
    case Head::Robot: return box(1.1, 0.22, 0.2, kIron).at(0, -0.65, 0.78);
    case Head::Beast: return egg(0.45, 0.2, 0.65, f.skin, coarser(f, 6, 5)).at(0, -0.62, 0.62);
    default: return {};
    }
}

void addHead(Rig& rig, const Figure& f) {
    // The hat and hair are added for every kind of head, even Head::None.
    Mesh head = bareHead(f) + hat(f.hat, f.hatPaint.isNone() ? f.shirt : f.hatPaint, f.trim, f.coarse);
    if (!f.hair.isNone()) {
        // Wider than the head and tilted back, the dome leaves the face open; the egg covers the
        // nape.
        head += dome(1.1, f.hair, coarser(f, 10, 8)).pitched(-52) +
                egg(0.9, 0.7, 0.6, f.hair, coarser(f, 6, 5)).at(0, -0.4, -0.5);
    }
    const float radius = kHeadRadius * f.headSize;
    // At the usual size the centre is at 0.7 + 0.1425 = 0.8425. The head then sinks a little into
    // the neck and its top comes to 0.9925, about the figure's full height.
    const Vec centre{0, kNeck + radius * 0.95f, 0.01};
    rig.limb("head", "chest", {0, kNeck, 0}, head.scaled(radius).at(centre));
    // Scaled and moved just as the head is, so that the two fit, but hinged at the head's centre
    // instead of the neck.
    rig.limb("jaw", "head", centre, jawOf(f).scaled(radius).at(centre));
}

void addArms(Rig& rig, const Figure& f) {
    // Limbs thicken with the root of the girth, while the shoulders move out in proportion. A
    // girth of 1.44 makes arms 1.2 times as thick and puts the shoulders at 0.125 * 1.44 + 0.02 =
    // 0.2.
    const float radius = 0.038f * std::sqrt(f.girth);
    const Vec shoulder{0.125f * f.girth + 0.02f, kShoulder, 0};
    const Vec elbow = shoulder + Vec{0.04, -0.14, 0}, hand = elbow + Vec{0.015, -0.15, 0.02};
    // The sleeve stops a quarter of the way from hand to elbow, about 0.038. The hand's ball has a
    // radius of 0.0456 at girth 1, so no gap shows.
    const Vec cuff = hand + (elbow - hand) * 0.25f;
    const int sides = f.limbSides, joint = coarser(f, std::min(5, sides), 4), palm = std::min(6, sides);
    rig.pair("arm", "chest", shoulder,
             sphere(radius * 1.4f, f.shirt, palm).at(shoulder) + tube({shoulder, elbow}, radius, f.shirt, sides));
    rig.pair("fore", "arm", elbow,
             sphere(radius * 1.05f, f.shirt, joint).at(elbow) + tube({elbow, cuff}, radius, f.shirt, sides) +
                 rod(cuff, cuff + (elbow - hand) * 0.14f, radius * 1.25f, f.trim, sides));
    rig.pair("hand", "fore", hand, sphere(radius * 1.2f, f.skin, palm).at(hand));
    // Things to hold are modelled upright with the grip at the origin. These tilts are added to
    // their own, which is why the pistol and the staff lean back.
    rig.attach("handR", f.rightHand.pitched(40)).attach("handL", f.leftHand.pitched(20));
}

void addLegs(Rig& rig, const Figure& f) {
    const float x = 0.062f * f.girth, radius = 0.048f * std::sqrt(f.girth);
    const Vec hip{x, kHip, 0}, knee{x, kKnee, 0};
    const int sides = f.limbSides;
    const Mesh thigh = horn({hip + Vec{0, 0.03, 0}, knee}, radius * 1.15f, radius * 0.9f, f.trousers, sides);
    const Mesh foot = dome(radius * 1.15f, f.boots, coarser(f, 8, 6)).scaled(1, 1.2, 1.7).at(x, 0, 0.035);
    // The ball at the knee belongs to the shin and fills the joint when the leg bends.
    const Mesh shin = sphere(radius, f.trousers, coarser(f, std::min(5, sides), 4)).at(knee) +
                      taper(radius * 0.8f, radius * 1.08f, kKnee - 0.02f, f.boots, sides).at(x, 0, 0);
    // A robe hides the thighs and shins, so only the feet are built under it. A legless figure has
    // neither, and gets the wisp below as its tail.
    rig.pair("leg", "hips", hip, f.legless || !f.robe.isNone() ? Mesh{} : thigh);
    rig.pair("shin", "leg", knee, f.legless ? Mesh{} : f.robe.isNone() ? shin + foot : foot);
    const Mesh wisp = horn(curve({{0, kWaist, 0}, {0, 0.25, -0.02}, {0, 0.1, -0.1}, {0, 0.04, -0.25}}, 5),
                           0.11f * f.girth, 0, f.robe.isNone() ? f.shirt : f.robe, coarser(f, 8, 6));
    rig.limb("tail", "hips", {0, kHip, 0}, f.legless ? wisp : Mesh{});
}

void addBack(Rig& rig, const Figure& f) {
    const float back = -0.095f * f.girth, half = 0.13f * f.girth;
    // Hangs from the neck and gets 1.6 times as wide towards the hem, which stands 0.12 further
    // back to clear the legs.
    const Mesh cape = face({{-half * 1.6f, 0.12, back - 0.12f},
                            {half * 1.6f, 0.12, back - 0.12f},
                            {half, kNeck - 0.02f, back},
                            {-half, kNeck - 0.02f, back}},
                           f.cape);
    // A single flat face, so it needs both sides to be seen from the front as well.
    rig.limb("cape", "chest", {0, kNeck, back}, f.cape.isNone() ? Mesh{} : cape.twoSided());
    const Vec root{0.04, 0.6, back};
    // Outlined from its root at the origin, then swept back and moved to the joint it turns on.
    const Mesh wing = cutout(
        {{0, 0.03}, {0.2, 0.3}, {0.52, 0.26}, {0.42, 0.1}, {0.44, -0.06}, {0.28, -0.04}, {0.22, -0.18}, {0, -0.07}},
        0.012, f.wings);
    rig.pair("wing", "chest", root, f.wings.isNone() ? Mesh{} : wing.turned(22).at(root));
}

}  // namespace

Rig biped(const Figure& f) {
    // Profiles are pairs of radius and height. The girth widens the trunk without making it
    // taller, and 0.82 makes it flatter from front to back.
    const auto trunk = [&](const Outline& profile, const Paint& paint) {
        return lathe(profile, paint, f.sides).scaled(f.girth, 1, f.girth * 0.82f);
    };
    const bool skirted = !f.robe.isNone() && !f.legless;
    // With a robe the seat is a skirt that reaches down to 0.04. A legless figure gets the short
    // seat even with a robe, in the shirt's paint, and the robe colours its tail.
    const Mesh seat = skirted ? trunk({{0, 0.04}, {0.22, 0.04}, {0.17, 0.22}, {0.115, kWaist}}, f.robe)
                              : trunk({{0, 0.31}, {0.115, 0.33}, {0.12, kWaist}}, f.legless ? f.shirt : f.trousers);
    Rig rig;
    rig.limb("hips", "root", {0, kHip, 0},
             seat + trunk({{0, 0.405}, {0.128, 0.405}, {0.128, 0.445}, {0, 0.445}}, f.trim));
    rig.limb("chest", "hips", {0, kWaist, 0},
             trunk({{0.105, 0.41}, {0.135, 0.52}, {0.135, 0.62}, {0.09, 0.69}, {0, 0.72}}, f.shirt));
    addHead(rig, f);
    addArms(rig, f);
    addBack(rig, f);
    addLegs(rig, f);
    // Must come last, as all the measures above are for a height of 1.
    return rig.scale(f.height);
}

// Sized for a head of radius 1 around the origin; addHead scales both together. Hat::None gives an
// empty mesh.
Mesh hat(Hat kind, const Paint& paint, const Paint& trim, bool coarse) {
    const int round = coarser(coarse, 10, 8);
    const auto brim = [&](float radius) {
        return lathe({{0, 0.5}, {radius, 0.5}, {0.9, 0.68}}, paint, coarser(coarse, 12, 8));
    };
    // From 0.62 to 0.86, it covers the brim's inner edge, which ends at a radius of 0.9 and a
    // height of 0.68.
    const Mesh band = cylinder(0.98, 0.24, trim, round).up(0.62);
    switch (kind) {
    case Hat::None: break;
    case Hat::Pointed:
        return brim(1.8) + band +
               horn({{0, 0.6, 0}, {0, 1.5, 0}, {0, 2.3, -0.2}, {0, 2.8, -0.8}}, 0.98, 0, paint, coarser(coarse, 8, 6));
    case Hat::Crown:
        return taper(0.8, 0.9, 0.4, trim, round).up(0.62) +
               cone(0.24, 0.55, trim, coarser(coarse, 4, 3)).ring(6, 0.72).up(1) +
               dome(0.7, paint, coarser(coarse, 8, 6)).up(0.9) +
               crystal(0.14, 0.34, glow(0xff4060), 4).at(0, 0.84, 0.88);
    case Hat::Tricorn:
        // A taper of three sides makes the three-cornered brim. The trim at its upper edge is 0.02
        // wider, so that it is not buried in the brim.
        return dome(0.98, paint, coarser(coarse, 8, 6)).up(0.5) + taper(1.5, 2, 0.5, paint, 3).up(0.5) +
               taper(2.02, 2.06, 0.09, trim, 3).inward().up(0.98) +
               sphere(0.2, kBone, coarser(coarse, 5, 4)).at(0, 0.78, 1.72);
    case Hat::Top: return brim(1.45) + band + taper(0.9, 1.02, 1.5, paint, round).up(0.6);
    case Hat::Jester: {
        const Path droop = curve({{0, 0.6, 0.2}, {0, 1.4, 0.7}, {0, 1.5, 1.4}, {0, 1, 1.8}}, 5);
        // One drooping point with its ball is built to the front and repeated three times around.
        // The turn by 60 degrees then leaves the gap between two points over the face.
        return band + (horn(droop, 0.55, 0.06, paint, coarser(coarse, 6, 5)) +
                       sphere(0.22, trim, coarser(coarse, 5, 4)).at(droop.back()))
                          .ring(3)
                          .turned(60);
    }
    case Hat::Cap:
        return cone(1.08, 1, paint, coarser(coarse, 8, 6)).scaled(1, 1, 1.3).up(0.5) +
               egg(0.06, 0.75, 0.2, trim, coarser(coarse, 5, 4)).pitched(-40).at(0.7, 1.25, -0.4);
    case Hat::Bandana:
        return dome(1.02, paint, round).pitched(-18).up(0.25) +
               spike({0, 0.1, -0.95}, {0.4, -0.6, -1.35}, 0.22, paint, 4).paired();
    case Hat::Plume:
        return horn(curve({{0, 0.9, 0}, {0, 1.6, -0.2}, {0, 1.6, -0.9}, {0, 0.7, -1.5}}, 6), 0.34, 0.08, paint,
                    coarser(coarse, 6, 5));
    case Hat::Horns:
        // The root, about 0.71 from the centre, is inside the head, so the horn's open end does
        // not show.
        return horn(curve({{0.5, 0.5, 0.1}, {1.2, 1, 0.1}, {1.1, 1.9, 0.2}}, 4), 0.3, 0, paint, coarser(coarse, 6, 5))
            .paired();
    }
    return {};
}

Mesh sword(const Paint& blade) {
    // The grip runs through the origin, where the hand is. The four-sided blade is squeezed to 0.3
    // across x, which leaves it broad along z like the guard.
    return rod({0, -0.07, 0}, {0, 0.05, 0}, 0.015, kLeather) + box(0.03, 0.025, 0.15, kGold).up(0.05) +
           lathe({{0.04, 0.07}, {0.04, 0.42}, {0, 0.52}}, blade, 4).turned(45).scaled(0.3, 1, 1).faceted();
}

Mesh axe() {
    // The blade is outlined towards x, and the turn brings its edge to the front.
    return rod({0, -0.1, 0}, {0, 0.46, 0}, 0.016, kLeather) +
           cutout({{0, 0.33}, {0.15, 0.25}, {0.19, 0.37}, {0.15, 0.5}, {0, 0.42}}, 0.02, kSteel).turned(-90);
}

Mesh shield(const Paint& paint) {
    const Outline outline{{0, -0.19}, {0.11, -0.07}, {0.13, 0.13}, {-0.13, 0.13}, {-0.11, -0.07}};
    // Three plates share one centre, each thicker than the one before (0.02, 0.03, 0.04), so the
    // later ones show on top. The painted one is smaller, which leaves a golden rim.
    return (cutout(outline, 0.02, kGold) + cutout(outline, 0.03, paint).scaled(0.84, 0.84, 1) +
            cutout(star(4, 0.07, 0.025), 0.04, kGold))
        .at(0, 0.02, 0.055)
        .turned(35);
}

Mesh staff(Colour light) {
    // The upright ring's lower edge, 0.62 - 0.065 = 0.555, meets the pole's end at 0.56. Leaning
    // back 24 degrees, the staff tilts 40 - 24 = 16 degrees forward in the right hand.
    return (rod({0, -0.33, 0}, {0, 0.56, 0}, 0.016, wood()) + torus(0.065, 0.013, kGold, 8).pitched(90).up(0.62) +
            crystal(0.04, 0.11, glow(light)).up(0.62))
        .pitched(-24);
}

Mesh wand(Colour light) {
    return rod({0, -0.04, 0}, {0, 0.25, 0}, 0.01, kBone, 4) + cutout(star(5, 0.06, 0.027), 0.018, glow(light)).up(0.28);
}

Mesh longbow() {
    // The stave passes through the origin, where it is held, and the string joins its two ends 0.1
    // behind.
    return tube(curve({{0, -0.3, -0.1}, {0, -0.15, -0.02}, {0, 0, 0}, {0, 0.15, -0.02}, {0, 0.3, -0.1}}, 7), 0.014,
                wood(), 4) +
           tube({{0, -0.3, -0.1}, {0, 0.3, -0.1}}, 0.004, kBone, 3);
}

Mesh pistol() {
    // The barrel is turned on an upright axis and laid forward by 90 degrees. The last tilt of -40
    // cancels the right hand's 40, so the barrel is level there.
    return (beam({0, -0.05, -0.02}, {0, 0.05, 0.01}, 0.035, kLeather) +
            lathe({{0, -0.03}, {0.022, -0.03}, {0.018, 0.16}, {0.036, 0.21}, {0, 0.19}}, kBrass, 6)
                .pitched(90)
                .up(0.055))
        .pitched(-40);
}

Mesh hook() {
    // Starts at the origin, in the hand, then goes down and curls up to the front as it thins to a
    // point.
    return horn(curve({{0, 0, 0}, {0, -0.09, 0}, {0, -0.16, 0.04}, {0, -0.12, 0.1}, {0, -0.07, 0.08}}, 7), 0.018, 0.004,
                kSteel, 5);
}

}  // namespace kit
