/*
 * Fades the picture out to a colour and back by changing one global colour, whose alpha is the
 * share of the picture that shows. A controller steps through covering, holding and uncovering,
 * one step a frame, and then deletes itself. It writes the global colour every frame, so with two
 * controllers alive the one that runs later decides.
 */
#include "script/generic/screen_fade.h"

#include "frame/maths.h"

namespace {

enum class FadePhase { Covering, Holding, Uncovering };

struct ScreenFade {
    FadePhase phase = FadePhase::Covering;
    // Counts down while covering and holding, then up from 0 while uncovering.
    int counter = 0;
    int outFrames = 0;
    int holdFrames = 0;
    int backFrames = 0;
    RwRGBA colour;
};

void showFraction(int frames, int of) {
    setScreenFade(toInt(static_cast<float>(kScreenClear) * static_cast<float>(frames) / static_cast<float>(of)));
}

void cover(Instance* self, ScreenFade& fade) {
    // With `outFrames` of 5 the calls show 204, 153, 102, 51 and 0, and the sixth goes on to the
    // callback. With 0 frames this line is passed over, so there is no division by zero.
    if (fade.counter > 0) return showFraction(--fade.counter, fade.outFrames);
    // Runs once, because the phase changes below. The fade value is set after it, so a value the
    // callback sets does not last.
    if (self->savedCode) self->savedCode(self);
    fade.counter = fade.holdFrames;
    setScreenFade(kScreenCovered);
    fade.phase = FadePhase::Holding;
}

void hold(ScreenFade& fade) {
    if (fade.counter > 0) {
        --fade.counter;
        return;
    }
    // Uncovering counts up, so it has to start from 0.
    fade.counter = 0;
    setScreenFade(kScreenCovered);
    fade.phase = FadePhase::Uncovering;
}

void uncover(Instance* self, ScreenFade& fade) {
    // The last counted frame already shows the whole picture; the controller goes one frame later.
    if (fade.counter < fade.backFrames) return showFraction(++fade.counter, fade.backFrames);
    setScreenFade(kScreenClear);
    del_inst(self);
}

}  // namespace

RwRGBA getScreenFadeColor() { return g_screenFadeColor; }

void setScreenFadeColor(int red, int green, int blue) {
    // The alpha is carried over because it holds the fade value, which a change of colour must not
    // disturb.
    g_screenFadeColor = {toByte(red), toByte(green), toByte(blue), g_screenFadeColor.alpha};
}

int getScreenFade() { return g_screenFadeColor.alpha; }

void setScreenFade(int value) { g_screenFadeColor.alpha = toByte(clampTo(value, kScreenCovered, kScreenClear)); }

Instance* fadeToColorInst_create(RwRGBA colour, int outFrames, int holdFrames, int backFrames,
                                 InstanceCode whenCovered) {
    Instance* self = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, fadeToColorInst_code));
    if (!self) return nullptr;
    record<ScreenFade>(self) = {FadePhase::Covering, outFrames, outFrames, holdFrames, backFrames, colour};
    // Here `savedCode` is not put back into `code`: the controller keeps its own code and calls
    // this one when the screen is covered.
    self->savedCode = whenCovered;
    return self;
}

Instance* fadeToBlackInst_create(int outFrames, int holdFrames, int backFrames, InstanceCode whenCovered) {
    return fadeToColorInst_create({}, outFrames, holdFrames, backFrames, whenCovered);
}

void fadeToColorInst_code(Instance* self) {
    auto& fade = record<ScreenFade>(self);
    setScreenFadeColor(fade.colour.red, fade.colour.green, fade.colour.blue);
    switch (fade.phase) {
    case FadePhase::Covering: cover(self, fade); break;
    case FadePhase::Holding: hold(fade); break;
    case FadePhase::Uncovering: uncover(self, fade); break;
    }
}
