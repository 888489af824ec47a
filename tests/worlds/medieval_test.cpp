// The medieval world's set pieces on a bare stage.
#include "frame/maths.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "platform/engine/matrix.h"
#include "script/object_catalogue.h"
#include "support/object_stage.h"
#include "worlds/medieval/drawbridge.h"
#include "worlds/medieval/sign.h"

namespace {

class MedievalSetPiece : public ObjectStage {
protected:
    void SetUp() override {
        open(
            "define_obj: panel basic panel.dff\n"
            "define_obj: chain0 basic panel.dff\n"
            "define_obj: chain1 basic panel.dff");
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

}  // namespace
