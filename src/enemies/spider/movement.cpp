/*
 * Moves a spider one frame at a time over its surface, and turns its body and gun toward the hero.
 * Steering for home comes first, then either a turn already under way or a step; a step that fails
 * starts a turn. The turn lives in turnCount and a flag, so it carries on over later frames.
 */
#include "enemies/spider/movement.h"

#include "enemies/spider/spider.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "world/ai_tuning.h"
#include "world/collision/lines.h"

namespace {

constexpr float kRadian = 57.2957763671875f;  // in degrees
constexpr float kTurnStep = 5.0f;
constexpr float kProbeDepth = 0.3f;  // beyond the surface

void steerHome(Instance* self, const Spider& spider) {
    const RwV3d home = horizontal(spider.spawnPos - self->pos);
    if (RwV3dLength(home) > aiValue(SPIDER_PATROL_RADIUS)) AiSetRotateFromRadius(self, home, spider.moveSpeed);
}

// The way it turns goes by its heading's sector, so that it does not dither in a corner.
void startTurn(const Instance* self, Spider& spider) {
    // Headings of 10 and 50 degrees lie in sectors 0 and 1, so the first turns negative and the
    // second positive.
    spider.set(SPIDER_TURN_POSITIVE, toInt(self->angY) / 45 % 2 != 0);
    spider.turnCount = toInt(10.0f + 20.0f * randOneNew());
}

void turnOnTheSpot(Instance* self, Spider& spider) {
    --spider.turnCount;
    self->angY += spider.is(SPIDER_TURN_POSITIVE) ? kTurnStep : -kTurnStep;
    // Only the step is rebuilt here, not the position, so the next stepForward sets off along the
    // new heading.
    self->vel = spiderForward(self) * spider.moveSpeed;
}

bool stepForward(Instance* self, const Spider& spider) {
    const RwV3d ahead = self->pos + self->vel + spiderForward(self) * aiValue(SPIDER_COLLIDE_RADIUS);
    // The probe crosses the surface from the spider's side. With an offset of 0.4 on a floor it
    // runs from 0.4 above the point ahead to 0.7 below it; with -0.4 under a ceiling, from 0.4
    // below to 0.7 above.
    const float depth = spider.heightOffset + (spider.is(SPIDER_ON_FLOOR) ? kProbeDepth : -kProbeDepth);
    RwV3d surface;
    if (!line_hit_all(surface, ahead + kAxisY * spider.heightOffset, ahead - kAxisY * depth)) return false;
    if (line_check(self->pos, ahead + self->vel)) return false;
    self->pos.y = surface.y + spider.heightOffset;
    self->pos += self->vel;
    return true;
}

}  // namespace

RwV3d spiderForward(const Instance* self) {
    const float yaw = toRadians(self->angY);
    return {-std::sin(yaw), 0.0f, -std::cos(yaw)};
}

float spiderTurnAwayFrom(const Instance* self, const RwV3d& direction) {
    // For a direction along +x and a yaw of -100 the raw turn is 190, which becomes -170. One
    // correction of 360 is enough only while the raw turn stays within 540 either way.
    const float turn = game::atan2f(direction.x, direction.z) * kRadian - self->angY;
    return turn > 180.0f ? turn - 360.0f : turn < -180.0f ? turn + 360.0f : turn;
}

void spiderAiMove(Instance* self) {
    auto& spider = record<Spider>(self);
    steerHome(self, spider);
    if (spider.turnCount != 0) {
        turnOnTheSpot(self, spider);
    } else if (!stepForward(self, spider)) {
        startTurn(self, spider);
    }
}

void spiderAimAtHero(Instance* self) {
    const auto& spider = record<Spider>(self);
    const RwV3d fromHero = self->pos - dorrelInst->pos;
    // Takes 7% of the remaining turn each frame, so 100 degrees off shrinks to 93 and then to
    // 86.5.
    self->angY += 0.07f * spiderTurnAwayFrom(self, fromHero);
    if (!spider.gunFrame) return;

    // The angle is measured from straight up: 90 for a hero level with the spider, 180 for one
    // right below, before the attack's error scales it.
    float fromZenith = spider.aimFactor * game::atan2f(RwV3dLength(horizontal(fromHero)), -fromHero.y) * kRadian;
    if (spider.is(SPIDER_ON_FLOOR)) fromZenith = -fromZenith - 180.0f;
    // Replace discards the last aim, so the angles do not add up from frame to frame; it has to
    // come before the PostConcat.
    RwFrameRotate(spider.gunFrame, kAxisZ, -fromZenith, RwCombine::Replace);
    RwFrameRotate(spider.gunFrame, kAxisY, -90.0f, RwCombine::PostConcat);
}
