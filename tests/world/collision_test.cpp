/*
 * Pins down the collision queries: lines, swept spheres, pushes, bounces, cylinders and height
 * casts, against the world and against placed objects. A test builds a world from a few flat
 * faces, puts in a segment or a sphere, and compares the result with geometry that can be worked
 * out by hand. Several calls take the end point by reference and overwrite it with where the move
 * stopped, so the tests set it afresh before reusing it. A face is given by its centre and two
 * half edges, and the order of those edges decides which side is its front.
 */
#include "world/collision/collision.h"

#include "support/test_world.h"
#include "world/collision/sphere_cache.h"
#include "world/heights.h"

using Collision = TestWorld;
using Heights = TestWorld;

TEST_F(Collision, TheBackOfAWallBlocksSightButNotMovement) {
    makeWorld({wallAtZ(0.0f)});
    const RwV3d front{0.5f, 0.0f, 1.0f};
    const RwV3d back{0.5f, 0.0f, -3.0f};

    RwV3d point;
    // The two sight queries stop at either side of a face. The movement query below lets the same
    // segment through from behind and leaves its end alone.
    EXPECT_TRUE(line_check(back, front));
    EXPECT_TRUE(line_hit(point, back, front));
    EXPECT_TRUE(isNear(point, {0.5f, 0.0f, 0.0f}));

    point = front;
    EXPECT_EQ(line_collide(back, point), nullptr);
    EXPECT_EQ(point, front);

    point = back;
    const RpCollisionTriangle* wall = line_collide(front, point);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(isNear(wall->normal, kAxisZ));
    EXPECT_TRUE(isNear(point, {0.5f, 0.0f, 0.0f}));

    // Here too the plain check is two-sided, while collidingPoly ignores a sphere whose centre is
    // behind the face.
    EXPECT_TRUE(sphere_check({0.5f, 0.0f, -0.1f}, 0.2f));
    EXPECT_FALSE(collidingPoly({0.5f, 0.0f, -0.1f}, 0.2f));
    EXPECT_TRUE(collidingPoly({0.5f, 0.0f, 0.1f}, 0.2f));
    EXPECT_FALSE(line_check(point, point));
}

TEST_F(Collision, ARayNamesTheNearestObjectWhereverItsFramePutsIt) {
    makeWorld({wallAtX(-4.0f)});
    Instance* door = makeModel({}, wallAtZ(0.0f, 0.25f));
    // The half size of 0.25 doubles to 0.5, and only so does the ray at z 0.4 meet the door, which
    // now stands at x -1 facing along x.
    door->frame->matrix = scaleMatrix(uniform(2.0f)) * rotationMatrix(kAxisY, 90.0f) * translationMatrix(-kAxisX);
    const RwV3d eye{2.0f, 0.1f, 0.4f};
    const RwV3d far{-6.0f, 0.1f, 0.4f};

    Instance* owner = nullptr;
    RwV3d end = far;
    EXPECT_TRUE(line_collideReturnObject(owner, eye, end));
    EXPECT_EQ(owner, door);
    EXPECT_TRUE(isNear(end, {-1.0f, 0.1f, 0.4f}));
    end = far;
    EXPECT_TRUE(isNear(line_collide(eye, end)->normal, kAxisX));
    // This query sees the world alone and passes through the door to the wall at -4; line_hit_all
    // stops at the door.
    line_hit(end, eye, far);
    EXPECT_NEAR(end.x, -4.0f, 1e-4f);
    line_hit_all(end, eye, far);
    EXPECT_NEAR(end.x, -1.0f, 1e-4f);

    // A scale of nought squashes the door to a point lying right on the ray. It must not be hit,
    // and the owner, still the door from before, has to be cleared when the world is struck.
    door->frame->matrix = scaleMatrix({}) * translationMatrix({-1.0f, 0.1f, 0.4f});
    end = far;
    EXPECT_TRUE(line_collideReturnObject(owner, eye, end));
    EXPECT_EQ(owner, nullptr);
    EXPECT_NEAR(end.x, -4.0f, 1e-4f);
}

TEST_F(Collision, TheSphereCacheServesThirtyTwoGeometriesAFrame) {
    makeWorld({floorAt(-5.0f)});
    RpAtomic* last = nullptr;
    for (int i = 0; i < 33; ++i) {
        last = makeModel({}, wallAtZ(0.0f, 0.1f))->atomic;
        // The first 32 geometries find a place and the 33rd gets null, which callers must expect.
        EXPECT_EQ(add_atomic_to_sphere_cache(last) != nullptr, i < 32);
    }
    // A new frame number is enough to free the places. The cache holds a reference to each
    // geometry it keeps, so it has to be closed for the count to go back down.
    ++framecnt;
    const int references = last->geometry->refCount;
    EXPECT_NE(add_atomic_to_sphere_cache(last), nullptr);
    EXPECT_EQ(last->geometry->refCount, references + 1);
    close_sphere_cache();
    EXPECT_EQ(last->geometry->refCount, references);
}

TEST_F(Collision, ASweptSphereKeepsTheShareOfItsMoveThatRunsAlongTheFloor) {
    makeWorld({floorAt(0.0f)});
    RwV3d end{2.0f, -0.9f, 3.0f};
    EXPECT_TRUE(collide_obj({0.0f, 1.1f, 3.0f}, end, 0.1f));
    // The sphere touches down halfway, at x 1, and the unit of x still to go is kept. It ends
    // about 0.01 above its resting height of 0.1.
    EXPECT_TRUE(isNear(end, {2.0f, 0.11f, 3.0f}, 1e-3f));

    end = {0.0f, -1.0f, 3.0f};
    EXPECT_TRUE(collide_obj({0.0f, 1.0f, 3.0f}, end, 0.1f));
    EXPECT_TRUE(isNear(end, {0.0f, 0.1f, 3.0f}));

    // In by a hair it is put back on the surface; any deeper and the face lets it go.
    end = {0.0f, -1.0f, 3.0f};
    // Starting 0.0001 too deep still counts as a touch, while 0.001 falls through. Without the
    // small allowance, rounding could drop a resting sphere through the floor.
    EXPECT_NE(collide_obj_straight({0.0f, 0.0999f, 3.0f}, end, 0.1f), nullptr);
    EXPECT_NEAR(end.y, 0.1f, 1e-5f);
    end = {0.0f, -1.0f, 3.0f};
    EXPECT_EQ(collide_obj_straight({0.0f, 0.099f, 3.0f}, end, 0.1f), nullptr);
    EXPECT_FALSE(collide_obj(end, end, 0.1f));
}

TEST_F(Collision, ASweptSphereCatchesOnEdgesAndCorners) {
    makeWorld({floorAt(0.0f, 1.0f)});
    RwV3d end{1.3f, -1.0f, 0.0f};
    EXPECT_NE(collide_obj_straight({1.3f, 1.0f, 0.0f}, end, 0.5f), nullptr);
    // The centre is 0.3 beyond the edge at x 1, so contact comes at a height of sqrt(0.25 - 0.09)
    // = 0.4.
    EXPECT_NEAR(end.y, 0.4f, 1e-4f);

    end = {1.3f, -1.0f, 1.3f};
    EXPECT_NE(collide_obj_straight({1.3f, 1.0f, 1.3f}, end, 0.5f), nullptr);
    // At the corner it is 0.3 beyond in both directions, and 0.09 + 0.09 gives the 0.18.
    EXPECT_NEAR(end.y, std::sqrt(0.25f - 0.18f), 1e-4f);

    // Starting in line with an edge, it passes the corner at twice its radius.
    end = {1.2f, -1.0f, 1.0f};
    EXPECT_FALSE(collide_obj({1.2f, 0.0f, 1.0f}, end, 0.1f));
    EXPECT_EQ(end, (RwV3d{1.2f, -1.0f, 1.0f}));
}

TEST_F(Collision, NothingThatSlidesEverLeavesARoom) {
    makeWorld({floorAt(-1.0f),
               wallAtX(-1.0f),
               wallAtZ(-1.0f),
               {kAxisY, kAxisX * 8.0f, kAxisZ * 8.0f},
               {kAxisX, kAxisZ * 8.0f, kAxisY * 8.0f},
               {kAxisZ, kAxisY * 8.0f, kAxisX * 8.0f}});
    RwV3d sphere;
    RwV3d point;
    RwV3d heading;
    for (int step = 0; step < 5000; ++step) {
        // Keeping one heading for 40 steps drives the sphere into walls and corners and makes it
        // slide along them.
        if (step % 40 == 0) heading = randVectorPM() * 0.2f;
        RwV3d end = sphere + heading;
        collide_obj(sphere, end, 0.1f);
        sphere = end;
        // The walls stand at 1 and the radius is 0.1, which leaves the centre 0.9; the extra 0.001
        // is for rounding.
        ASSERT_TRUE(RwBBoxContainsPoint({uniform(0.901f), uniform(-0.901f)}, sphere)) << step;

        // Pulling the point in by a tenth starts each segment clear of the walls it may have
        // stopped on.
        end = point * 0.9f + heading * 4.0f;
        slide_line(point * 0.9f, end);
        point = end;
        ASSERT_TRUE(RwBBoxContainsPoint({uniform(1.0f), uniform(-1.0f)}, point)) << step;
    }
}

TEST_F(Collision, ABallLosesSpeedAtEachBounceAndStaysPutAtRest) {
    makeWorld({floorAt(0.0f), wallAtX(0.0f)});
    RwV3d pos{0.5f, 0.25f, 3.0f};
    RwV3d vel{-1.0f, -1.0f, 0.0f};
    EXPECT_TRUE(bounce_sphere(pos, vel, 0.0f, 0.5f));
    // Each of the two bounces halves the speed: 1, 0.5, 0.25. The move itself keeps its full
    // length, so the position is the plain mirror image of (-0.5, -0.75).
    EXPECT_TRUE(isNear(vel, {0.25f, 0.25f, 0.0f}));
    EXPECT_TRUE(isNear(pos, {0.5f, 0.75f, 3.0f}, 0.02f));

    const RwV3d rest = pos;
    vel = {};
    EXPECT_FALSE(bounce_sphere(pos, vel, 0.1f, 0.5f));
    EXPECT_EQ(pos, rest);
    EXPECT_EQ(vel, RwV3d{});
}

TEST_F(Collision, APushGoesAlongTheMeanNormalAndNowhereWhenTheNormalsCancel) {
    makeWorld({floorAt(0.0f), wallAtX(0.0f), {{5.0f, 0.2f, 0.0f}, kAxisX, kAxisZ * 8.0f}});
    RwV3d centre{0.05f, 0.05f, 3.0f};
    EXPECT_TRUE(multiPolyPush(centre, 0.1f, std::sqrt(2.0f)));
    // The mean of the two normals is the diagonal, and a push of sqrt(2) along it adds 1 to both x
    // and y.
    EXPECT_TRUE(isNear(centre, {1.05f, 1.05f, 3.0f}));

    centre = {5.0f, 0.1f, -3.0f};
    // Floor and ceiling are both within reach and their normals add up to nothing. The touch is
    // reported, but there is no direction to push in, so the centre stays.
    EXPECT_TRUE(multiPolyPush(centre, 0.15f, 1.0f));
    EXPECT_TRUE(isNear(centre, {5.0f, 0.1f, -3.0f}));
}

TEST_F(Collision, ASphereIsPushedOutOfOneObject) {
    makeWorld({floorAt(-5.0f)});
    Instance* slab = makeModel({0.0f, 1.0f, 0.0f}, floorAt(0.0f, 1.0f));
    const RwV3d sunk{0.5f, 1.125f, 0.0f};
    RwV3d out;
    EXPECT_EQ(collision_sphereVsAtomic(slab, sunk, 25, out, 0.5f), 1);
    EXPECT_TRUE(isNear(out, {0.5f, 1.5f, 0.0f}));
    EXPECT_GT(collision_sphereVsAtomic(slab, {1.15f, 1.2f, 0.0f}, -1, out, 0.5f), 0);
    // The nearest point is the edge at (1, 1). The offset (0.15, 0.2) is 0.25 long and is
    // stretched to the radius of 0.5, giving (0.3, 0.4).
    EXPECT_TRUE(isNear(out, {1.3f, 1.4f, 0.0f}));

    for (auto [object, passes] : {std::pair{slab, 0}, std::pair{makeMarker(), 25}}) {
        out = {};
        EXPECT_EQ(collision_sphereVsAtomic(object, sunk, passes, out, 0.5f), 0);
        EXPECT_EQ(out, sunk);
    }

    RpCollisionTriangle touched;
    EXPECT_TRUE(collideAtomObj(slab, sunk, touched, 0.2f));
    EXPECT_EQ(touched.index, kSomeTriangle);
    // The touched point is in the object's own space: the slab's surface is at 0 there, although
    // it stands at 1 in the world.
    EXPECT_EQ(touched.point.y, 0.0f);
    EXPECT_FALSE(collideAtomObj(slab, sunk, 0.1f));
}

TEST_F(Collision, CylindersAreHitDeadCentre) {
    for (int i = 0; i < 100; ++i) {
        const RwV3d axis = randVectorPM();
        // The centre lies on the axis, so the distance is nought but for rounding, which must not
        // spoil the comparison for a slanting axis.
        EXPECT_TRUE(sphereCylinderCollide(axis * 0.7f, {}, axis, 0.01f, 0.01f));
    }
    EXPECT_FALSE(sphereCylinderCollide({0.3f, 1.0f, 0.0f}, {}, kAxisY * 2.0f, 0.1f, 0.1f));
    EXPECT_FALSE(sphereCylinderCollide({0.0f, 2.2f, 0.0f}, {}, kAxisY * 2.0f, 0.1f, 0.1f));

    RwV3d point{1.0f, 0.5f, 1.0f};
    EXPECT_FALSE(cyl_collide_obj(point, {1.0f, 0.0f, 1.0f}, 2.0f, 0.0f, 0.5f));
    // The point is on the cylinder's axis and has no direction outwards, yet it still has to be
    // pushed the full radius of 2.
    EXPECT_TRUE(cyl_collide_obj(point, {1.0f, 0.0f, 1.0f}, 2.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(RwV3dLength(point - RwV3d{1.0f, 0.5f, 1.0f}), 2.0f);
    EXPECT_FLOAT_EQ(distPtToLine({9.0f, 3.0f, 4.0f}, {}, kAxisX), 5.0f);
}

TEST_F(Heights, NoGroundReadsAsTwiceTheCast) {
    makeWorld({floorAt(-1.0f, 2.0f)});
    makeModel({1.0f, 0.5f, 0.0f}, floorAt(0.0f, 0.2f));
    const RwV3d above{1.1f, 1.0f, 0.0f};
    EXPECT_NEAR(get_hi(above), -1.0f, 1e-5f);
    EXPECT_NEAR(get_hi_all(above), 0.5f, 1e-5f);
    EXPECT_NEAR(get_short_hi(above, true, 1.0f), 0.5f, 1e-5f);
    // Objects are left out and the floor is 2 below, beyond a cast of 0.75, so the miss reads 1 -
    // 2 * 0.75 = -0.5.
    EXPECT_EQ(get_short_hi(above, false, 0.75f), -0.5f);
    EXPECT_EQ(get_short_hi(above, true, 0.0f), 1.0f);
    // From a height of 1, a cast of 11 that finds nothing reads 1 - 22 = -21.
    EXPECT_EQ(get_hi({5.0f, 1.0f, 0.0f}), -21.0f);
    EXPECT_EQ(get_hi({5.0f, -12.0f, 0.0f}), -10.0f);

    RwV3d direction{-1.0f, 1.0f, 0.0f};
    EXPECT_NEAR(get_vector_hi(above, direction), -1.0f, 1e-5f);
    EXPECT_LT(direction.y, 0.0f);
    direction = kAxisX;
    EXPECT_EQ(get_vector_hi(above, direction), -10.0f);
    // The direction is overwritten even on a miss, so a caller that needs the old one must keep a
    // copy.
    EXPECT_NEAR(direction.x, 20.0f * std::sqrt(3.0f), 1e-4f);
}

TEST_F(Heights, SlopingGroundIsNotItsOwnRoof) {
    makeWorld({{{}, kAxisZ * 8.0f, {8.0f, 2.7f, 0.0f}}, {{5.0f, 6.0f, 0.0f}, kAxisX, kAxisZ}});
    for (int i = 0; i < 300; ++i) {
        RwV3d point = randVectorPM() * 3.0f + kAxisY * 5.0f;
        point.y = get_hi(point);
        // The point was just set on the slope, and rounding may leave it a hair below. That
        // surface must not be taken for a ceiling, as the real one at height 6 is.
        ASSERT_FALSE(check_ceiling(point));
    }
    EXPECT_TRUE(check_ceiling({5.0f, 3.0f, 0.5f}));
}
