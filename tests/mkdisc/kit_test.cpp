/*
 * Builds shapes, rooms, worlds, rigs, figures and palettes with the kit and measures what comes
 * out. Shapes are judged by signed volume, which shows up holes and reversed faces together.
 * Worlds, models and clips go through a whole recipe and are loaded again with the engine's own
 * readers, so that the written bytes are tested and not just the kit's data in memory.
 */
#include "mkdisc/kit.h"

#include <gtest/gtest.h>

#include "mkdisc/kit/pattern.h"
#include "mkdisc/sample_disc.h"
#include "platform/engine/loading.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/world.h"
#include "support/mesh_measures.h"

namespace {

using namespace kit;

// Runs one recipe with no other sources and returns the file it wrote, or throws if there is none
// at that path. The parameter is a plain function pointer, so a lambda passed here can't capture
// anything.
Bytes made(void (*make)(Disc&), const std::string& path) {
    const Recipe recipe("test", make);
    return mkdisc::makeDisc({}, {&recipe, 1}).at(path);
}

TEST(Kit, ShapesAreClosedAndFaceTheRightWay) {
    const Paint p = stone();
    // The rooms hold 4, 0.5 and 2, less the 0.5 that the first and third share, which makes 6.
    // Walls face inwards, so the volume below is -6.
    const Mesh house = rooms({{{0, 0, 0}, {2, 1, 2}, p, p, p},
                              {{2, 0, 0.5}, {3, 0.5, 1.5}, p, p, p},  // touches it
                              {{0, 0, 1.5}, {1, 1, 3.5}, p, p, p}});  // overlaps it
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", box(1, 2, 3, p), 6},
        {"mirrored", box(1, 2, 3, p).at(1, 0, 0).mirrored(), 6},
        {"divided", box(1, 2, 3, p).divided(0.5), 6},
        {"roof", roof(2, 1, 3, p), 3},
        {"pyramid", pyramid(3, 1, p), 3},
        {"stairs", stairs(1, 2, 2, 2, p), 3},
        {"cylinder", cylinder(1, 2, p, 4), 4},
        {"crystal", crystal(1, 3, p, 4), 2},
        {"concave prism", prism({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, p), 6},
        {"beam", beam({0, 0, 0}, {0, 0, -4}, 1, p), 4},
        {"carved", carved({0, 0, 0}, {3, 2, 1}, p, {{{1, -1, -1}, {2, 1, 2}}}), 5},
        {"rooms", house, -6},
        {"baked rooms", baked(house + lamp(kLamplight, 2).at(1, 0.5, 1), kIndoors), -6},
    };
    for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(volumeOf(mesh), volume, 0.01) << name;
    // A perfectly round ring of these radii would hold about 9.87; flat faces cut that down.
    EXPECT_NEAR(volumeOf(torus(2, 0.5, p, 32)), 8.1, 0.2);
}

TEST(Kit, ALampLightsItsOwnRoomAndHardlyTheNext) {
    const Paint p = stone();
    // The rooms are 0.2 apart with x = 0 in the gap, so the sign of x tells which room a vertex
    // belongs to.
    const Mesh twins = rooms({{{-3, 0, -1}, {-0.1, 1, 1}, p, p, p}, {{0.1, 0, -1}, {3, 1, 1}, p, p, p}});
    float left = 0, right = 0;
    for (const Piece& piece : baked(twins + lamp(0xffffff, 3).at(0.6, 0.5, 0), Lighting{}).pieces) {
        for (const Vertex& v : piece.vertices) {
            float& brightest = v.pos.x < 0 ? left : right;
            // The lamp's own glowing faces are left out, or they could pass for a lit wall.
            if (!piece.paint.glows) brightest = std::max(brightest, v.light.r);
        }
    }
    EXPECT_GT(right, 0.6f);
    EXPECT_LT(left, 0.15f);
}

TEST(Kit, AWorldsMiddleIsTheOrigin) {
    const Bytes file = made(
        [](Disc& disc) {
            // The block's centre is at 5, 1.5, -8.5, well away from the origin, so the sum of the
            // corners is zero only if the world was moved.
            disc.world("w.bsp", block({3, -1, -9}, {7, 4, -8}, 0xff0000), kDusk);
        },
        "w.bsp");
    RpWorld* world = RpWorldStreamRead({"w.bsp", file});
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->boundingBox.sup + world->boundingBox.inf, RwV3d{});
    RpWorldDestroy(world);
}

// The hand comes before the elbow that carries it, which no hierarchy can express.
Rig awkwardArm() {
    return Rig()
        .limb("arm", "root", {0, 1, 0}, box(0.1, 1, 0.1, kSkin))
        .limb("elbow", "arm", {1, 1, 0})
        .limb("hand", "elbow", {2, 1, 0})
        .pin("hand", 5)
        .pin("elbow", 30)
        .nodes(45);
}

TEST(Kit, PinnedLimbsKeepTheirNumbersAndStillFollowTheirParents) {
    const auto make = [](Disc& disc) {
        disc.model("arm.dff", awkwardArm());
        disc.clips("c", awkwardArm(), {{"bend", hold("arm", {0, 90, 0}) + spin("elbow", {0, 0, 180}), 2}});
    };
    RpClump* model = RpClumpStreamRead({"arm.dff", made(make, "arm.dff")});
    RpHAnimAnimation* clip = RpHAnimAnimationStreamRead({"bend.anm", made(make, "c/bend.anm")});
    ASSERT_TRUE(model && clip);
    RpHAnimHierarchy* bones = model->frame->child->hierarchy;
    ASSERT_EQ(bones->numNodes(), 45);
    EXPECT_EQ(clip->duration, 2.0f);
    // No clip is set yet, so this is the hand's rest position, found under its pinned number.
    EXPECT_LT(distanceSquared(bones->matrices[5].pos, {2, 1, 0}), 1e-6);

    RpHAnimHierarchySetCurrentAnim(bones, clip);
    RpHAnimHierarchyAddAnimTime(bones, 1);
    RpHAnimHierarchyUpdateMatrices(bones);
    // Halfway through the clip, the arm's 90 degrees about y turn the elbow's offset (1, 0, 0)
    // into (0, 0, -1). The elbow has made 90 of its 180 degrees, so the hand's offset points up,
    // and it ends at (0, 2, -1).
    EXPECT_LT(distanceSquared(bones->matrices[30].pos, {0, 1, -1}), 1e-6);
    EXPECT_LT(distanceSquared(bones->matrices[5].pos, {0, 2, -1}), 1e-6);
    RpHAnimAnimationDestroy(clip);
    RpClumpDestroy(model);

    // Node 30 already belongs to the elbow, and two limbs can't share a number.
    EXPECT_THROW(Skeleton(awkwardArm().pin("arm", 30)), std::runtime_error);
}

// Clips and pinned bones go by the limbs and their joints, so a coarse figure must keep them all.
TEST(Kit, ACoarseFigureKeepsItsLimbsAndJointsInFewerTriangles) {
    const std::pair<Head, Hat> kinds[] = {
        {Head::Human, Hat::Jester}, {Head::Hag, Hat::Pointed},  {Head::Clown, Hat::Top}, {Head::Skull, Hat::Crown},
        {Head::Hooded, Hat::None},  {Head::Helmet, Hat::Plume}, {Head::Robot, Hat::Cap}, {Head::Beast, Hat::Horns}};
    for (const auto& [head, hatKind] : kinds) {
        Figure figure{
            .height = 0.3, .cape = cloth(), .head = head, .hair = 0x604020, .beard = 0x604020, .hat = hatKind};
        const Rig usual = biped(figure);
        figure.coarse = true;
        const Rig coarse = biped(figure);
        // The loop below uses one index for both lists, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(usual.limbs().size(), coarse.limbs().size());
        for (size_t i = 0; i < usual.limbs().size(); ++i) {
            const Limb &a = usual.limbs()[i], &b = coarse.limbs()[i];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.parent, b.parent);
            EXPECT_EQ(a.joint, b.joint) << a.name;
            // A single limb may have nothing to spare and stay equal, but the whole figure must
            // lose more than a tenth.
            EXPECT_LE(b.mesh.triangleCount(), a.mesh.triangleCount()) << a.name;
        }
        EXPECT_LT(coarse.mesh().triangleCount(), usual.mesh().triangleCount() * 0.9f) << int(head);
    }
}

TEST(Kit, PalettesLeaveRoomForTheColourKeys) {
    // Apart from the clear strip on the left, nearly every pixel has a colour of its own,
    // thousands in all, so the palette is forced to merge them.
    const Image image(64, 64, [](float u, float v) { return u < 0.1f ? kClear : Colour{u, v, 0.5f}; });
    const Indexed indexed = palettise(image);
    EXPECT_EQ(indexed.palette.size(), 255u);
    for (int i = 0; i < 64 * 64; ++i) {
        const RwRGBA wanted = image.pixel(i % 64, i / 64).bytes(), got = indexed.palette[indexed.indices[i]];
        // Index 0 is kept for clear pixels, and it works both ways: no visible pixel may use it,
        // and no clear one may use another.
        ASSERT_EQ(indexed.indices[i] == 0, wanted.alpha == 0);
        // Blue is the same in every visible pixel, so only red and green are compared.
        ASSERT_LE(std::abs(got.red - wanted.red) + std::abs(got.green - wanted.green), 24);
    }
}

}  // namespace
