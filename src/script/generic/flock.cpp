/*
 * Creates groups of animals and moves each by steering its velocity. createFlock makes the
 * instances first and then links them into a ring with a common leader, since a link needs its
 * target to exist. Each animal then runs flockCode on its own: sound, wing beat, speed, steering
 * and finally the move. The steering adds to the velocity left by the previous frame, and fly
 * brings it back to the current speed.
 */
#include "script/generic/flock.h"

#include <numbers>
#include <vector>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kSmallestFlock = 3;
constexpr int kLargestFlock = 99;
constexpr float kPullUnit = 10000.0f;
constexpr float kHearingDistance = 3.0f;
constexpr float kSteeringDistance = 8.0f;

struct Bird {
    FlockTuning tuning;
    RwV3d home;
    float speed = 0.0f;
    InstanceRef next;
    InstanceRef leader;
    bool isLeader = false;
    bool carriesSound = false;
    int squeakTimer = 0;
};

Instance* createBird(const RwV3d& home, int tocIndex, const FlockTuning& tuning) {
    // Animals start in an eighth of the range across but in the whole range of height.
    const RwV3d spread{0.125f * tuning.rangeAcross, tuning.rangeHeight, 0.125f * tuning.rangeAcross};
    const RwV3d pos = home + scaled(spread, randVectorPM());
    Instance* self = instanceAt(init_inst(pos, tocIndex, InstanceKind::Model, flockCode));
    if (!self) return nullptr;

    self->flags |= kFlagVisibilityTested | kFlagSleepsWhenFar;
    self->animSpeed = tuning.wingBeat != 0.0f ? tuning.wingBeat * (1.0f + 0.4f * randOnePMNew()) : 0.0f;
    self->radius = 0.5f;
    self->vel = unit({randOnePMNew(), 0.0f, randOnePMNew()}) * tuning.speed;
    self->scale = uniform(tuning.scale * (1.0f + 0.3f * randOnePMNew()));
    record<Bird>(self) = {tuning, home, tuning.speed};
    setAtomicFlags(self, kAtomicRender);
    posRotObjectScale(self);
    return self;
}

void squeak(Instance* self, Bird& rat) {
    if (rat.squeakTimer > 0) {
        --rat.squeakTimer;
        return;
    }
    // Redrawn whether or not a squeak follows, so each rat gets one chance in every 120 to 360
    // frames.
    rat.squeakTimer = toInt(240.0f * randOneNew() + 120.0f);
    if (randOnePMNew() > 0.8f) init_SoundFXCount(kBankSounds, self->pos, kSoundRat, kPositional, 15, 0.75f, 0.3f);
}

void makeNoise(Instance* self, Bird& bird) {
    if (self->camDist >= kHearingDistance) {
        stopChannel(self->sound3d);
    } else if (self->tocIndex == BAT && bird.carriesSound && level != kKnightsLevel) {
        // A negative handle means no channel yet; the loop is started once and afterwards only
        // moved along.
        if (self->sound3d < 0) self->sound3d = create3dSound(sounds[kSoundBatLoop], 0.35f, 0.1f);
        update3dSound(self->sound3d, self->pos);
    } else if (self->tocIndex == RAT) {
        squeak(self, bird);
    }
}

// The wings are modelled raised: turning the whole model inside out and back makes them beat.
void flap(Instance* self) {
    // The phase advances 30 degrees a frame times animSpeed, so at 1 a beat takes 12 frames. It is
    // worked out in double because framecnt keeps growing. The result replaces the height scale
    // drawn at creation.
    self->scale.y = 1.3f * static_cast<float>(std::sin(std::numbers::pi * 30.0 * framecnt * self->animSpeed / 180.0));
}

void glide(Bird& bird) {
    // Losing 2% a frame, full speed takes about 115 frames to fall below a tenth; the new dart
    // then has 33% to 99% of full speed.
    bird.speed *= 0.98f;
    if (bird.speed < bird.tuning.speed / 10.0f) bird.speed = bird.tuning.speed * (0.66f * randOneNew() + 0.33f);
}

void pullHome(Instance* self, const Bird& bird) {
    const float pull = bird.tuning.homePull / kPullUnit;
    const RwV3d toHome = bird.home - self->pos;
    // The pull across grows with the square of the distance, the one in height only in proportion.
    // With a homePull of 100 and a rangeAcross of 2, a home 2 away on the level adds 0.01 * 2 * 2
    // / 2 = 0.02. A range of 0 gives no pull.
    self->vel += horizontal(toHome) * divideOrZero(pull * RwV3dLength(toHome), bird.tuning.rangeAcross);
    self->vel.y += divideOrZero(pull * toHome.y, bird.tuning.rangeHeight);
}

void keepDistance(Instance* self, const FlockTuning& tuning, const Instance* other) {
    if (!other) return;
    const float pull = tuning.neighbourPull / kPullUnit;
    const RwV3d toOther = other->pos - self->pos;
    const float distance = RwV3dLength(toOther);
    // Attraction and repulsion are equally strong at neighbourDistance. With that at 1, a
    // neighbour 2 away pulls with 4 * pull and one 0.5 away pushes with 0.5 * pull. The leader is
    // its own leader, at distance 0, and gets nothing from that call.
    if (distance >= tuning.neighbourDistance) {
        self->vel += toOther * divideOrZero(pull * distance, tuning.neighbourDistance);
    } else {
        self->vel -= toOther * pull;
    }
}

void steer(Instance* self, const Bird& bird) {
    const FlockTuning& tuning = bird.tuning;
    pullHome(self, bird);
    // A slow glider feels only the pull toward home.
    if (bird.speed <= tuning.speed * 0.5f) return;
    keepDistance(self, tuning, bird.next);
    keepDistance(self, tuning, bird.leader);
    if (tuning.allJitter || bird.isLeader) {
        self->vel += scaled({tuning.jitterAcross, tuning.jitterHeight, tuning.jitterAcross}, randVectorPM());
    }
}

void fly(Instance* self, const Bird& bird) {
    // Steering thus changes only the direction; bird.speed sets the length.
    self->vel = unit(self->vel) * bird.speed;
    self->vel.y *= bird.tuning.verticalFactor;
    self->pos += self->vel;
    self->angY = yawOf(self->vel);
    // Level flight gives 90 - 90 = 0 and a vertical climb 0 - 90 = -90, so a negative pitch is
    // nose up.
    self->angX = toDegrees(game::atan2f(RwV3dLength(horizontal(self->vel)), self->vel.y)) - 90.0f;
    posRotObjectScale(self);
}

}  // namespace

void createFlock(const RwV3d& home, int tocIndex, int count, const FlockTuning& tuning) {
    if (count < kSmallestFlock) return;
    if (count > kLargestFlock) count = kLargestFlock;

    std::vector<Instance*> flock;
    for (int i = 0; i < count; ++i) {
        Instance* self = createBird(home, tocIndex, tuning);
        if (!self) break;
        auto& bird = record<Bird>(self);
        bird.isLeader = i == 0;
        // In a flock of 20 these are numbers 0, 8, 10 and 16.
        bird.carriesSound = i == count / 2 || i % 8 == 0;
        if (tocIndex == RAT && (i == 0 || i == count / 2)) bird.squeakTimer = 120;
        flock.push_back(self);
    }

    // A flock that the table had no room for makes a smaller ring.
    for (std::size_t i = 0; i < flock.size(); ++i) {
        auto& bird = record<Bird>(flock[i]);
        // The last animal links back to the first, which closes the ring.
        bird.next = flock[(i + 1) % flock.size()];
        bird.leader = flock.front();
    }
}

void flockCode(Instance* self) {
    auto& bird = record<Bird>(self);
    // Runs before the early returns, so that an animal out of view still stops or moves its sound.
    makeNoise(self, bird);
    if (!self->visible) return;
    if (self->animSpeed != 0.0f) flap(self);
    // Beyond this distance the wings still beat but the animal stays in place.
    if (self->camDist > kSteeringDistance) return;
    if (bird.tuning.decay) glide(bird);
    steer(self, bird);
    fly(self, bird);
}
