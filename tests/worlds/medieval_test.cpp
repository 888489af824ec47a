// The medieval world's set pieces on a bare stage.
#include <limits>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/save/save_record.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/frame.h"
#include "platform/engine/matrix.h"
#include "script/object_catalogue.h"
#include "support/object_stage.h"
#include "worlds/medieval/chest.h"
#include "worlds/medieval/drawbridge.h"
#include "worlds/medieval/sign.h"

namespace {

class MedievalSetPiece : public ObjectStage {
protected:
    void SetUp() override {
        open(
            "define_obj: panel basic panel.dff\n"
            "define_obj: chain0 basic panel.dff\n"
            "define_obj: chain1 basic panel.dff\n"
            "define_obj: clockdk basic panel.dff\n"
            "define_obj: cliddk basic panel.dff");
        dffSetup_drawbridge();
    }
};

// A small sign or bridge keeps its full-sized model, so the hero meets it anywhere within the sum of the two radii,
// not only within the radius shrunk by the scale.
TEST_F(MedievalSetPiece, SolidPiecesPushTheHeroWithinTheSumOfTheRadii) {
    const struct {
        const char* piece;
        void (*setUp)(int slot);
        RwV3d onModel;  // where the hero stands, 0.04 in front of the model's face
        bool pushed;
    } kCases[] = {
        {"sign", initSign, {0.3f, 0.8f, 0.04f}, true},   // 0.86 away: inside 1 + 0.1, outside 0.5 + 0.1
        {"sign", initSign, {0.9f, 1.6f, 0.04f}, false},  // 1.84 away, on the model but beyond the radii
        {"drawbridge", initDrawbridge, {0.3f, 0.8f, 0.04f}, true},
        {"drawbridge", initDrawbridge, {0.9f, 1.6f, 0.04f}, false},
    };
    for (const auto& [piece, setUp, onModel, pushed] : kCases) {
        SCOPED_TRACE(piece);
        Instance* hero = placeHero({0, 0, -10});
        Instance* self = place({0, 0, 2});
        self->radius = 1.0f;
        self->scale = uniform(0.5f);
        setUp(self->index);
        runFrames();

        const RwMatrix model = self->frame->matrix;
        hero->pos = transformPoint(onModel, model);
        gObjMove = {};
        runFrames();
        if (pushed) {
            EXPECT_TRUE(isNear(gObjMove, unit(model.at) * 0.06f, 0.02f));  // off the face, to his own radius
        } else {
            EXPECT_EQ(gObjMove, RwV3d{});
        }

        del_inst(self);
        del_inst(hero);
        runFrames();
    }
}

// A chest may hold gems worth nearly the largest int. What it adds to the tallies stops at the end of the range.
TEST_F(MedievalSetPiece, AnOpenedChestAddsItsWorthToTheTalliesUpToTheEndsOfTheRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        const char* line;
        int levelBefore;
        int totalBefore;
        int levelAfter;
        int totalAfter;
    } kCases[] = {
        {"chestGems: 1 1 1 1", 2, 5, 20, 23},
        {"chestGems: 7 0 0 214748364", 0, 5, kMost, kMost},  // the total would pass the largest int
        {"chestGems: 7 0 0 214748364", 5, 0, kMost, kMost},  // and here the level's count
        {"chestGems: 0 0 0 214748364", 7, 8, kMost, kMost},  // the one fits exactly
        {"chestGems: 0 0 0 -214748364", -7, -9, kLeast + 1, kLeast},
    };
    const int lockType = g_objTOC_findIndexForName("clockdk");
    level = 3;
    for (const auto& [line, levelBefore, totalBefore, levelAfter, totalAfter] : kCases) {
        SCOPED_TRACE(line);
        Instance* hero = placeHero({0, 0, -10});
        Instance* self = place({0, 0, 2});
        setupInstChest(self->index, ChestType::DarkBox);
        MAX_NUM_OF_GEMS_PER_LEVEL = 0;
        ASSERT_TRUE(runLine(line, self));
        for (Instance* other : listedObjects()) {
            if (other->tocIndex == lockType) del_inst(other);  // shot off
        }
        runFrames();

        dorrelStats.levelGems[level] = levelBefore;
        dorrelStats.totalGems = totalBefore;
        hero->pos = self->pos;
        runFrames();
        EXPECT_EQ(dorrelStats.levelGems[level], levelAfter);
        EXPECT_EQ(dorrelStats.totalGems, totalAfter);

        for (Instance* other : listedObjects()) del_inst(other);
        runFrames();
    }
    dorrelStats = {};
}

}  // namespace
