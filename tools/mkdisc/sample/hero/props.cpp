// What the hero wears, and the icons of the upgrade screen.
#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Bent round a face that lies just behind the origin.
Mesh onFace(const Mesh& flat) {
    // The shape must be divided first, because only vertices can be moved and a flat cutout has
    // few inside its outline. The further from the middle, the further back: the corner at x
    // 0.026, y -0.006 goes to a z of about -0.007.
    return flat.divided(0.018).warped(
        [](Vec p) { return Vec(p.x, p.y, p.z + 0.003f - 14 * p.x * p.x - 10 * p.y * p.y); });
}

Mesh maskEye(const Paint& rim) {
    // The disks are made lying down, so the lift becomes a distance forwards once they are
    // pitched. 0.0016 clears the mask's thickness of 0.0015, and 0.0026 puts the pupil before the
    // rim.
    return (disk(0.0068, rim, 8).up(0.0016) + disk(0.004, kInk, 8).up(0.0026)).pitched(90).at(0.0105, 0.002, 0);
}

Mesh foxMask() {
    const Outline outline{{0, -0.02},      {0.026, -0.006}, {0.022, 0.01},  {0.023, 0.03},   {0.009, 0.018},
                          {-0.009, 0.018}, {-0.023, 0.03},  {-0.022, 0.01}, {-0.026, -0.006}};
    const Mesh snout =
        spike({0, -0.008, 0}, {0, -0.011, 0.018}, 0.009, kBone) + sphere(0.003, kInk, 6).at(0, -0.011, 0.017);
    // The eyes are bent along with the mask so that they stay on its surface. The snout is added
    // afterwards and keeps its shape.
    return onFace(cutout(outline, 0.0015, 0xf07828) + maskEye(kBone).paired()) + snout;
}

Mesh sunMask() {
    const Mesh nose = sphere(0.005, 0xe84838, 6).at(0, -0.006, 0.006);
    return onFace(cutout(star(10, 0.032, 0.022), 0.0015, kGold) + maskEye(0x38b8c8).paired()) + nose;
}

Mesh pirateHat() {
    const Paint felt = 0x38304c;
    const Outline brim{{-0.044, -0.002}, {0.044, -0.002}, {0.034, 0.012}, {0.02, 0.027},
                       {0, 0.033},       {-0.02, 0.027},  {-0.034, 0.012}};
    Path edge;
    // Starting at 1 and wrapping round to 0 leaves out the long side between the first two
    // corners, so the gold runs over the top only.
    for (size_t i = 1; i <= brim.size(); ++i) edge.push_back({brim[i % brim.size()].x, brim[i % brim.size()].y, 0});

    const Mesh bone = rod({-0.008, -0.004, 0}, {0.008, 0.004, 0}, 0.0012, kBone, 4);
    const Mesh badge =
        (bone + bone.mirrored()).at(0, 0.009, 0.002) + egg(0.005, 0.005, 0.002, kBone, 6).at(0, 0.018, 0.002);
    const auto bent = [](const Mesh& flap) {
        // At the tips, x 0.044, the bend takes away about 0.027 and brings them back to a z near
        // 0, where the two flaps meet round the dome.
        return flap.divided(0.04).warped(
            [](Vec p) { return Vec(p.x, p.y, p.z + 0.027f - 14 * p.x * p.x - 0.2f * p.y); });
    };
    const Mesh flap = cutout(brim, 0.002, felt) + tube(edge, 0.0014, kGold, 3);
    return dome(0.026, felt, 10).up(-0.002) + bent(flap + badge) + bent(flap).turned(180);
}

// The screen draws one sprite for each vertex, so an icon is only its outline: evenly spaced corners.
Mesh dotted(const Outline& corners, float spacing) {
    Piece piece{0xffffff};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], step = corners[(i + 1) % corners.size()] - from;
        // At least one dot, so that a short side keeps its corner and nothing is divided by zero.
        // The first side of the bolt is 0.108 long and gets 18 dots at a spacing of 0.006.
        const int dots = std::max(1, nearest(step.length() / spacing));
        for (int dot = 0; dot < dots; ++dot) {
            // A side stops short of its last corner, which the next side sets as its own first
            // dot.
            const Vec2 point = from + step * (float(dot) / float(dots));
            piece.vertices.push_back({{point.x, point.y, 0}, kAxisZ, {}});
        }
    }
    // Counted before the middle is added, so that this number is also the index of the middle,
    // from which the triangles fan out.
    const int count = int(piece.vertices.size());
    piece.vertices.push_back({{}, kAxisZ, {}});
    for (int i = 0; i < count; ++i) piece.triangles.push_back({i, (i + 1) % count, count});
    return Mesh{{piece}};
}

Mesh heart() {
    Outline outline;
    // It stops at 15, since 0 would repeat the point of 360. Counting down runs the outline
    // anticlockwise, as the bolt's corners do.
    for (float a = 360; a > 0; a -= 15) {
        const float x = 16 * std::pow(sine(a), 3.0f);
        const float y = 13 * cosine(a) - 5 * cosine(2 * a) - 2 * cosine(3 * a) - cosine(4 * a);
        outline.push_back(Vec2{x, y + 2} * 0.0038f);
    }
    return dotted(outline, 0.005);
}

Mesh bolt() {
    return dotted({{0.03, 0.07}, {-0.04, -0.012}, {-0.006, -0.012}, {-0.03, -0.07}, {0.04, 0.016}, {0.006, 0.016}},
                  0.006);
}

}  // namespace

RECIPE(heroProps) {
    disc.model("models/dorrnew/mask.dff", foxMask());
    disc.model("models/dorrnew/mask2.dff", sunMask());
    disc.model("models/dorrnew/piratehat.dff", pirateHat());
    disc.model("models/dorrnew/health.dff", heart());
    disc.model("models/dorrnew/energy.dff", bolt());
}
