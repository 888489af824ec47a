/*
 * Makes bursts of twinkling sparks that bounce on the floor. Both entry points go through
 * createSparks and differ in the number of sparks and in how a velocity is drawn.
 * keySparksPartCode then moves the sparks, and deletes the burst when the last one is gone.
 */
#include "fx/bursts/key_explosion.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/heights.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kSparkGravity = -6.6666667e-05f;

struct KeySpark {
    RwV3d velocity;
    float floor;
};

void createSparks(const RwV3d& position, int count, RwV3d (*drawVelocity)()) {
    // Looked up once for the whole burst, so a spark that flies past a ledge still bounces at the
    // height found here.
    const float floor = get_hi(position);
    Instance* burst = instanceAt(init_particle_inst(position, keySparksPartCode, particles_ST_drawcode, count));
    for (int i = 0; burst && i < count; ++i) {
        add_particle(burst, burst->pos, 0.05f * randOneNew(), 0.0f, sprites[kSpriteTwinkle], {255, 255, 255, 255});
        // Called once for each spark, so that each gets a velocity of its own. Being a plain
        // function pointer, it accepts only lambdas that capture nothing.
        effectWork<KeySpark>(burst->particles[i]) = {drawVelocity(), floor};
    }
}

// A channel that runs out starts again from the top, which makes the sparks flicker in colour.
void dim(std::uint8_t& channel) { channel = toByte(channel - 10.0f * randOneNew()); }

}  // namespace

void keyExplodeCode(const RwV3d& position) {
    const int pitch = naturalPitch(kBankSounds, kSoundSparkle) + 200;
    init_SoundPitch(kBankSounds, position, kSoundSparkle, 69, pitch, 4.0f, 50.0f);
    createSparks(position, 250, [] { return randVectorPM() * 0.005f; });
}

void keySparksCode(const RwV3d& position) {
    createSparks(position, 10, [] {
        // Always upwards, at 0.0005 to 0.003 a step. Gravity stops the fastest after about 45
        // steps.
        return RwV3d{0.0005f * randOnePMNew(), 0.0025f * randOneNew() + 0.0005f, 0.002f * randOnePMNew()};
    });
}

void keySparksPartCode(Instance* burst) {
    for (Particle& particle : liveParticles(burst)) {
        auto& spark = effectWork<KeySpark>(particle);
        particle.pos += spark.velocity;
        spark.velocity.y += kSparkGravity;
        if (particle.pos.y < spark.floor) {
            spark.velocity.y = -spark.velocity.y;
            // Uses the velocity just turned upwards, so the spark starts its next arc above the
            // floor. No speed is lost in the bounce.
            particle.pos.y = spark.floor + spark.velocity.y;
        }
        dim(particle.rgba.red);
        dim(particle.rgba.green);
        dim(particle.rgba.blue);
        // From 255 this takes 254 steps, the same for every spark in the burst.
        if (--particle.rgba.alpha <= 1) delete_particle(burst, particle);
    }
    if (burst->numParticles == 0) del_inst(burst);
}
