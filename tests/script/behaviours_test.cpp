// The generic behaviours that object types share.
#include <cmath>
#include <utility>

#include "frame/level_request.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "fx/shots/spirit_blast.h"
#include "hero/bullet_list.h"
#include "hero/ghost_wave.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame.h"
#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"
#include "script/generic/appearance.h"
#include "script/generic/attach.h"
#include "script/generic/blow_up.h"
#include "script/generic/colour_keys.h"
#include "script/generic/emitter.h"
#include "script/generic/flock.h"
#include "script/generic/impact.h"
#include "script/generic/measure.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/power_bar.h"
#include "script/generic/queries.h"
#include "script/generic/screen_fade.h"
#include "script/generic/texture_swap.h"
#include "script/generic/wait_for_trigger.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "support/object_stage.h"

namespace {

class Behaviour : public ObjectStage {
protected:
    void SetUp() override { open(); }

    // Emptying the bullet list first leaves this shot as the only one that can hit. The homing bit
    // is set on every shot, so damage code has to look past it to find the type.
    static Instance* throwBlast(const RwV3d& pos, ShotType type, BurstState state = BurstState::Flying) {
        playerBulletsInit(plyrBullet);
        Instance* shot = place(pos);
        record<SpiritBlast>(shot).shotType = type | kShotHomingBit;
        record<SpiritBlast>(shot).burstState = state;
        plyrBullet.add(shot);
        return shot;
    }

    // Counts draws from the start of the random table. Exact expectations matter because one draw
    // more or less shifts every later random value.
    static long draws() { return randIndex - randStart; }
};

// Does nothing; its address serves as the identity that code searches look for.
void markerCode(Instance*) {}

}  // namespace

TEST_F(Behaviour, MeasuresAnglesAndDistances) {
    Instance* a = place();
    // The target is 5 higher but straight ahead along z, so height plays no part in the angle.
    EXPECT_EQ(relAng(a, place({0, 5, 1})), 0.0f);
    EXPECT_NEAR(std::abs(relAng(a, place({0, 0, -1}))), 179.9971f, 2e-4f);
    // The angle reduces to 45 and the target lies at -90, which leaves -135. The tolerance is wide
    // because floats near 360000 are about 0.03 apart.
    a->angY = 360000.0f + 45.0f;
    EXPECT_NEAR(relAng(a, place({-1, 0, 0})), -135.0f, 0.1f);
    a->angY = -270.0f;
    EXPECT_TRUE(isNear(makeMove(a, 2.0f), {2, 0, 0}));

    EXPECT_EQ(posmod(-1.0f, 360.0f), 359.0f);
    EXPECT_EQ(posmod(725.0f, 360.0f), 5.0f);
    // The remainder is taken on ten-thousandths in a 64-bit integer. 2^47 times 10000 is about
    // 1.4e18, still below the limit of about 9.2e18.
    EXPECT_EQ(posmod(0x1p47f, 360.0f), 248.0f);  // an angle that has spun for ages is still measured
    EXPECT_FLOAT_EQ(posmod(-0x1p63f / 10000.0f, 360.0f), 282.41919f);  // the lowest of the wide integers
    // No integer holds these, and a modulus this small scales to nothing.
    for (const auto& [x, m] :
         {std::pair{0x1p63f / 10000.0f, 360.0f}, {1e20f, 360.0f}, {NAN, 360.0f}, {5.0f, 0.00001f}}) {
        EXPECT_EQ(posmod(x, m), 0.0f) << x << " " << m;
    }
    EXPECT_TRUE(isNear(bounceVector(kAxisY, {1, -2, 0}), {1, 2, 0}));
    const RwV3d along = unit({1, 2, 3});
    for (float t = 0.1f; t < 9.0f; t += 0.7f) EXPECT_LT(pointLineDist({}, along, along * t), 0.01f);
    // The line runs along x at height 1, so only the height difference counts: 4 - 1 = 3.
    EXPECT_FLOAT_EQ(pointLineDist({0, 1, 0}, kAxisX, {7, 4, 0}), 3.0f);
}

TEST_F(Behaviour, BuildsFramesInTheOrderScaleZXY) {
    Instance* self = place({1, 2, 3});
    self->scale = uniform(2.0f);
    self->angX = self->angY = self->angZ = 90.0f;
    const RwMatrix& matrix = self->frame->matrix;

    posRotObjectScale(self);
    // With three quarter turns, x goes to y, then z, then back to x, while z goes to -y and stays
    // there. Another order would put these axes elsewhere.
    EXPECT_TRUE(isNear(matrix.right, {2, 0, 0}) && isNear(matrix.at, {0, -2, 0}));
    EXPECT_TRUE(isNear(posRotScalePoint(kAxisZ, self), {1, 0, 3}));
    // The extra turn comes after the other three, carrying x on to y; applied first, it would
    // leave x on z. The unit length shows that this call leaves the scale out.
    posRotObjectPlus(self, Axis::Z, 90.0f);
    EXPECT_TRUE(isNear(matrix.right, kAxisY) && matrix.pos == self->pos);
    position_object(self);
    // The same angles gave -y under the order above, so this function must not be swapped for the
    // others.
    EXPECT_TRUE(isNear(matrix.at, kAxisX));

    self->angY = self->angZ = 0.0f;
    // The angles are ignored and the frame keeps the orientation that position_object left, now
    // scaled by 2. Using angX, still 90, would have turned at to -y.
    posRotScaleNoAngles(self);
    EXPECT_TRUE(isNear(matrix.at, {2, 0, 0}) && isNear(matrix.up, {0, 2, 0}));

    Scene.camera->frame->matrix = rotationMatrix(kAxisY, 90.0f);
    updateHudObject(self);
    // The position is read as an offset in the camera's space. A camera turned by 90 degrees about
    // y carries (1, 2, 3) to (3, 2, -1).
    EXPECT_TRUE(isNear(matrix.pos, {3, 2, -1}));
}

TEST_F(Behaviour, RecentringLeavesTheModelWhereItWas) {
    Instance* self = place({5, 0, 0});
    recenter_object(self);
    EXPECT_TRUE(isNear(self->pos, {5, 1, 0}));
    // The instance moved up by 1, so the vertices must move down by 1 and the frame must be
    // rebuilt; otherwise the corner would not stay at (4, 0, 0).
    EXPECT_TRUE(isNear(transformPoint(geometryOf(self)->vertices[0], self->frame->matrix), {4, 0, 0}));
}

TEST_F(Behaviour, ColoursEveryModelButAPrelitOne) {
    Instance* self = place();
    RpGeometry* geometry = geometryOf(self);
    geometry->flags = kGeometryPrelit;
    setObjectRGBA(self, 1, 2, 3, 4);
    EXPECT_EQ(geometry->flags, kGeometryPrelit);

    geometry->flags = 0;
    alpha_object(self, 40);
    // Another panel is brightened, yet the change shows in the first one's geometry: both share
    // one material. Alpha and brightness also leave each other's channels alone.
    bright_object(place(), 9);
    EXPECT_EQ(geometry->materials[0]->color, (RwRGBA{9, 9, 9, 40}));
    EXPECT_EQ(geometry->flags, kGeometryModulateMaterialColor);
}

TEST_F(Behaviour, PassesNumberedTexturesRound) {
    Instance* self = place();
    auto& materials = geometryOf(self)->materials;
    materials.clear();
    // Names match on "lamp" anywhere, so xlamp1 is number 1. Number 4 is absent, which ends the
    // run at 3 and leaves lamp5 out.
    for (const char* name : {"lamp2", "wood", "xlamp1", "lamp3", "lamp5"}) {
        materials.push_back(Ref<RpMaterial>::adopt(RpMaterialCreate()));
        materials.back()->texture = Ref<RwTexture>::adopt(RwTextureCreate(name, {}));
    }
    // A wait of 2 holds each texture for three frames: the changes fall on frames 1, 4 and 7, and
    // after lamp3 the ring closes on xlamp1.
    createObjTextureSwapInst(self, "lamp", 2);
    for (const char* expected : {"lamp2", "lamp2", "lamp2", "lamp3", "lamp3", "lamp3", "xlamp1"}) {
        runFrames();
        EXPECT_EQ(materials[2]->texture->name, expected);
    }
    EXPECT_EQ(materials[4]->texture->name, "lamp5");

    del_inst(self);
    // The next change was due on frame 10, within these four frames, so a swapper that outlived
    // its object would show here.
    runFrames(4);
    EXPECT_EQ(materials[2]->texture->name, "xlamp1");
}

TEST_F(Behaviour, KeysAllOfAPaletteButItsLastEntry) {
    RwImage image;
    image.palette.assign(256, {30, 60, 91, 255});
    // Black at both ends of the loop's reach: entry 1 must be keyed, while entry 255 must stay
    // opaque.
    image.palette[1] = image.palette[255] = {0, 0, 0, 255};
    const auto texture = Ref<RwTexture>::adopt(RwTextureCreate("smoke", image));
    const auto& palette = texture->image.palette;

    colBlackTrans(texture);
    EXPECT_TRUE(palette[1].alpha == 0 && palette[2].alpha == 255);
    colDarkTrans(texture);
    EXPECT_TRUE(palette[254].alpha == 60 && palette[255].alpha == 255);
    colZeroTrans(texture);
    EXPECT_EQ(palette[0], RwRGBA{});
}

TEST_F(Behaviour, AFadeCoversCallsBackHoldsAndUncovers) {
    static int callbacks = 0;
    // The callback captures nothing, so its counter has to be static. The reference turns false
    // once the fade's instance is deleted.
    const InstanceRef fade = fadeToColorInst_create({1, 2, 3}, 10, 2, 10, [](Instance*) { ++callbacks; });
    runFrames(5);
    // Alpha here is what remains of the picture: 255 is clear and 0 fully covered. Half of ten
    // frames leaves 127.5, cut to 127.
    EXPECT_EQ(getScreenFadeColor(), (RwRGBA{1, 2, 3, 127}));
    runFrames(5);
    EXPECT_TRUE(getScreenFade() == 0 && callbacks == 0);
    // Frame 14, still covered. The callback runs once behind the cover, where a change of scene
    // cannot be seen.
    runFrames(4);
    EXPECT_TRUE(getScreenFade() == 0 && callbacks == 1);
    runFrames();
    // The first of ten uncovering steps gives 25.5, cut to 25. Full clarity comes on frame 24, and
    // the fade deletes itself one frame later.
    EXPECT_EQ(getScreenFade(), 25);
    runFrames(9);
    EXPECT_TRUE(getScreenFade() == 255 && fade);
    runFrames();
    EXPECT_FALSE(fade);
}

TEST_F(Behaviour, APowerBarShowsWhileItsBossIsAheadAndAlive) {
    int health = 12;
    Instance* boss = place({2.95f, 0, 4.05f});  // 36 degrees off the axis
    // The bar keeps the address of health and follows it, so the variable must outlive the bar.
    // The value at creation, 12, becomes the full length.
    const InstanceRef bar = initPowerBar(boss, &health, 0, 1.0f, 1.0f);
    runFrames(2);
    // Out of view the bar is only not shown; its instance lives on and returns when the boss comes
    // within the angle.
    EXPECT_FALSE(powerBar);

    boss->pos = {1.5f, 0, 2.598f};  // 30 degrees
    health = 7;
    runFrames();
    const auto& shown = record<PowerBar>(bar);
    EXPECT_TRUE(powerBar && bar->flags & kPowerBarInView && shown.current == 7 && shown.full == 12);
    EXPECT_NEAR(shown.offsetX, -256.0f, 0.1f);
    EXPECT_NEAR(shown.offsetY, -170.67f, 0.1f);

    health = 0;
    runFrames();
    // Death of the boss, unlike leaving the view, removes the bar's instance as well.
    EXPECT_FALSE(powerBar || bar);
}

TEST_F(Behaviour, AnObjectBlowsUpAtItsFifthUpdate) {
    const InstanceRef self = place();
    // A stopped object with a stale work value is the hard case: the blow-up has to restart the
    // count and make the object update again, or it would never vanish.
    self->flags |= kFlagNotUpdated;
    self->work[kBlowUpCount] = 9999;
    genObjectBlowUp(self);
    runFrames(4);
    EXPECT_TRUE(self);
    runFrames();
    EXPECT_FALSE(self);
}

TEST_F(Behaviour, AFlockStaysNearHomeAndRestsWhenFar) {
    const int type = g_objTOC_loadDffByName("panel");
    const FlockTuning bats{true, false, 2.0f, 0.4f, 1.3f, 0.997f, 0.007f, 0.0005f, 0.0002f, 0.3f, 0.1f, 0.1f, 1.0f};
    createFlock({}, type, 2, bats);
    EXPECT_EQ(numinst, 0);
    createFlock({0, 0, 9}, type, 3, bats);
    // Seven draws for each of three members. The total also shows that the first call, which
    // created nothing, drew nothing.
    EXPECT_EQ(draws(), 3 * 7);
    const RwV3d start = inst[0].pos;
    runFrames(2);
    EXPECT_EQ(inst[0].pos, start);
    EXPECT_NE(inst[0].scale.y, inst[0].scale.x);

    createFlock({0, 0, 4}, type, 150, bats);
    // 150 were asked for, but a flock is capped at 99. The resting flock holds slots 0 to 2, so
    // the loop below starts at slot 3.
    EXPECT_EQ(numinst, 3 + 99);
    runFrames(3000);
    for (int slot = 3; slot < numinst; ++slot) {
        EXPECT_LT(vecRange(inst[slot].pos, {0, 0, 4}), 4.0f);
        // The pulls change only the heading: the speed is brought back to the tuned 0.007.
        EXPECT_NEAR(RwV3dLength(inst[slot].vel), 0.007f, 1e-4f);
    }
}

TEST_F(Behaviour, AFlockWithoutRoomOrRangesStillFlies) {
    while (numinst < kMaxInstances - 2) place();
    // Only two slots are free for ten members. The ranges are left out, and a division by one of
    // them would turn the position into NaN, which fails the check below.
    createFlock({0, 0, 2}, inst[0].tocIndex, 10, {.speed = 0.01f, .homePull = 1.0f, .neighbourPull = 1.0f});
    runFrames(5);
    // The newest instance heads objectList. Five frames at 0.01 carry it 0.05 from home.
    EXPECT_NEAR(vecRange(objectList->pos, {0, 0, 2}), 0.05f, 0.01f);
}

TEST_F(Behaviour, AnImpactRaisesARingOfDustThatFades) {
    createImpact({0, 3, 2}, 0.04f, 0.5f);
    const InstanceRef ring = objectList;
    ASSERT_EQ(ring->numParticles, 12);
    // Particle 3 of 12 stands a quarter of the way round, so the whole radius of 0.5 lies along x.
    // Its height does not follow the 3 that was passed in.
    EXPECT_TRUE(isNear(ring->particles[3].pos, {0.5f, 0.5f, 2}));
    runFrames(50);
    // The ring has grown by 0.2 in 50 frames, 0.004 a frame, and is deleted on the next one.
    EXPECT_TRUE(isNear(ring->particles[3].pos, {0.7f, 0.5f, 2}, 0.002f));
    runFrames();
    EXPECT_FALSE(ring);
}

TEST_F(Behaviour, AnEmitterSpraysAlongItsFacingUntilItIsSwitchedOff) {
    Instance* parent = place({0, 0, 2});
    parent->scale = {0.1f, 0.1f, 0.01f};
    instSetup_bpSystem(parent->index);
    const InstanceRef pool = record<EmitterParent>(parent).emitter;
    EXPECT_EQ(draws(), 1 + 75);
    runLine("bpSys_setProps: true 1000 1000 2 2", parent);
    runFrames();
    EXPECT_EQ(draws(), 1 + 75 + 1 + 75 * 3);

    runFrames(100);
    for (const Particle& particle : liveParticles(pool)) {
        const RwV3d flown = particle.pos - parent->pos;
        // A dot product of 0.98 keeps each particle within about 11 degrees of the facing
        // direction.
        EXPECT_GT(dot(unit(flown), kAxisZ), 0.98f);
        // Size follows alpha: 0.16 at an alpha of 70, shrinking towards 0.08 as the particle
        // fades.
        EXPECT_NEAR(particle.size, 0.08f + 0.08f * particle.rgba.alpha / 70.0f, 1e-5f);
    }

    runLine("bpSys_setTime: false 1000 1e9", parent);
    runFrames(300);
    // Finished particles are not removed from the pool but parked far below the world, so they
    // still appear in this loop.
    for (const Particle& particle : liveParticles(pool)) EXPECT_LT(particle.pos.y, -99000.0f);

    del_inst(parent);
    // The pool is a separate instance and needs a frame to notice that its parent is gone.
    runFrames();
    EXPECT_FALSE(pool);
}

TEST_F(Behaviour, ThingsFallBounceAndStandOnTheGround) {
    Instance* ball = place({0, 0.2f, 0}, bounceCode);
    ball->bboxMin.y = -0.1f;
    ball->motion.restitution = 0.5f;
    while (ball->motion.velocity.y <= 0.0f) runFrames();
    // The box reaches 0.1 below the centre, so the ball is set down at exactly that height when it
    // bounces.
    EXPECT_NEAR(ball->pos.y, 0.1f, 1e-4f);
    // The fall of 0.1 gathers about 0.0072, and a restitution of 0.5 returns half of it upwards.
    EXPECT_NEAR(ball->motion.velocity.y, 0.0036f, 2e-4f);

    Instance* post = place({3, 4, 3}, floorCode);
    runFrames();
    EXPECT_TRUE(isNear(post->frame->matrix.pos, {3, 0, 3}));
}

TEST_F(Behaviour, ALobbedShotEndsOnTheHeroOnTheGroundOrInTime) {
    Instance* hero = placeHero({0, 5, 1});
    const auto lob = [](const RwV3d& from, const RwV3d& velocity) {
        Instance* shot = place(from, launchCode);
        setAtomicFlags(shot, 0);
        record<Launch>(shot) = {velocity, kGravity, 40};
        return InstanceRef(shot);
    };
    // One shot for each ending: the first covers the distance of 1 in about 14 frames, the second
    // meets the ground in about 10, and the third hangs high up until its 40 frames are spent.
    const InstanceRef hit = lob({0, 5, 0}, {0, 0, 0.075f});
    const InstanceRef landed = lob({5, 0.5f, 0}, {0, -0.05f, 0});
    const InstanceRef spent = lob({9, 9, 0}, {});
    // The plain pointer is kept only for comparing: the reference reads as empty once the shot is
    // deleted.
    const Instance* attacker = hit;
    runFrames(40);
    EXPECT_TRUE(!hit && !landed && spent && hero->hitLink == attacker);
    runFrames();
    EXPECT_FALSE(spent);
}

TEST_F(Behaviour, TheHeroCarriesOneThingAtATime) {
    placeHero({0, 0, 0.5f});
    dorrelFrames[kHeroFrameRightHand] = place({0.2f, 0, 0})->frame;
    // This one is nearer to the hero but older. The newest object gets its turn first and takes
    // the hand, so this one must stay where it lies.
    Instance* second = place({0, 0, 0.52f}, grabmeCode);
    Instance* first = place({0, 0, 0.55f}, grabmeCode);
    runFrames();
    EXPECT_TRUE(isNear(first->pos, {0.19f, -0.005f, 0.5f}));
    EXPECT_EQ(second->pos.z, 0.52f);
}

TEST_F(Behaviour, AnAttachedObjectRidesOnItsBoneWhileTheParentLasts) {
    Instance* parent = place({5, 0, 0});
    parent->angY = 90.0f;
    // Setting angY alone does not change the matrix, so the frame is built here for the attached
    // object to use.
    posRotObject(parent);
    Instance* hat = place({}, attachCode);
    record<Attachment>(hat) = {parent, place({0, 2, 0})->frame, {0, 0, 1}, {90, 0, 0}};
    runFrames();
    // The offset of 1 along z turns with the parent to x: 5 + 1 gives 6, and the bone adds the
    // height of 2. The hat's own quarter turn brings its up axis to z, and the parent's turn
    // brings that to x.
    EXPECT_TRUE(isNear(hat->pos, {6, 2, 0}) && isNear(hat->frame->matrix.up, kAxisX));

    del_inst(parent);
    runFrames(3);
    EXPECT_TRUE(isNear(hat->pos, {6, 2, 0}));
}

TEST_F(Behaviour, AWaitingObjectAppearsWhenItsCounterIsReached) {
    int stage = 0;
    Instance* door = place({}, markerCode);
    instSetup_waitForTrigger(door->index);
    // The counter is watched through its address, and 1 is the value to reach. The setup comes
    // first, remembering the object's own code so that it can be put back.
    record<WaitForTrigger>(door) = {1, &stage};
    runFrames();
    EXPECT_EQ(door->renderMode, RenderMode::Hidden);
    stage = 1;
    runFrames();
    EXPECT_TRUE(door->renderMode == RenderMode::Blended && door->code == markerCode);
}

TEST_F(Behaviour, SearchesPreferTheNewestAndSkipTheCaller) {
    Instance* older = place({1, 0, 0}, markerCode);
    Instance* newer = place({-1, 0, 0}, markerCode);
    Instance* self = place({}, markerCode);
    EXPECT_EQ(getClosestInstanceByName("Panel", {}), self->index);
    // Both neighbours are exactly 1 away, and the tie goes to the newer one.
    EXPECT_EQ(getNextClosestInstanceByName("panel", {}), newer->index);
    EXPECT_EQ(getClosestInstanceByName("nothing", {}), kNoSlot);
    EXPECT_EQ(getFirstInstanceInSph(self->tocIndex, {2, 0, 0}, 1.5f), older->index);
    EXPECT_EQ(getNearestInstance(self, markerCode), newer->index);
    // The range is exclusive: a neighbour at exactly 1.0 does not count.
    EXPECT_EQ(getNearestInstanceWithInRange(self, markerCode, 1.0f), kNoSlot);

    // The lower height bound is exclusive too: objects level with the caller fail at 0 and pass at
    // -1.
    EXPECT_FALSE(hitObjCode(self, markerCode, 2.0f, 0.0f, 1.0f));
    EXPECT_TRUE(hitObjCode(self, markerCode, 2.0f, -1.0f, 1.0f) && self->hitLink == newer && !newer->hitLink);
    EXPECT_EQ(pointHitObjCode({}, self, markerCode, 2.0f), newer);
    // The hit above marked newer as struck, so an identical call moves on to the next victim.
    EXPECT_EQ(pointHitObjCode({}, self, markerCode, 2.0f), older);
    EXPECT_TRUE(collideObjCode(self, markerCode, 2.0f, -1.0f, 1.0f));
    // Only the first object met is pushed, out to about the radius of 2; older stays where it was.
    EXPECT_TRUE(newer->pos.x < -1.9f && older->pos.x == 1.0f);
}

TEST_F(Behaviour, EachBlastDoesItsOwnDamage) {
    const struct {
        ShotType type;
        BurstState state;
        float distance;
        int damage;
        bool shotLinked;
        bool victimLinked;
    } cases[] = {
        {kShotNormal, BurstState::Flying, 0.9f, 2, true, true},
        {kShotNormal, BurstState::Bursting, 1.1f, 0, false, false},
        {kShotIce, BurstState::Flying, 0.9f, 1, true, true},
        {kShotFire, BurstState::Flying, 1.1f, 0, false, false},
        {kShotFire, BurstState::Bursting, 1.19f, 3, true, true},
        {kShotCharged, BurstState::Flying, 0.9f, 0, true, false},
        {kShotCharged, BurstState::Flash, 1.24f, 10, false, true},
        {kShotBlue, BurstState::Flash, 0.9f, 30, false, true},
    };
    for (const auto& each : cases) {
        // The index names the failing row. It relies on the loop taking each row by reference,
        // since a copy would have an unrelated address.
        SCOPED_TRACE(&each - cases);
        Instance* victim = place();
        Instance* shot = throwBlast({each.distance, 0, 0}, each.type, each.state);
        EXPECT_EQ(hitByDorrelWeapons({}, victim, 1.0f), each.damage);
        EXPECT_EQ(shot->hitLink == victim, each.shotLinked);
        EXPECT_EQ(victim->hitLink == shot, each.victimLinked);
        // A linked shot is spent and does nothing more. An unlinked flash hurts again on every
        // call, so callers must expect repeated damage.
        EXPECT_EQ(hitByDorrelWeapons({}, victim, 1.0f), each.shotLinked ? 0 : each.damage);
    }
}

TEST_F(Behaviour, TheRamAndTheGhostWaveHitEverywhereButInTheFinalBattle) {
    Instance* hero = placeHero({});
    Instance* victim = place();
    hero->flags |= kHeroFlagComet;
    dorrelStats.comet = 15;
    // Damage waiting for the hero is cleared by a successful ram, but not by the attempt at 15,
    // one short of the threshold.
    dorrelStats.pendingDamage = 5;
    EXPECT_EQ(hitByDorrelWeapons({}, victim, 0.2f), 0);
    dorrelStats.comet = 16;
    EXPECT_EQ(hitByDorrelWeapons({}, victim, 0.2f), kDamageCometRam);
    EXPECT_TRUE(hero->hitLink == victim && dorrelStats.pendingDamage == 0 && heroRecord().localSpeed.z == -32.0f);

    ghostWaveCodeObj = place();
    // The wave is a lane, not a sphere: it still hits 9 behind its object but ends between 2.9 and
    // 3 in front, and a point 0.3 to the side is clear of it.
    EXPECT_EQ(hitByDorrelWeapons({0.1f, 0, 2.9f}, victim, 0.2f), kDamageGhostWave);
    EXPECT_EQ(hitByDorrelWeapons({0.1f, 0, -9.0f}, victim, 0.2f), kDamageGhostWave);
    EXPECT_EQ(hitByDorrelWeapons({0.1f, 0, 3.0f}, victim, 0.2f), 0);
    EXPECT_EQ(hitByDorrelWeapons({0.3f, 0, 1.0f}, victim, 0.2f), 0);

    level = kFinalBattleLevel;
    // This point lies within reach of both the ram and the wave, so the zero comes from the level
    // alone.
    EXPECT_EQ(hitByDorrelWeapons({}, victim, 0.2f), 0);
}
