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

// The picture is cast on the front half from straight ahead.
Mesh head() {
    const Mesh ball = egg(kHeadSize.x, kHeadSize.y, kHeadSize.z, kWisp, 16);
    Mesh front = ball.where([](Vec p) { return p.z > 0; }).painted(picture("skin1", facePicture(true)));
    for (Piece& piece : front.pieces) {
        for (Vertex& vertex : piece.vertices) {
            vertex.uv = {0.5f + 0.49f * vertex.pos.x / kHeadSize.x, 0.5f - 0.49f * vertex.pos.y / kHeadSize.y};
        }
    }
    return (front + ball.where([](Vec p) { return p.z <= 0; })).at(kHeadCentre);
}

// One link of something soft, rounded at its joint so that it bends without a gap.
Mesh link(const Vec& from, const Vec& to, float firstRadius, float lastRadius, const Paint& paint, int sides = 8) {
    return sphere(0.97f * firstRadius, paint, sides).at(from) + horn({from, to}, firstRadius, lastRadius, paint, sides);
}

void addBody(Rig& rig) {
    const Outline pear{{0.0148, -0.036}, {0.0178, -0.028}, {0.019, -0.02}, {0.0182, -0.011},
                       {0.0158, -0.003}, {0.012, 0.004},   {0.007, 0.009}};
    rig.limb("hips", "root", {0, -0.024, 0}, lathe(pear, kWisp, 12))
        .limb("belly", "hips", {0, -0.016, 0})
        .limb("chest", "belly", {0, -0.007, 0})
        .limb("head", "chest", {0, 0.009, 0}, head())
        .limb("crown", "head", {0, 0.036, 0});

    const Vec shoulder{0.014, -0.001, 0}, elbow{0.024, -0.012, 0.001}, wrist{0.030, -0.023, 0.004};
    const Mesh mitten = egg(0.0058, 0.0068, 0.0052, kWisp, 8).at(0.031, -0.026, 0.005) +
                        sphere(0.0027, kWisp, 6).at(0.028, -0.023, 0.0098);
    rig.pair("arm", "chest", shoulder, link(shoulder, elbow, 0.0055, 0.0045, kWisp, 6))
        .pair("fore", "arm", elbow, link(elbow, wrist, 0.0045, 0.004, kWisp, 6))
        .pair("hand", "fore", wrist, mitten)
        .limb("carry", "handR", {-0.036, -0.036, 0.01});
}

void addTail(Rig& rig) {
    const Vec root{0, -0.033, 0}, bend{0, -0.046, -0.006}, curl{0, -0.055, -0.016}, tip{0, -0.057, -0.028};
    rig.limb("tail1", "hips", root, link(root, bend, 0.0155, 0.011, kWisp, 12))
        .limb("tail2", "tail1", bend, link(bend, curl, 0.011, 0.007, blend(kWisp, kTail, 0.2), 12))
        .limb("tail3", "tail2", curl, link(curl, tip, 0.007, 0.0042, blend(kWisp, kTail, 0.55)))
        .limb("tail4", "tail3", tip,
              sphere(0.0042, kTail, 6).at(tip) +
                  horn(curve({tip, {0, -0.054, -0.036}, {0, -0.046, -0.039}}, 5), 0.0042, 0.0004, kTail));
}

void addNightcap(Rig& rig) {
    const Mesh crown =
        lathe({{0.0245, 0}, {0.0215, 0.008}, {0.015, 0.015}, {0.008, 0.019}}, kCap, 14).scaled(1.06, 1, 1);
    const Mesh band = torus(0.0243, 0.0032, kCapBand, 14).scaled(1.06, 1, 1);
    rig.add("head", (crown + band).pitched(-24).at(0, 0.038, -0.003));

    const Vec fold{0, 0.050, -0.0095}, droop{-0.008, 0.056, -0.026}, end{-0.018, 0.044, -0.036};
    rig.limb("cap1", "head", fold, link(fold, droop, 0.0105, 0.0058, kCap))
        .limb("cap2", "cap1", droop, link(droop, end, 0.0058, 0.0016, kCap) + sphere(0.0052, kCapBand, 8).at(end));
}

void addScarf(Rig& rig) {
    const Vec knot{-0.004, 0.006, -0.016};
    rig.add("chest", torus(0.0138, 0.0048, kScarf, 12).up(0.006) + sphere(0.005, kScarf, 6).at(knot));

    const auto length = [](float width, const Paint& paint) { return box(width, 0.014, 0.0016, paint).up(-0.014); };
    const Mesh fringe = box(0.0105, 0.003, 0.0018, kCapBand).up(-0.017);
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
        curve({{0.018, 0.006, -0.02}, {0.034, 0.036, -0.02}, {0.044, 0.049, -0.02}, {0.053, 0.048, -0.02}, hook}, 10);
    rig.add("chest", rod({-0.006, -0.026, -0.019}, crook.front(), 0.0014, kCrook, 5) + tube(crook, 0.0014, kCrook, 5));

    const Mesh glass = lathe({{0.0055, 0}, {0.0088, 0.006}, {0.0088, 0.011}, {0.006, 0.016}}, glow(0xffe070), 8);
    const Mesh fittings = taper(0.0068, 0.0058, 0.0022, kCrook, 8).up(-0.002) +
                          cone(0.009, 0.007, kScarf, 8).up(0.0155) +
                          torus(0.0026, 0.0007, kCrook, 6).pitched(90).up(0.0245);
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
