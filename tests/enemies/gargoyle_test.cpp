/*
 * Puts a gargoyle straight into one state of its flight, steps it by hand with flyGargoyle, then
 * checks the state it moved to and its speed, height or yaw.
 */
#include "enemies/gargoyle/gargoyle.h"

#include "enemies/gargoyle/manoeuvres.h"
#include "fx/shots/spirit_blast.h"
#include "support/test_world.h"

namespace {

class Gargoyles : public TestWorld {
protected:
    static Instance* makeGargoyle(const RwV3d& pos, GargoyleState state) {
        Instance* self = makeMarker(pos);
        auto& gargoyle = record<Gargoyle>(self);
        gargoyle.state = state;
        // The perch is at (0, 1, 0), so a gargoyle at x and z 0 is in line with it.
        gargoyle.perchPos = kAxisY;
        gargoyle.perchYaw = 30.0f;
        aggressionOf(self) = 0.5f;
        self->vel = kAxisX * 0.01f;
        return self;
    }
};

}  // namespace

TEST_F(Gargoyles, ADodgeRightOnTheHeroKeepsItsOwnSpeed) {
    gShootAt = kAxisZ;
    Instance* self = makeGargoyle({}, GargoyleState::Dodging);
    flyGargoyle(self, 0.0f);
    EXPECT_EQ(record<Gargoyle>(self).state, GargoyleState::Swerving);
    // The swerve must keep the length of the 0.01 velocity set in makeGargoyle.
    EXPECT_NEAR(RwV3dLength(self->vel), 0.01f, 1e-6f);
}

TEST_F(Gargoyles, OneOverItsPerchAtThePerchsHeightLandsWithoutASpin) {
    // This frame's climb brings it exactly to the perch's height.
    Instance* self = makeGargoyle({0.0f, 0.979797959f, 0.0f}, GargoyleState::Returning);
    flyGargoyle(self, 2.0f);
    ASSERT_EQ(record<Gargoyle>(self).state, GargoyleState::Spiralling);
    EXPECT_EQ(self->pos.y, 1.0f);
    flyGargoyle(self, 2.0f);
    // The first step in the spiral already gives it the perch's yaw.
    EXPECT_EQ(self->angY, 30.0f);
}
