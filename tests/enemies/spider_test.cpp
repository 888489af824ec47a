/*
 * Checks that a spider whose least patrol speed is tuned to zero still moves, but with its leg
 * animation stopped.
 */
#include "enemies/spider/spider.h"

#include "enemies/spider/states.h"
#include "support/test_world.h"
#include "world/ai_tuning.h"

namespace {

class Spiders : public TestWorld {
protected:
    Spiders() { makeWorld({floorAt(-5.0f)}); }
    ~Spiders() override { AICnt = tuning_; }

private:
    // Copied before a test changes the global tuning, so that the destructor can put it back for
    // the tests that follow.
    decltype(AICnt) tuning_ = AICnt;
};

}  // namespace

TEST_F(Spiders, WithoutALeastPatrolSpeedTheirLegsStayStill) {
    AICnt[SPIDER_MIN_PATROL_SPEED].value = 0.0f;
    AICnt[SPIDER_MAX_PATROL_SPEED].value = 0.01f;
    AICnt[SPIDER_DECELERATE_RATE].value = 0.9f;
    for (auto* start : {spiderAiPatrolInit, spiderAiPauseInit}) {
        Instance* spider = makeMarker();
        spider->vel = kAxisZ * 0.01f;  // what a pause slows down from
        start(spider);
        EXPECT_GT(RwV3dLength(spider->vel), 0.0001f);
        EXPECT_EQ(spider->animSpeed, 0.0f);
    }
}
