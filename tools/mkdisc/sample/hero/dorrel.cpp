#include "mkdisc/sample/hero/dorrel.h"

#include "hero/bones.h"
#include "hero/clips.h"

using namespace kit;

namespace {

// He is added to what lies behind him, so his colours are deeper here than they come out.
constexpr int kWisp = 0x84b4f4, kTail = 0x5880f0, kCap = 0x2878e8, kCapBand = 0xffd860, kScarf = 0xff5424;
constexpr int kCrook = 0xd88c38, kPupil = 0x0c0820;

constexpr Vec kHeadCentre{0, 0.029, 0};
constexpr Vec kHeadSize{0.027, 0.024, 0.024};
constexpr Vec kCapBrim{0, 0.038, -0.003};  // the middle of the nightcap's brim, which tips back
constexpr float kCapTilt = -24;

Image facePicture(bool eyesOpen) {
    Image face(128, 128, kWisp);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = 0.5f + 0.19f * side;
        face.halo({x + 0.11f * side, 0.69}, 0.15, 0xff6c94);
        if (eyesOpen) {
            face.stroke({{x, 0.49}, {x, 0.55}}, 0.17, kPupil);
            face.dot({x - 0.025f, 0.475}, 0.036, 0xffffff).dot({x + 0.03f, 0.565}, 0.016, 0xffffff);
        } else {
            face.stroke({{x - 0.08f, 0.52}, {x - 0.04f, 0.565}, {x + 0.04f, 0.565}, {x + 0.08f, 0.52}}, 0.035, kPupil);
        }
    }
    face.shape({{0.42, 0.68}, {0.58, 0.68}, {0.555, 0.745}, {0.5, 0.77}, {0.445, 0.745}}, kPupil, 0.012);
    return face.dot({0.5, 0.755}, 0.026, 0xff6c84);
}

// The picture is cast on the front half from straight ahead. The nightcap hides the top.
Mesh head() {
    const Transform intoCap = Transform::rotation({kCapTilt, 0, 0}).rigidInverse();
    const Mesh ball = egg(kHeadSize.x, kHeadSize.y, kHeadSize.z, kWisp, 10).where([&](Vec p) {
        return intoCap.point(p + kHeadCentre - kCapBrim).y < 0.003f;
    });
    Mesh front = ball.where([](Vec p) { return p.z > 0; }).painted(picture("skin1", facePicture(true)));
    for (Piece& piece : front.pieces) {
        for (Vertex& vertex : piece.vertices) {
            vertex.uv = {0.5f + 0.49f * vertex.pos.x / kHeadSize.x, 0.5f - 0.49f * vertex.pos.y / kHeadSize.y};
        }
    }
    return (front + ball.where([](Vec p) { return p.z <= 0; })).at(kHeadCentre);
}

// One link of something soft, rounded behind its joint so that it bends without a gap: only that half of a ball
// can ever show. It is closed at both ends, so that nothing shows through where the next one meets it.
Mesh link(const Vec& from, const Vec& to, float firstRadius, float lastRadius, const Paint& paint, int sides = 6) {
    const float round = 0.97f * firstRadius, length = RwV3dLength(to - from);
    const Outline profile{{0, -round},
                          {0.71f * round, -0.71f * round},
                          {round, 0},
                          {lastRadius, length},
                          {0, length + 0.4f * lastRadius}};
    return lathe(profile, paint, sides).pointing(to - from).at(from);
}

void addBody(Rig& rig) {
    // Its ends are lost in the scarf and the tail.
    const Outline pear{{0.012, -0.0345}, {0.0184, -0.026}, {0.0187, -0.014}, {0.0158, -0.003}, {0.0135, 0.004}};
    rig.limb("hips", "root", {0, -0.024, 0}, lathe(pear, kWisp, 10))
        .limb("belly", "hips", {0, -0.016, 0})
        .limb("chest", "belly", {0, -0.007, 0})
        .limb("head", "chest", {0, 0.009, 0}, head())
        .limb("crown", "head", {0, 0.036, 0});

    const Vec shoulder{0.014, -0.001, 0}, elbow{0.024, -0.012, 0.001}, wrist{0.030, -0.023, 0.004};
    const Mesh mitten = egg(0.0058, 0.0068, 0.0052, kWisp, 6).at(0.031, -0.026, 0.005) +
                        sphere(0.0027, kWisp, 4).at(0.028, -0.023, 0.0098);
    rig.pair("arm", "chest", shoulder, link(shoulder, elbow, 0.0055, 0.0045, kWisp, 5))
        .pair("fore", "arm", elbow, link(elbow, wrist, 0.0045, 0.004, kWisp, 5))
        .pair("hand", "fore", wrist, mitten)
        .limb("carry", "handR", {-0.036, -0.036, 0.01});
}

void addTail(Rig& rig) {
    const Vec root{0, -0.033, 0}, bend{0, -0.046, -0.006}, curl{0, -0.055, -0.016}, tip{0, -0.057, -0.028};
    rig.limb("tail1", "hips", root, link(root, bend, 0.0155, 0.011, kWisp, 8))
        .limb("tail2", "tail1", bend, link(bend, curl, 0.011, 0.007, blend(kWisp, kTail, 0.2), 8))
        .limb("tail3", "tail2", curl, link(curl, tip, 0.007, 0.0042, blend(kWisp, kTail, 0.55)))
        .limb("tail4", "tail3", tip,
              sphere(0.0042, kTail, 6).at(tip) +
                  horn(curve({tip, {0, -0.054, -0.036}, {0, -0.046, -0.039}}, 5), 0.0034, 0.0004, kTail, 4));
}

void addNightcap(Rig& rig) {
    const Mesh crown =
        lathe({{0.0245, 0}, {0.0215, 0.008}, {0.015, 0.015}, {0.008, 0.019}}, kCap, 10).scaled(1.06, 1, 1);
    const Mesh band = lathe({{0.021, -0.0032}, {0.0275, 0}, {0.0225, 0.0032}}, kCapBand, 10).scaled(1.06, 1, 1);
    rig.add("head", (crown + band).pitched(kCapTilt).at(kCapBrim));

    const Vec fold{0, 0.050, -0.0095}, droop{-0.008, 0.056, -0.026}, end{-0.018, 0.044, -0.036};
    rig.limb("cap1", "head", fold, link(fold, droop, 0.0105, 0.0058, kCap))
        .limb("cap2", "cap1", droop, link(droop, end, 0.0058, 0.0016, kCap) + sphere(0.0052, kCapBand, 6).at(end));
}

void addScarf(Rig& rig) {
    const Vec knot{-0.004, 0.006, -0.016};
    // A roll round his neck: its inner side is inside him.
    Outline roll;
    for (int step = -2; step <= 2; ++step) {
        const float angle = 45.0f * float(step);
        roll.push_back(Vec2{0.0138f + 0.0048f * cosine(angle), 0.006f + 0.0048f * sine(angle)});
    }
    rig.add("chest", lathe(roll, kScarf, 10) + sphere(0.005, kScarf, 5).at(knot));

    // The ends are too thin to show their edges.
    const auto length = [](float width, const Paint& paint) {
        return panel(width, 0.014, paint).twoSided().up(-0.007);
    };
    const Mesh fringe = panel(0.0105, 0.003, kCapBand).twoSided().up(-0.0155);
    for (const auto& [name, splay] : {std::pair{"scarfA", -32.0f}, {"scarfB", 6.0f}}) {
        const Transform hang = Transform::rotation({22, 0, splay}) * Transform::translation(knot);
        const Vec middle = hang.point({0, -0.0135, 0});
        rig.limb(name, "chest", knot, length(0.008, kScarf).transformed(hang))
            .limb(std::string(name) + "End", name, middle,
                  (length(0.01, kScarf) + fringe).up(-0.013).transformed(hang));
    }
}

// It hangs out to one side, clear of what the player is aiming at.
void addLantern(Rig& rig) {
    const Vec hook{0.055, 0.041, -0.020};
    const Path crook =
        curve({{0.018, 0.006, -0.02}, {0.034, 0.036, -0.02}, {0.044, 0.049, -0.02}, {0.053, 0.048, -0.02}, hook}, 7);
    Path shaft{{-0.006, -0.026, -0.019}};
    shaft.insert(shaft.end(), crook.begin(), crook.end());
    rig.add("chest", tube(shaft, 0.0014, kCrook, 4));

    const Mesh glass = lathe({{0.0055, 0}, {0.0088, 0.006}, {0.0088, 0.011}, {0.006, 0.016}}, glow(0xffe070), 8);
    const Mesh fittings = lathe({{0, 0}, {0.0068, 0}, {0.0058, 0.0022}}, kCrook, 8).up(-0.002) +
                          cone(0.009, 0.007, kScarf, 8).up(0.0155) +
                          torus(0.0026, 0.0007, kCrook, 4, 3).pitched(90).up(0.0245);
    rig.limb("lantern", "chest", hook, (glass + fittings).up(-0.026).at(hook));
}

const char* limbFor(HeroFrame slot) {
    switch (slot) {
    case kHeroFrameHips: return "hips";
    case kHeroFrameBelly: return "belly";
    case kHeroFrameChest: return "chest";
    case kHeroFrameNeck: return "head";
    case kHeroFrameHead: return "crown";
    case kHeroFrameRightShoulder: return "armR";
    case kHeroFrameRightElbow: return "foreR";
    case kHeroFrameRightHand: return "handR";
    case kHeroFrameCarry: return "carry";
    case kHeroFrameLeftShoulder: return "armL";
    case kHeroFrameLeftElbow: return "foreL";
    case kHeroFrameLeftHand: return "handL";
    case kHeroFrameTail1: return "tail1";
    case kHeroFrameTail2: return "tail2";
    case kHeroFrameTail3: return "tail3";
    default: return "tail4";
    }
}

}  // namespace

Rig dorrelRig() {
    Rig rig;
    addBody(rig);
    addTail(rig);
    addNightcap(rig);
    addScarf(rig);
    addLantern(rig);
    for (const HeroBone& bone : kHeroBones) rig.pin(limbFor(bone.slot), bone.node);

    // The game turns hats, masks and loads by fixed angles; with these axes they come out upright.
    rig.aim("crown", {-90, 0, 0}).aim("handL", {0, 0, 180}).aim("carry", {180, 0, 0});

    // The camera looks over him at a height of 0.045.
    return rig.move({0, -0.008, 0});
}

RECIPE(dorrel) {
    const Rig rig = dorrelRig();
    disc.model("models/dorrnew/dorrel.dff", rig);
    disc.sprite("models/dorrnew/textures/skin1b.png", facePicture(false));

    std::vector<Clip> clips;
    for (const CharacterClip& file : kHeroClipFiles) clips.push_back(dorrelClip(file.name));
    disc.clips("models/dorrnew", rig, clips);
}
