// What a view costs. On each level the hero flies and shoots exactly as in the drawn benchmark, and every shown frame's
// triangles are counted as OpenGL receives them: the median frame must stay within the view budget, and the busiest
// within a ceiling. A test plays a single level in a process of its own, and so plays just what the benchmark plays
// when it is given that level alone (`dorrel-bench --draw --benchmark_filter=drawnFrame/N/`).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/level_request.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "support/road.h"

namespace {

constexpr GLuint kMedianTriangles = 10'000;
constexpr GLuint kMostTriangles = 12'000;

// The world and the hero alone come to more in most frames: a median below this means that the counting failed.
constexpr GLuint kFewestTriangles = 1'000;

// The benchmark's flight.
constexpr int kSettleFrames = 600;
constexpr int kMeasuredFrames = 600;
constexpr int kBatchFrames = 60;
constexpr int kFramesPerShot = 20;
constexpr int kFramesPerBend = 200;

// Counts the primitives of each shown frame. It runs after every frame, on the game's thread, which has the OpenGL
// context, and so counts everything drawn between one shown frame and the next.
class TriangleCount {
public:
    explicit TriangleCount(int frames) : framesLeft_(frames) {}

    void afterFrame(long shownFrames) {
        if (query_ == 0) glGenQueries(1, &query_);
        if (open_) {
            glEndQuery(GL_PRIMITIVES_GENERATED);
            GLuint triangles = 0;
            glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &triangles);
            // Not a frame that follows a fresh start in the level, whose count takes in the frames before it; nor,
            // as in the benchmark, the first.
            if (shownFrames == lastFrame_ + 1) frames_.push_back(triangles);
            lastFrame_ = shownFrames;
        }
        open_ = --framesLeft_ > 0;
        if (open_) {
            glBeginQuery(GL_PRIMITIVES_GENERATED, query_);
        } else {
            glDeleteQueries(1, &query_);
        }
    }

    // Sorted, fewest first.
    std::vector<GLuint> frames() const {
        std::vector<GLuint> sorted = frames_;
        std::ranges::sort(sorted);
        return sorted;
    }

private:
    GLuint query_ = 0;
    bool open_ = false;
    int framesLeft_;
    long lastFrame_ = 0;
    std::vector<GLuint> frames_;
};

class ViewBudget : public testing::TestWithParam<int> {
protected:
    // Full throttle through long bends, shooting all the while. The shots also turn the pages of any box.
    void flyAndShoot() {
        ++flown_;
        dorrelStats.health = MAX_HEALTH;
        road_.hold(kPADButtonL);
        road_.stick(flown_ / kFramesPerBend % 3 == 0 ? 0.0f : 0.6f, 0.0f);
        flown_ % kFramesPerShot < 2 ? road_.hold(kPADButtonA) : road_.release(kPADButtonA);
    }

    void play(int frames, TriangleCount* count = nullptr) {
        const long first = road_.shownFrames();
        road_.waitUntil(
            [&] {
                flyAndShoot();
                if (count && road_.shownFrames() != first) count->afterFrame(road_.shownFrames());
                return false;
            },
            frames);
    }

    // Past the level's opening scene.
    bool settleIn(int wanted) {
        if (!road_.enterLevel(wanted)) return false;
        play(kSettleFrames);
        return true;
    }

    // Settles in again whenever he has flown into a portal.
    std::vector<GLuint> measure(int wanted) {
        TriangleCount count(kMeasuredFrames);
        if (!settleIn(wanted)) return {};
        for (int played = 0; played < kMeasuredFrames; played += kBatchFrames) {
            play(kBatchFrames, &count);
            if ((newlevel != kNoLevel || level != wanted) && !settleIn(wanted)) return {};
        }
        return count.frames();
    }

    Road road_{{.draw = true}};
    int flown_ = 0;
};

TEST_P(ViewBudget, KeepsWithinTheBudget) {
    const int wanted = GetParam();
    ASSERT_TRUE(road_.title());
    const std::vector<GLuint> frames = measure(wanted);
    ASSERT_GT(frames.size(), static_cast<std::size_t>(kMeasuredFrames / 2)) << "level " << wanted;
    const GLuint median = frames[frames.size() / 2];
    const GLuint most = frames.back();
    std::printf("level %d: median %u, busiest frame %u triangles, over %zu frames\n", wanted, median, most,
                frames.size());
    const auto figures = [&] {
        return "level " + std::to_string(wanted) + ": median " + std::to_string(median) + ", busiest frame " +
               std::to_string(most);
    };
    ASSERT_GE(median, kFewestTriangles) << figures();
    EXPECT_LE(median, kMedianTriangles) << figures();
    EXPECT_LE(most, kMostTriangles) << figures();
}

INSTANTIATE_TEST_SUITE_P(Roads, ViewBudget, testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
