/*
 * Runs scripted base objects through counted frames and checks where their position, rotation and
 * scale channels end up, how switches flip bits in one shared toggle word, and how followers react
 * to those bits. Each test sets an object up as a base object first, feeds it script lines, lets
 * frames pass and then reads the instance or its objB record. A frame lasts 0.016 of the script's
 * time, so 125 frames cover a time of 2. Script axes differ from engine axes: the third offset
 * moves y, and the third rotation turns angY.
 */
#include "script/generic/base_object.h"

#include "frame/level_request.h"
#include "frame/random.h"
#include "fx/shots/spirit_blast.h"
#include "hero/movement.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"
#include "support/object_stage.h"

namespace {

class BaseObject : public ObjectStage {
protected:
    void SetUp() override { open("define_obj: panel basic panel.dff\ndefine_obj: lvl16_swing basic panel.dff"); }

    static Instance* placeBase(const RwV3d& pos, std::initializer_list<std::string_view> lines) {
        Instance* self = place(pos);
        scriptExe_setupAs_objBase(self);
        // A refused line is reported by its text, and the remaining lines still run.
        for (const std::string_view line : lines) EXPECT_TRUE(runLine(line, self)) << line;
        return self;
    }

    // A blast that hangs at the point for one frame. True when something took it.
    static bool shoot(const RwV3d& point) {
        Instance* blast = instanceAt(init_inst(point, kUntyped, InstanceKind::Code, spiritBlastCode));
        // Without this flag the blast's own code could move it off the point before the switch
        // tests it.
        blast->flags |= kFlagNotUpdated;
        runFrames();
        del_inst(blast);
        return blast->hitLink;
    }

    // Switch n owns bit n, so comparing the whole word also shows that no other switch fired.
    static std::uint32_t toggles() { return record<SwitchManager>(g_objBMan).toggles; }
};

}  // namespace

TEST_F(BaseObject, AShotSwitchSendsADoorBackOnce) {
    placeBase({}, {"objb_pos_to: 0 0 0 0 0.01 0 1", "objb_is_a_switch: false 3 shoot_me 1 0.3"});
    // The door rises before any shot, while bit 3 is still clear. 200 frames are 3.2 in script
    // time, well beyond the travel time of 1.
    Instance* door = placeBase({5, 0, 0}, {"objb_pos_to: 0 0 0 0 0 2 1", "objb_has_parent_switch: 3 -1 0"});
    runFrames(200);
    EXPECT_EQ(door->pos, (RwV3d{5, 2, 0}));

    EXPECT_FALSE(shoot({0, -0.01f, 0.05f}));  // under its base
    EXPECT_FALSE(shoot({0, 0.1f, 0.2f}));     // near, but not touching
    EXPECT_TRUE(shoot({0, 0.1f, 0.05f}));
    EXPECT_EQ(toggles(), 1u << 3);
    runFrames(200);
    EXPECT_EQ(door->pos, (RwV3d{5, 0, 0}));
    EXPECT_EQ(record<objB>(door).pos.state, ChannelState::Stopped);

    // The same point that hit before is now ignored, so the bit cannot flip back.
    EXPECT_FALSE(shoot({0, 0.1f, 0.05f}));
    EXPECT_EQ(toggles(), 1u << 3);
}

TEST_F(BaseObject, FollowersRunByTheirRuleWhileTheHeroIsNearASwitch) {
    Instance* hero = placeHero({0, 0, 3});
    placeBase({}, {"objb_rot_to: 0 0 0 0 0 0 0.001", "objb_is_a_switch: false 31 In_Range -1 1"});
    placeBase({}, {"objb_is_a_switch: false 4 in_range -1 1"});                                 // has no motion
    // The word has 32 bits, 0 to 31. Number 32 must set none of them, nor wrap round to bit 0.
    placeBase({}, {"objb_rot_to: 0 0 0 0 0 0 1", "objb_is_a_switch: false 32 in_range -1 1"});  // has no bit
    const ObjBChannel& whenOn =
        record<objB>(placeBase({}, {"objb_rot_const: 0 0 9 1", "objb_has_parent_switch: 31 1 1"})).rot;
    const ObjBChannel& whenOff =
        record<objB>(placeBase({}, {"objb_rot_const: 0 0 9 1", "objb_has_parent_switch: 31 1 0"})).rot;

    // The switch's range is 1, yet 1.05 still counts as near and 1.15 does not, so the edge lies
    // between them. Both followers turn at a constant rate and differ only in the last number of
    // their rule: 1 runs while the bit is set, 0 while it is clear.
    hero->pos.z = 1.05f;
    runFrames(160);
    EXPECT_EQ(toggles(), 1u << 31);
    EXPECT_TRUE(whenOn.state == ChannelState::Running && whenOff.state == ChannelState::Stopped);

    hero->pos.z = 1.15f;
    runFrames(160);
    EXPECT_EQ(toggles(), 0u);
    EXPECT_TRUE(whenOn.state == ChannelState::Stopped && whenOff.state == ChannelState::Running);
}

TEST_F(BaseObject, ChannelsGatherSpeedAndSwingBetweenTheirEnds) {
    Instance* self = placeBase({}, {"objb_scale_between: 0 0 0 2 0 0 0.5", "objb_rot_const: 0 0 90 2"});
    runFrames();
    // Speed is held in thousandths, so a steady rotation starts at 0.008 of its full rate. The 150
    // frames that follow let it reach full rate before the yaw is measured.
    EXPECT_EQ(record<objB>(self).rot.speed, 8);
    runFrames(150);

    const float yaw = self->angY;
    float least = 9.0f;
    float most = 0.0f;
    // 125 frames make one turn of 90 degrees at 90 per 2. One way of the scale swing takes 31.25
    // frames, so both ends are passed; the offsets 0 and 2 add to a scale of 1. The exact
    // comparison needs each end to be landed on, not overshot.
    for (int i = 0; i < 125; ++i) {
        runFrames();
        least = std::min(least, self->scale.x);
        most = std::max(most, self->scale.x);
    }
    EXPECT_NEAR(self->angY - yaw, 90.0f, 0.01f);
    EXPECT_TRUE(least == 1.0f && most == 3.0f);
}

TEST_F(BaseObject, ATimeOfZeroIsOverAtOnce) {
    // A division by this time would give infinity or NaN. Instead the move jumps to its end, and
    // the steady rotation adds nothing.
    Instance* self = placeBase({}, {"objb_pos_to: 0 0 0 4 0 0 0", "objb_rot_const: 1 1 1 0"});
    // A switch that starts off: its channel stands still, at no speed.
    Instance* still = placeBase({0, 0, 5}, {"objb_pos_between: 0 0 0 4 0 0 0", "objb_is_a_switch: false 3 none 1 0"});
    runFrames(2);
    EXPECT_EQ(self->pos.x, 4.0f);
    EXPECT_EQ(self->angY, 0.0f);
    EXPECT_EQ(still->pos, (RwV3d{0, 0, 5}));
}

// Only a time of 0 is out of the ordinary. A very short one below 0 runs backwards, and a steady motion of a very
// short time takes great steps: each value moves as long as a float can hold where it leads.
TEST_F(BaseObject, AVeryShortTimeRunsAsAnyOther) {
    Instance* back = placeBase({}, {"objb_pos_to: 0 0 0 4 0 0 -0.0000005"});
    Instance* fast = placeBase({0, 0, 5}, {"objb_rot_const: 1 0 0 0.0000005"});
    Instance* beyond = placeBase({0, 0, 9}, {"objb_rot_const: 1e30 1 0 1e-30"});
    runFrames();
    EXPECT_EQ(back->pos.x, 0.0f);
    EXPECT_EQ(record<objB>(back).pos.state, ChannelState::Stopped);
    // This comes to 256 degrees in a single frame.
    const float step = 0.016f * 0.008f / 0.0000005f;  // at the first frame's speed of 8 thousandths
    EXPECT_NEAR(fast->angX, step, 1e-3f);
    // 1e30 over 1e-30 is 1e60, beyond the float limit of about 3.4e38, so this axis stays put
    // while angZ, at about -1.28e26, still moves.
    EXPECT_EQ(beyond->angX, 0.0f);
    EXPECT_EQ(beyond->angY, 0.0f);
    EXPECT_FLOAT_EQ(beyond->angZ, -0.016f * 0.008f / 1e-30f);  // the script's second axis, turned like an offset
}

TEST_F(BaseObject, ASpazChannelRestsWhenFarAndDriftsHomeWhenStopped) {
    Instance* far = placeBase({0, 0, 6}, {"objb_rot_spaz: 0 0 0 0 0 50 1"});
    runFrames();
    const float* nextDraw = randIndex;
    // Setup and first frame together take one draw. The pointer then stands still, which shows
    // that the resting channel draws no new targets.
    EXPECT_EQ(nextDraw, randStart + 1);
    runFrames(10);
    EXPECT_EQ(randIndex, nextDraw);

    far->pos.z = 2.0f;
    ObjBChannel& channel = record<objB>(far).rot;
    // The channel is put in mid-travel by hand, so that stopping has a way left to go before it
    // may report Stopped.
    channel.t = 0.9f;
    channel.state = ChannelState::Stopping;
    runFrames(600);
    EXPECT_EQ(far->angY, 0.0f);
    EXPECT_EQ(channel.state, ChannelState::Stopped);
}

TEST_F(BaseObject, PushesTheHeroOutOnceAFrame) {
    placeHero({0, 1, 0.04f});
    Instance* wall = placeBase({}, {});
    runFrames();
    EXPECT_EQ(gObjMove, RwV3d{});

    runLine("objb_hasCollision: true", wall);
    runFrames();
    // The frame has already pushed the hero, so this extra call must add nothing. A second push
    // would give about 0.12, outside the tolerance.
    objB_checkPlayerCollision(wall);
    EXPECT_TRUE(isNear(gObjMove, {0, 0, 0.06f}, 0.02f));
}

TEST_F(BaseObject, ThePorchSwingDrawsANewAmplitudeAtEachEnd) {
    level = kHouseLevel;
    Instance* swing = placeBase({}, {"objb_rot_between: -1 0 0 1 0 0 0.2"});
    // The type is changed after setup, so the swing's special case has to be recognised while it
    // runs. It also depends on the level set above.
    swing->tocIndex = g_objTOC_findIndexForName("lvl16_swing");
    const ObjBChannel& channel = record<objB>(swing).rot;
    while (channel.dir > 0) runFrames();
    // On reaching the upper end, only the end it now heads for is redrawn: a draw of 0.5 would
    // give -9. The fixed table index means that one extra draw anywhere earlier breaks this test.
    EXPECT_FLOAT_EQ(channel.from.x, -(4.0f + 10.0f * randStart[1]));
    EXPECT_EQ(channel.to.x, 1.0f);
    while (channel.dir < 0) runFrames();
    EXPECT_FLOAT_EQ(channel.to.x, 4.0f + 10.0f * randStart[5]);
}
