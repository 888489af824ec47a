/*
 * Swaps the meshes of a full biped for ones with fewer sides while keeping the skeleton the kit
 * gave it. coarseBiped checks the figure, builds the full rig and then redresses it limb by limb,
 * reading the joints for the places of head, arms and legs. Head and jaw are drawn at radius 1 and
 * then scaled and placed together. Most meshes are given in the model's coordinates and shifted to
 * their limb by dress; the hands are already centred on their joint and go in directly.
 */
#include "mkdisc/sample/carnival/figures.h"

#include <cmath>
#include <stdexcept>
#include <string>

using namespace kit;

namespace {

// Heights on a figure of height 1, as the kit's.
constexpr float kKnee = 0.18f, kWaist = 0.43f;
constexpr float kHeadRadius = 0.15f;

// The eyes of a head of radius 1: whites, and flat irises on their fronts.
Mesh eyes(Colour iris, int sides) {
    // The turn of 20 degrees comes before the placing, so each eye spins on the spot to face
    // roughly the way it sits, about 23 degrees off the front.
    const Mesh eye = egg(0.21, 0.26, 0.12, 0xffffff, sides) +
                     disk(0.12, iris, 5).scaled(1, 1, 1.33f).pitched(90).at(-0.02, -0.01, 0.115);
    return eye.turned(20).at(0.35, 0.1, 0.84).paired();
}

// The brim is two surfaces because each shows one side: the profile running inward faces up, the
// one running outward faces down. The trim's radius of 0.98 clears the crown, which is only about
// 0.92 wide at that height.
Mesh topHat(const Paint& paint, const Paint& trim) {
    return lathe({{1.45, 0.5}, {0.9, 0.68}}, paint, 8) + lathe({{0.9, 0.5}, {1.45, 0.5}}, paint, 8) +
           lathe({{0.98, 0.62}, {0.98, 0.86}}, trim, 8) + lathe({{0.9, 0.6}, {1.02, 2.1}, {0, 2.1}}, paint, 8);
}

// A figure with Head::None still gets its hat and hair; only the skull, eyes, nose and ears are
// left out.
Mesh headOf(const Figure& f, const Coarseness& c) {
    Mesh head;
    if (f.head != Head::None) {
        const bool clown = f.head == Head::Clown;
        head = sphere(1, f.skin, c.head) + eyes(f.eyes, c.features) +
               (clown ? sphere(0.26, 0xe83030, c.features).at(0, -0.16, 1.02)
                      : sphere(0.16, f.skin, c.features - 1).at(0, -0.16, 0.98));
        if (c.ears) head += egg(0.12, 0.22, 0.14, f.skin, 4).at(0.96, -0.05, 0).paired();
    }
    // A hat without a paint of its own takes the shirt's.
    const Paint hatPaint = f.hatPaint.isNone() ? f.shirt : f.hatPaint;
    head += f.hat == Hat::Top ? topHat(hatPaint, f.trim) : hat(f.hat, hatPaint, f.trim);
    // At 1.1 the hair clears the skull of radius 1, and the tilt back leaves the face open.
    if (!f.hair.isNone()) head += dome(1.1, f.hair, 8).pitched(-52) + egg(0.9, 0.7, 0.6, f.hair, 5).at(0, -0.4, -0.5);
    return head;
}

// A beard takes the place of the mouth whatever the kind of head. Without one, Head::None gives an
// empty mesh, which leaves the jaw bare for the caller to fill.
Mesh jawOf(const Figure& f, const Coarseness& c) {
    if (!f.beard.isNone()) return egg(0.72, 0.72, 0.5, f.beard, 6).at(0, -0.95, 0.55);
    switch (f.head) {
    case Head::Human: return egg(0.24, 0.07, 0.1, 0x903838, c.features - 1).at(0, -0.48, 0.8);
    case Head::Clown: return egg(0.45, 0.16, 0.16, 0xe83030, c.features).at(0, -0.52, 0.74);
    default: return {};
    }
}

// Sets a limb's mesh, given in the model's coordinates; for a pair, the mirror image goes to the right.
void dress(Rig& rig, const std::string& name, const Mesh& mesh) { rig.replace(name, mesh.at(-rig.joint(name))); }

// Takes the left limb's mesh, on the +x side. It is mirrored while still in the model's
// coordinates, before dress subtracts the right joint; the other order would misplace it.
void dressPair(Rig& rig, const std::string& name, const Mesh& mesh) {
    dress(rig, name + "L", mesh);
    dress(rig, name + "R", mesh.mirrored());
}

}  // namespace

Rig coarseBiped(const Figure& f, const Coarseness& c) {
    const bool human = f.head == Head::Human || f.head == Head::Clown || f.head == Head::None;
    // The heights below are fixed numbers for a figure of height 1, so other sizes are refused;
    // scale the finished rig instead, as clownRig and mascotRig do.
    if (f.height != 1 || !human || !f.robe.isNone() || f.legless)
        throw std::runtime_error("a coarse biped has height 1, a plain head and legs");
    Rig rig = biped(f);
    // Girth widens the trunk but not its height, so it still meets the joints. At a girth of 1.35,
    // a profile radius of 0.135 becomes 0.182 wide and 0.149 deep.
    const auto trunk = [&](const Outline& profile, const Paint& paint) {
        return lathe(profile, paint, c.trunk).scaled(f.girth, 1, f.girth * 0.82f);
    };
    // The belt, from 0.405 to 0.445, is wider than the trousers and hides the seam where they end
    // at 0.43 and the shirt begins at 0.41.
    dress(rig, "hips",
          trunk({{0, 0.31}, {0.115, 0.33}, {0.12, kWaist}}, f.trousers) +
              trunk({{0.128, 0.405}, {0.128, 0.445}}, f.trim));
    dress(rig, "chest", trunk({{0.105, 0.41}, {0.135, 0.52}, {0.135, 0.62}, {0, 0.7}}, f.shirt));

    const float radius = kHeadRadius * f.headSize;
    // The jaw's joint serves as the centre of the whole head, so skull and mouth share one origin.
    const Vec centre = rig.joint("jaw");
    dress(rig, "head", headOf(f, c).scaled(radius).at(centre));
    dress(rig, "jaw", jawOf(f, c).scaled(radius).at(centre));

    // Elbows and knees are only filled in, hands are round blobs, and the belt and boots are open bands.
    const float arm = 0.038f * std::sqrt(f.girth);
    const Vec shoulder = rig.joint("armL"), elbow = rig.joint("foreL"), hand = rig.joint("handL");
    // The sleeve stops a quarter of the way from hand to elbow. The wider trim starts there and
    // runs back up to 0.39, covering the sleeve's open end.
    const Vec cuff = hand + (elbow - hand) * 0.25f;
    dressPair(rig, "arm",
              sphere(arm * 1.4f, f.shirt, c.shoulders).at(shoulder) + tube({shoulder, elbow}, arm, f.shirt, 5));
    dressPair(rig, "fore",
              sphere(arm * 1.05f, f.shirt, 3).at(elbow) + tube({elbow, cuff}, arm, f.shirt, 5) +
                  tube({cuff, cuff + (elbow - hand) * 0.14f}, arm * 1.25f, f.trim, 5));
    const Mesh fist = sphere(arm * 1.2f, f.skin, 4);
    rig.replace("handL", fist + f.leftHand.pitched(20)).replace("handR", fist + f.rightHand.pitched(40));

    const float leg = 0.048f * std::sqrt(f.girth);
    const Vec hip = rig.joint("legL"), knee = rig.joint("shinL");
    const float x = hip.x;
    const Mesh foot = dome(leg * 1.15f, f.boots, 6).scaled(1, 1.2, 1.7).at(x, 0, 0.035);
    // Starts 0.03 above the hip so that the open top is buried in the trunk.
    dressPair(rig, "leg", horn({hip + Vec{0, 0.03, 0}, knee}, leg * 1.15f, leg * 0.9f, f.trousers, 5));
    // The boot ends at 0.16, short of the knee at 0.18, and the ball at the knee fills the gap.
    // Without c.feet the caller supplies the shoes.
    dressPair(rig, "shin",
              sphere(leg, f.trousers, 3).at(knee) +
                  lathe({{leg * 0.8f, 0}, {leg * 1.08f, kKnee - 0.02f}}, f.boots, 5).at(x, 0, 0) +
                  (c.feet ? foot : Mesh{}));
    return rig;
}
