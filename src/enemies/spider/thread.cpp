/*
 * Draws a spider's thread as a string particle with two ends, one left at the anchor and the other
 * moved to its owner each frame. The thread removes itself when the owner is gone or its fade has
 * run out.
 */
#include "enemies/spider/thread.h"

#include "fx/draw/special.h"
#include "fx/effect_steps.h"

namespace {

struct SpiderThread {
    InstanceRef threadOwner;
    int threadAlpha = 255;  // once below that, it fades by itself
};

}  // namespace

Instance* createSpiderThread(Instance* owner, const RwV3d& anchor, float width) {
    Instance* self = instanceAt(init_string_particle_inst(anchor, spiderThreadCode, string_particles_drawcode, 2, 2));
    if (!self) return nullptr;
    self->radius = 100.0f;
    record<SpiderThread>(self).threadOwner = owner;
    add_string_particle(self, anchor, width, sprites[kSpriteTrail], kOpaqueWhite);
    return self;
}

void spiderThreadCode(Instance* self) {
    auto& thread = record<SpiderThread>(self);
    // At 255 the second half stops short and nothing is counted. Once below, alpha drops by 1 a
    // frame, and the thread is deleted on the frame that finds it at 0.
    if (!thread.threadOwner || (thread.threadAlpha < 255 && thread.threadAlpha-- == 0)) return del_inst(self);
    for (std::span<Particle> ends : liveGroups(self)) {
        ends[1].pos = thread.threadOwner->pos;
        ends[0].rgba.alpha = ends[1].rgba.alpha = toByte(thread.threadAlpha);
    }
}

void cutSpiderThread(Spider& spider) {
    // Cleared along with the slot, so that flinch and makeBaby no longer take the spider for a
    // hanging one.
    spider.set(SPIDER_ON_THREAD, false);
    dropInstance(spider.threadSlot);
}
