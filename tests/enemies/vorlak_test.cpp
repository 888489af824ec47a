// The giant's big homing blast on a bare stage.
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "enemies/vorlak/homing_blast.h"
#include "fx/effect_stage.h"

namespace {

constexpr float kGravity = -0.00026666666963f;

// Nine digits tell every float apart, so two of these are equal exactly when the points are.
std::string everyDigit(const RwV3d& v) {
    std::ostringstream out;
    out << std::setprecision(9) << v.x << ' ' << v.y << ' ' << v.z;
    return out.str();
}

class VorlakBlasts : public EffectStage {
protected:
    VorlakBlasts() {
        BALL = JAR;
        hero->flags |= kHeroFlagScaring;  // so that it neither homes nor hits him, and falls on its arc
    }

    // A blast launched from exactly the origin: the boss stands where its start jitter brings him there.
    Instance* launchFromTheOrigin() {
        Instance* boss = makeMarker();
        float* const jitter = randIndex;
        fireBigVorlakHomingBlast(boss, nullptr);
        Instance* trial = findByCode(bigVorlakHomingBlastCode);
        boss->pos = -trial->pos;
        del_inst(trial);
        randIndex = jitter;
        fireBigVorlakHomingBlast(boss, nullptr);
        return findByCode(bigVorlakHomingBlastCode);
    }
};

// From the origin its first step is its launch velocity with one frame of gravity, to the last bit. The targets are
// ones where a regrouping of either the flight time or the speed moves that step.
TEST_F(VorlakBlasts, ABigHomingBlastSetsOffAlongItsArcToTheLastBit) {
    for (const RwV3d target : {RwV3d{1.25f, -1.0f, 1.25f}, RwV3d{0.75f, -1.25f, 3.0f}}) {
        hero->pos = target;
        Instance* self = launchFromTheOrigin();
        ASSERT_TRUE(self);
        ASSERT_EQ(self->pos, RwV3d{});

        // The arc worked out for a hero who stands still.
        const RwV3d toward = unit(target);
        const RwV3d direction = unit({toward.x, 0.707f, toward.z});
        const float reach = RwV3dLength(horizontal(target));
        const float run = RwV3dLength(horizontal(direction));
        const float frames = std::sqrt(2.0f * (target.y - direction.y * reach / run) / kGravity);
        const RwV3d launch = direction * (reach / run) / frames;

        runObjects();
        EXPECT_EQ(everyDigit(self->pos), everyDigit({launch.x, launch.y + kGravity, launch.z}));
        del_inst(self);
        runObjects();
    }
}

// Only where reach / run has no value is it thrown straight, at 0.03 a frame. A hero so nearly below that only his
// reach is lost in rounding has an arc: a fall from rest.
TEST_F(VorlakBlasts, ABigHomingBlastIsThrownStraightOnlyWhereItsArcHasNoValue) {
    const struct {
        RwV3d target;
        bool straight;
    } kCases[] = {
        {{0.0f, -1.0f, 0.0f}, true},     // straight below: no reach, no run
        {{1e-22f, -10.0f, 0.0f}, true},  // the run's square is below the least float, the reach's is not
        {{1e-23f, -0.1f, 0.0f}, false},  // and the other way round
    };
    for (const auto& [target, straight] : kCases) {
        SCOPED_TRACE(everyDigit(target));
        hero->pos = target;
        Instance* self = launchFromTheOrigin();
        ASSERT_TRUE(self);
        ASSERT_EQ(self->pos, RwV3d{});
        runObjects();
        const RwV3d thrown = straight ? unit(target) * 0.03f : RwV3d{};
        EXPECT_EQ(everyDigit(self->pos), everyDigit({thrown.x, thrown.y + kGravity, thrown.z}));
        del_inst(self);
        runObjects();
    }
}

}  // namespace
