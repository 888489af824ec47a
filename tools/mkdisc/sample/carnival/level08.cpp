// The jack-in-the-box's tent, and the strongman's booth outside its door.

#include "mkdisc/sample/carnival/figures.h"
#include "mkdisc/sample/carnival/marquee.h"
#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

// The game changes the music at the door, 4.96 from the middle.
constexpr float kFloor = -2, kReach = 4.96, kDoorWidth = 0.9, kDoorHeight = 1.1;
constexpr int kPlum = 0x582c90, kTeal = 0x38a8a0;
constexpr Lighting kGloom{0x383450, 0x302c38, 0x202028, {0.55, 0.7, 0.45}, 0, 120};

Mesh barbell(float size) {
    // Raised by a ball's radius before it is scaled, so that it rests on y = 0 at any size, which
    // is half the distance between the balls.
    return (rod({-1, 0, 0}, {1, 0, 0}, 0.06, kSteel, 5) + sphere(0.36, kIron, 6).at(1, 0, 0).paired())
        .up(0.36)
        .scaled(size);
}

// Built towards +z, like the tent's doorway.
Mesh booth() {
    Image sign(256, 64, 0x200c30);
    sign.text("BRODUN", {0.5, 0.5}, 0.55, 0x90f048, {.font = Font::Title, .maxWidth = 0.9});
    const Paint boards = planks(0x805838), walls = stripes(0x903048, 0xb89878).tiled(1.2);
    const float half = kDoorWidth / 2;
    // The passage has the width and height of the tent's doorway and starts at its wall, at
    // kReach. The last box has no paint and laps 0.2 into the tent, so that the passage opens into
    // it. The sign hangs 0.02 off the booth's inner wall, above the door.
    return rooms({{{-1.3, 0, 5.5}, {1.3, 1.7, 8.6}, boards, walls, starry(0x30286c).tiled(1.2)},
                  {{-half, 0, kReach}, {half, kDoorHeight, 5.5}, boards, cloth(kPlum), cloth(kPlum)},
                  {{-half, 0, kReach - 0.2f}, {half, kDoorHeight, kReach}}}) +
           panel(1.3, 0.33, picture("jack_sign", sign).glowing()).at(0, 1.35, 5.52) +
           lampPost(0.8).at(0.75, 0, 5.7).paired() + lantern().at(0, 1.4, 7.6) +
           circusDrum(0.2, 0.08, kTeal).at(0, 0, 6.6) + barbell(0.18).turned(30).at(0.6, 0, 6.5) +
           barbell(0.11).turned(-50).at(-0.55, 0, 6.7) + bunting({-1.3, 1.5, 6.2}, {1.3, 1.5, 6.2}, 10);
}

Mesh arena() {
    // A ring half sunk in the floor, whose outer foot marks the bottom of the world's box.
    const Mesh socket = lathe({{0.335, -0.0433}, {0.26, 0.05}, {0.21, 0}}, kGold, 8).at(0, 0, 2.95) +
                        lamp(0x60a0ff, 1.6).at(0, 0.5, 2.95);
    // The sockets are turned by 45 degrees to stand on the diagonals, clear of the doorway at +z,
    // and 2.95 out they are beyond the rug's points at 2.4.
    return marquee({kReach, 3.4, 7, kDoorWidth, kDoorHeight, kPlum, kTeal, checks(0x8878a0, 0x382c58).tiled(2)}) +
           rug(star(8, 2.4, 1.5), 0.006, cloth(0xc83858).tiled(0.8)).turned(22.5) + socket.ring(4).turned(45) +
           lamp(0xd0b080, 4).up(2);
}

Rig strongmanRig() {
    // The shirt has the colour of the skin, so the chest and arms look bare under the vest. Seven
    // sides for the trunk match the seven of the vest, which is widened by the same girth of 1.7.
    Rig rig = coarseBiped({.height = 1,
                           .girth = 1.7,
                           .headSize = 0.85,
                           .skin = 0xe0a878,
                           .shirt = 0xe0a878,
                           .trousers = diamonds(0xe8a030, 0x583018).tiled(0.25),
                           .trim = kLeather},
                          {.trunk = 7, .features = 4, .shoulders = 6});
    const Mesh moustache =
        horn(curve({{0, 0.785, 0.135}, {0.07, 0.77, 0.13}, {0.1, 0.7, 0.12}}, 4), 0.026, 0.01, 0x583018, 3);
    const Mesh vest = lathe({{0.112, 0.42}, {0.141, 0.52}, {0.141, 0.6}}, diamonds(0xe8a030, 0x583018).tiled(0.25), 7);
    // Placed from the arm's joint, unlike the moustache and vest, which are in the figure's own
    // space. Scaling comes last because these sizes are for a figure of height 1.
    const Mesh biceps = egg(0.085, 0.1, 0.09, 0xe0a878, 6).at(0.02, -0.06, 0);
    return rig.add("head", moustache.paired())
        .add("chest", vest.scaled(1.7, 1, 1.4))
        .attach("armL", biceps)
        .attach("armR", biceps.mirrored())
        .scale(0.36);
}

}  // namespace

RECIPE(level08) {
    // Turned by -90, the doorway that was built towards +z faces -x.
    disc.world("models/carnival/jack.bsp", (arena() + booth()).turned(-90).up(kFloor), kGloom);

    // Hinged along its foot, and thin along x.
    const Mesh door = box(kDoorWidth + 0.06f, kDoorHeight + 0.03f, 0.04, planks(0x8848b8)) +
                      cutout(star(5, 0.3, 0.13), 0.06, kGold).up(0.6);
    // Modelled across x like the doorway, so it needs a quarter turn too. It is 0.96 by 1.13 and
    // overlaps the opening of 0.9 by 1.1; the star goes right through and shows on both faces.
    disc.scenery("models/carnival/tentdoor.dff", door.turned(90));
}

RECIPE(strongman) {
    const Rig hugo = strongmanRig();
    // A limb named without its side means both arms, while talk02 names armR to raise one.
    const Motion flex = strike("arm", {0, 0, 75}) + strike("fore", {0, 0, 105});
    disc.model("models/carnival/npcs/strongmn/strongmn.dff", hugo);
    disc.clips("models/carnival/npcs/strongmn", hugo,
               {{"idle", idle(), 2.6},
                {"flex", flex + swing("chest", {0, 18, 0}), 2.2},
                {"talk01", chatter(6) + strike("arm", {-25, 0, 35}), 2.2},
                {"talk02", chatter(6) + strike("armR", {-90, 0, 0}), 2.2},
                {"talk03", chatter(6) + flex, 2.2}});
}
