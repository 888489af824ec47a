/*
 * Turns a request for a label into an object of its own, which counts the delay down, plays the
 * label once and then deletes itself.
 */
#include "hero/companions/play_label.h"

#include "hero/hero.h"
#include "hero/parking.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr std::size_t kMaxLabelLength = 127;

struct PlayLabel {
    int labelDelay = 0;
    std::string labelName;
    bool parksHero = false;
};

}  // namespace

void setup_playLabel(std::string_view label, int delay, bool parkHero) {
    if (Instance* object = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, playLabelCode))) {
        // The label is copied, so the caller's text need not outlive the call; anything beyond 127
        // characters is cut off.
        record<PlayLabel>(object) = {delay, std::string(label.substr(0, kMaxLabelLength)), parkHero};
    }
}

void playLabelCode(Instance* object) {
    auto& request = record<PlayLabel>(object);
    if (request.labelDelay-- > 0) return;
    globalTomAnim_playLabel(request.labelName);
    if (request.parksHero && dorrelInst) dorrelInst->code = playerWaitCode;
    del_inst(object);
}
