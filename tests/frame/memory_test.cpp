/*
 * Checks the engine's 16 MB memory pool, and the saving and restoring of the console's arena. Each
 * pool test starts on a fresh pool, because many of the checks compare exact addresses. These
 * follow from the layout: sizes are rounded up to 8 bytes and each block has an 8-byte header.
 */
#include "frame/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/console/os.h"
#include "platform/engine/memory.h"

namespace {

constexpr std::size_t kPoolRoom = 16 << 20;

class EnginePool : public testing::Test {
protected:
    void SetUp() override {
        RwMemoryFunctions table;
        ASSERT_TRUE(DolphinInitMemorySystem(table));
    }

    static char* take(std::size_t size) { return static_cast<char*>(dMalloc(size)); }
};

TEST_F(EnginePool, HoldsExactlySixteenMegabytes) {
    EXPECT_EQ(take(kPoolRoom + 1), nullptr);
    // Rounding this up or adding a header would wrap round to a small size.
    EXPECT_EQ(take(SIZE_MAX), nullptr);
    EXPECT_NE(take(kPoolRoom), nullptr);
    EXPECT_EQ(take(1), nullptr);
}

TEST_F(EnginePool, TakesTheSmallestHoleAndTheFirstAmongEquals) {
    std::vector<char*> holes;
    for (const int size : {64, 32, 32, 16}) {
        holes.push_back(take(size));
        // A small block between the holes keeps them from merging when they are freed. Hence the
        // distance below: 64, a header, 1 rounded up to 8, and another header.
        take(1);
    }
    EXPECT_EQ(holes[1] - holes[0], 64 + 8 + 8 + 8);
    for (char* hole : holes) dFree(hole);

    EXPECT_EQ(take(17), holes[1]);  // 24 of 32: the 8 left over make no block
    EXPECT_EQ(take(32), holes[2]);
    EXPECT_EQ(take(16), holes[3]);
    EXPECT_EQ(take(8), holes[0]);
    // The 8 bytes taken before and a new header use 16 of the 64, which leaves exactly 48.
    EXPECT_EQ(take(48), holes[0] + 16);
}

TEST_F(EnginePool, KeepsBlocksApartAndMergesThemAllAgain) {
    struct Block {
        char* start;
        std::size_t size;
        char fill;
    };
    std::mt19937 random(1);
    std::vector<Block> live;
    const auto releaseOne = [&] {
        // Needs at least one live block, as the remainder is taken by their number.
        std::swap(live[random() % live.size()], live.back());
        const auto [start, size, fill] = live.back();
        EXPECT_EQ(std::string_view(start, size).find_first_not_of(fill), std::string_view::npos);
        dFree(start);
        live.pop_back();
    };
    for (int i = 0; i < 4000; ++i) {
        const std::size_t size = random() % 300;
        live.push_back({take(size), size, static_cast<char>(i)});
        std::memset(live.back().start, live.back().fill, size);
        if (random() % 3 != 0) releaseOne();
    }
    while (!live.empty()) releaseOne();
    // This fits only if the freed blocks have merged into one.
    EXPECT_NE(take(kPoolRoom), nullptr);
}

TEST_F(EnginePool, ReallocationMovesTheContentsOrKeepsTheOldBlock) {
    auto* first = static_cast<char*>(dRealloc(nullptr, 16));
    std::strcpy(first, "lantern");
    EXPECT_EQ(dRealloc(first, kPoolRoom), nullptr);
    // Even a smaller size moves, and "lantern" with its end mark just fills the 8 bytes. The old
    // block is then free for dCalloc(), which has to wipe the old text.
    auto* second = static_cast<char*>(dRealloc(first, 8));
    EXPECT_NE(second, first);
    EXPECT_STREQ(second, "lantern");

    auto* zeroed = static_cast<char*>(dCalloc(4, 4));
    EXPECT_EQ(zeroed, first);
    EXPECT_EQ(std::string_view(zeroed, 16), std::string(16, '\0'));
}

TEST_F(EnginePool, RefusesACountThatOverflows) {
    // The product wraps round to 8, which would look like a small, valid request.
    EXPECT_EQ(dCalloc(SIZE_MAX / 8 + 2, 8), nullptr);
    EXPECT_EQ(_rwDolphinHeapCalloc(SIZE_MAX / 8 + 2, 8), nullptr);
}

TEST(Arena, IsHandedBackByARestore) {
    std::byte* const lo = OSGetArenaLo();
    _rwDolphinHeapSave();
    OSSetArenaLo(OSGetArenaHi());
    _rwDolphinHeapRestore();
    EXPECT_EQ(OSGetArenaLo(), lo);
}

}  // namespace
