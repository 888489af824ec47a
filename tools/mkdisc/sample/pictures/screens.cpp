// The title, the loading panels and the controller layouts.

#include "mkdisc/sample/pictures/emblems.h"
#include "mkdisc/sample/pictures/painters.h"

using namespace kit;

namespace {

// Shown 576 x 215. The lantern hangs where the O would be.
Image logo() {
    // One and a half times the size it is shown at: 576 * 1.5 = 864, and 215 * 1.5 = 322.5, cut to
    // 322.
    Image image(864, 322);
    // An anchor of 1 ends the text at its position, 0 starts it there and 0.5 centres it. So D
    // ends at 0.262 and RREL starts at 0.382, with the lantern halfway at 0.322.
    const TextStyle left{.font = Font::Title, .outline = 0.016f, .outlineColour = 0x381c10, .anchor = 1};
    TextStyle right = left, below = left;
    right.anchor = 0;
    below.anchor = 0.5f;
    below.outline = 0.01f;
    const Ink gilt = downwards(0xfff8d8, 0xf0a028, 0.3f, 0.66f);
    drawLantern(image, {0.322, 0.47}, 0.52f);
    image.text("D", {0.262, 0.48}, 0.33f, gilt, left).text("RREL", {0.382, 0.48}, 0.33f, gilt, right);
    image.text("LANTERN  CROSSINGS", {0.5, 0.84}, 0.105f, kCream, below);
    for (const float x : {0.115f, 0.885f}) image.shape(fitted(image, star(4, 1, 0.3f), {x, 0.84}, 0.055f), kAmber);
    return image;
}

// Turns behind the title-level screens, which show only the middle half or so.
Image swirl() {
    Image image(384, 384, [](float u, float v) {
        const Vec2 p{u - 0.5f, v - 0.5f};
        // Three arms, and the square root winds them tightest near the middle. The factor of the
        // angle must be whole, or a seam would show.
        const float r = p.length(), arms = sine(3 * std::atan2(p.x, p.y) * 180 / kPi + 1500 * std::sqrt(r));
        // The first ramp fades the arms out close to the middle, where the angle changes too fast
        // to draw. The last one darkens the picture towards the corners.
        const float light = (0.5f + 0.5f * arms * ramp(0, 0.1f, r)) * (0.3f + clouds(u, v, 10)) * ramp(0.7f, 0, r);
        return gradient({kDeepNight, kNight, 0x282860, 0x50387c}, light);
    });
    for (int i = 0; i < 220; ++i)
        image.halo({chance(i, 1), chance(i, 2)}, 0.003f + 0.004f * chance(i, 3), i % 3 ? 0xa8b8ff : kAmber);
    return image;
}

// The panel fills the top 82 rows. The bar below it is drawn over the panel, 28 rows higher, from x = 26 to 230.
Image loadingPanel(std::string_view word) {
    // Positions are counted on a grid of 256 x 128, half the size of the image, so column 38 is
    // pixel 76. Sizes are fractions of the height and take kRow.
    constexpr float kRow = 1 / 128.0f, kColumn = 1 / 256.0f;
    Image image(512, 256);
    drawLantern(image, {38 * kColumn, 34 * kRow}, 36 * kRow);
    image.text(word, {0.58, 36 * kRow}, 17 * kRow, downwards(kCream, kAmber, 0.2f, 0.35f),
               {.font = Font::Title, .maxWidth = 0.64f});
    // The trough is two shapes, the second one unit smaller all round, which leaves a thin border.
    image.rect({24 * kColumn, 66 * kRow}, {232 * kColumn, 78 * kRow}, 0x584020, 6 * kRow);
    image.rect({25 * kColumn, 67 * kRow}, {231 * kColumn, 77 * kRow}, 0x100c10, 5 * kRow);
    // Drawn 28 rows higher, rows 97 to 103 land on 69 to 75, inside the dark trough of 67 to 77.
    // Moving the trough means moving the bar by as much.
    image.rect({27 * kColumn, 97 * kRow}, {229 * kColumn, 103 * kRow},
               downwards(kCream, 0xf09020, 97 * kRow, 103 * kRow), 3 * kRow);
    // Laid over black, so the panel has no clear parts.
    return image.over(0x000000);
}

// The mark of the engine, for the credits.
Image engineMark() {
    Image image(256, 128);
    image.shape(fitted(image, star(10, 1, 0.78f), {0.5, 0.36}, 0.3f), 0xc89840, 0.02f).dot({0.5, 0.36}, 0.19f, kNight);
    image.shape(fitted(image, flameOutline(), {0.5, 0.35}, 0.13f), kAmber);
    return image.text("WICK ENGINE", {0.5, 0.84}, 0.14f, kCream, {.font = Font::Title});
}

// Holds only the labels that differ between the three layouts; controls() has the others.
// screenPainters() fills it by position, so the order of the fields matters.
struct Layout {
    int number;
    const char* leftTrigger;
    const char* x;
    const char* y;
    const char* z;
};

// The body and the keys are placed directly, without fitted(), so their proportions suit the 640 x
// 480 picture of controls().
void drawGamepad(Image& image) {
    constexpr Colour kShell = 0x5c6c9c;
    const auto key = [&](Vec2 from, Vec2 to, const char* name) {
        image.rect(from, to, 0x9098b0, 0.02f).text(name, {(from.x + to.x) / 2, from.y + 0.024f}, 0.024f, kNight);
    };
    // The triggers go first because the shell covers their lower ends: it starts at 0.4 - 0.07 =
    // 0.33, while they reach down to 0.36. Their names, at 0.309, stay in view.
    key({0.33, 0.285}, {0.42, 0.36}, "L");
    key({0.58, 0.285}, {0.67, 0.36}, "R");
    const Outline body{{0.35, 0.4}, {0.65, 0.4}, {0.68, 0.62},  {0.655, 0.63},
                       {0.6, 0.55}, {0.4, 0.55}, {0.345, 0.63}, {0.32, 0.62}};
    image.shape(body, kDeepNight, 0.076f)
        .shape(body, downwards(kShell.shaded(1.15), kShell.shaded(0.65), 0.33f, 0.7f), 0.07f);
    image.dot({0.36, 0.44}, 0.058f, kNight).dot({0.36, 0.44}, 0.04f, downwards(0xe0e4f0, 0x9098b0, 0.4f, 0.48f));
    image.rect({0.48, 0.43}, {0.52, 0.455}, 0xc8ccd8, 0.012f);
    drawControlPad(image, {0.43, 0.555}, 0.052f);
    drawButton(image, Button::Z, {0.56, 0.385}, 0.026f);
    drawButton(image, Button::Y, {0.635, 0.395}, 0.03f);
    drawButton(image, Button::X, {0.68, 0.455}, 0.03f);
    drawButton(image, Button::A, {0.625, 0.485}, 0.04f);
    drawButton(image, Button::B, {0.575, 0.55}, 0.03f);
}

// Fills the screen, but for the button hints along its bottom edge.
Image controls(const Layout& layout) {
    Image image(640, 480, downwards(0x20264c, kDeepNight));
    image.text("CONTROLS " + std::to_string(layout.number) + " OF 3", {0.5, 0.1}, 0.05f, kAmber, {.font = Font::Title});
    drawGamepad(image);
    const auto label = [&](const char* words, Vec2 from, Vec2 bend, bool onLeft) {
        // Takes its height from the bend, so the last stretch of the line is level and meets the
        // text.
        const Vec2 end{onLeft ? 0.245f : 0.755f, bend.y};
        image.stroke({from, bend, end}, 0.003f, kAmber).dot(from, 0.005f, kAmber);
        // On the left the text ends at 0.235 and may be 0.215 wide, so it stays 0.02 from the edge
        // of the picture. The right side mirrors this.
        image.text(words, end + Vec2{onLeft ? -0.01 : 0.01, 0}, 0.026f, kCream,
                   {.maxWidth = 0.215f, .anchor = onLeft ? 1.0f : 0.0f});
    };
    // The lines start at the edges of the controls in drawGamepad() and must move with them: the Z
    // button has its top at 0.385 - 0.026 = 0.359, and its line starts at 0.36.
    label(layout.leftTrigger, {0.335, 0.31}, {0.3, 0.28}, true);
    label("STEER", {0.335, 0.44}, {0.3, 0.44}, true);
    label("CHOOSE SHOT", {0.43, 0.605}, {0.39, 0.76}, true);
    label("PAUSE", {0.5, 0.43}, {0.44, 0.2}, true);
    label(layout.z, {0.56, 0.36}, {0.56, 0.2}, false);
    label("STRAFE, LOCK ON", {0.665, 0.31}, {0.7, 0.28}, false);
    label(layout.y, {0.657, 0.39}, {0.71, 0.37}, false);
    label(layout.x, {0.702, 0.455}, {0.73, 0.455}, false);
    label("SHOOT, CHARGE", {0.65, 0.51}, {0.71, 0.56}, false);
    label("SCARE", {0.575, 0.58}, {0.61, 0.76}, false);
    return image;
}

}  // namespace

Painters screenPainters() {
    return {
        {"clogo01", logo},
        {"vortex2", swirl},
        {"rw256", engineMark},
        {"loading", [] { return loadingPanel("LOADING"); }},
        {"loadfre", [] { return loadingPanel("CHARGEMENT"); }},
        {"loadger", [] { return loadingPanel("WIRD GELADEN"); }},
        {"loadspa", [] { return loadingPanel("CARGANDO"); }},
        {"loaditl", [] { return loadingPanel("CARICAMENTO"); }},
        {"cntlset1",
         [] {
             // After the number come the left trigger, X, Y and Z, so here X is the boost and Y
             // the brake. The third layout swaps these two.
             return controls({1, "FLY", "COMET BOOST", "BRAKE, BACK", "TALK"});
         }},
        {"cntlset2",
         [] {
             return controls({2, "FLY, CLICK: BOOST", "BRAKE, BACK", "TALK", "UNUSED"});
         }},
        {"cntlset3",
         [] {
             return controls({3, "FLY", "BRAKE, BACK", "COMET BOOST", "TALK"});
         }},
    };
}
