/*
 * Checks that the random tables wrap round, keep separate cursors and can be restarted by a seed,
 * with randInit() starting each test from the same point.
 */
#include "frame/random.h"

#include <gtest/gtest.h>

TEST(Random, TablesWrapAfterEveryEntryAndKeepSeparateCursors) {
    randInit(kRandTableSize);
    const float first = randOneNew();
    for (int i = 1; i < kRandTableSize; ++i) {
        const float drawn = randOneNew();
        ASSERT_TRUE(drawn >= 0.0f && drawn <= 1.0f);
    }
    EXPECT_EQ(randInt(), randIntStart[0]);
    EXPECT_EQ(randOneNew(), first);
    EXPECT_NE(randOneNew(), first);
}

TEST(Random, SeedOneRestoresTheStartUpSequence) {
    randInit(kRandTableSize);
    const RwV3d point = RwV3dCreateRandPointInSph(2.0f);
    // Four draws make a point; the last of them scales its distance from the centre.
    EXPECT_EQ(randIndex - randStart, 4);
    EXPECT_NEAR(RwV3dLength(point), 2.0f * randStart[3], 1e-5f);

    randSeed(7);
    EXPECT_NE(RwV3dCreateRandPointInSph(2.0f), point);
    randSeed(1);
    EXPECT_EQ(RwV3dCreateRandPointInSph(2.0f), point);
}
