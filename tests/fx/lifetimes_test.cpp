// What holds for all effects alike: their draws and their lives, their owners' ends, and a table without room.
#include <functional>

#include "fx/ambient/electric_chain.h"
#include "fx/ambient/fan_particles.h"
#include "fx/ambient/fire.h"
#include "fx/ambient/light_storm.h"
#include "fx/ambient/lightning.h"
#include "fx/ambient/steam.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/explosion_debris.h"
#include "fx/bursts/key_explosion.h"
#include "fx/bursts/shatter.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/draw/sprite_lod.h"
#include "fx/draw/sprites.h"
#include "fx/effect_stage.h"
#include "fx/objects/marker.h"
#include "fx/particle_motions.h"
#include "fx/shots/arrow.h"
#include "fx/shots/bolt_breath.h"
#include "fx/shots/fireball.h"
#include "fx/shots/flame_stream.h"
#include "fx/shots/light_ball.h"
#include "fx/shots/plasma_bolt.h"
#include "fx/shots/plasma_pulse.h"
#include "fx/shots/spirit_blast.h"
#include "fx/shots/spirit_charge.h"
#include "fx/shots/zap.h"
#include "fx/trails/contrail.h"
#include "fx/trails/point_trail.h"
#include "fx/trails/weapon_trail.h"

namespace {

// Both markers are negative so that they cannot be taken for a real number of frames.
constexpr int kAsLongAsItsOwner = -1;
constexpr int kByChance = -2;

// One row for each kind of effect. The three tests below run through the whole table, so a new row
// is checked for its timing, for an early end of its owner and for a full instance table.
struct Effect {
    const char* name;
    // Compared for equality, so one more or one fewer random float at creation fails the test.
    // Debris, for example, makes 5 pieces with 8 draws each, 40 in all.
    int draws;   // of floats, at its creation
    int frames;  // it goes in this one
    // Gets a fresh owner each time. Rows that ignore it make effects that stand on their own, and
    // these have to end by themselves even after the owner is deleted.
    std::function<void(Instance* owner)> make;
};

// The trails get pointers to these two. At namespace scope they outlive any trail, which a local
// in the lambda that makes it would not.
const int kBright = 255;
const std::uint8_t kBrightByte = 255;

// The owner stands at the origin and faces +z.
std::vector<Effect> effects() {
    using enum RwBlendFunction;
    const int piece = g_objTOC_findIndexForName("jar");
    // This marker is an object too, and it stays for the whole test, so it has to exist before the
    // objects are counted.
    Instance* target = EffectStage::makeMarker(kAxisZ * 3.0f);
    return {
        {"debris", 5 * 8, 12, [](auto) { createSpriteDebris({}, nullptr, 20, 5, true, 0.1f, 0.02f, 10.0f); }},
        {"flash", 0, 26, [](auto) { createSpriteBlast({}, 255, 10, kDefaultFlash, 0.1f, 1.0f, 0.1f); }},
        {"cloud", 4 * 11, 25, [](auto) { createExplosionCloud({}, 4, 0.04f); }},
        {"empty cloud", 0, 1, [](auto) { createExplosionCloud({}, 0, 0.04f); }},
        {"splash", 10 * 4, 44, [](auto) { splashPartCode({}, 10, nullptr, kSplashMixed); }},
        {"sprite burst", 3 * 4, 30, [](auto) { explodeParticle({}, 3, nullptr, 30, 0.1f, 0.1f, 0.1f); }},
        {"pieces", 2 * 11, 120,
         [=](auto) { explodeAtomics(kAxisZ, 2 | kPiecesTranslucent, piece, 5, 0.1f, 0.0f, 0.0f, 5.0f, 0.0f); }},
        {"thrown models", 8, kByChance,
         [=](auto) {
             createExplosion({}, {piece, kNoType});
         }},
        {"cannon fire", 16 * 10, 26, [](auto) { createCannonFire({}, 0.1f, 0.1f); }},
        {"cannon smoke", 16 * 10, 129, [](auto) { createCannonSmoke({}, 0.1f, 0.1f); }},
        {"smoke blast", 20 * 10, 128, [](auto) { createFastSmokeBlast({}, 20, 0.1f, 0.1f, 0.1f); }},
        {"key sparks", 10 * 4, 255, [](auto) { keySparksCode({}); }},
        {"chain", 1, kByChance, [](auto) { init_electric_chain({}, kAxisX, true, true, false); }},
        {"lightning", 0, kByChance,
         [](auto) { gen_lightning({}, kAxisX * 0.01f, 999, 1, true, 0.1f, 4, 0.1f, 0.3f, 255); }},
        {"lightning of no nodes", 0, kByChance,
         [](auto) { gen_lightning({}, kAxisX * 0.01f, 0, 0, true, 0.1f, 1, 0.0f, 0.0f, 255); }},
        {"fireball", 1 + 10 * 3, 151, [](auto owner) { create_fireball_inst(owner, nullptr, 10, nullptr, 0.1f); }},
        {"green ball", 1 + 10 * 3, 531, [](auto) { shootGreenFireball({}, kAxisZ, nullptr, 0.01f); }},
        {"light ball", 1 + 4 * 3, 531, [](auto) { shootLightBall({}, kAxisZ, nullptr, 0.01f); }},
        {"blast", 20 * 7 + 2 * 6, 99, [](auto owner) { create_spirit_blast_inst(owner, nullptr, kShotNormal); }},
        {"charged blast", 80 * 4 + 20 * 3 + 3, kByChance,
         [](auto owner) { create_spirit_blast_inst(owner, nullptr, kShotCharged); }},
        {"zap", 36 * 3, 41, [](auto owner) { create_zap_inst(owner, nullptr, nullptr); }},
        {"plasma bolt", 0, 33, [=](auto owner) { createPlasmaBolt(owner, nullptr, target, 0.1f, 10.0f, 0.01f); }},
        {"short pulse", 0, kByChance,
         [](auto owner) {
             createPlasmaPulse(owner, nullptr, owner, nullptr, kOpaqueWhite, 5, nullptr, 0, 0.1f, 0.1f);
         }},
        {"bolt breath", 0, kByChance,
         [](auto owner) { owner->flags |= kFlagTrigger, createBoltBreath(owner, nullptr, 1, 9, 1); }},
        {"charge", 0, kAsLongAsItsOwner, [](auto owner) { create_spirit_build_inst(owner, nullptr, kShotNormal); }},
        {"flamer", 1, kAsLongAsItsOwner,
         [](auto owner) { create_flamer(owner, nullptr, 9, nullptr, 0, -7, 0.1f, 1, 1); }},
        {"contrail", 0, kAsLongAsItsOwner,
         [](auto owner) { createContrail(owner, nullptr, One, kOpaqueWhite, 8, 5, 0.1f, 0.1f, 1.0f, 0.0f); }},
        {"point trail", 0, kAsLongAsItsOwner,
         [](auto owner) { createPointTrail(owner, &owner->pos, 9, &kBrightByte, true, nullptr, kOpaqueWhite, 0.1f); }},
        {"frame trail", 0, kAsLongAsItsOwner,
         [](auto owner) { createFrameTrail(owner, nullptr, 9, &kBright, true, 2, kOpaqueWhite, kSpriteTrail, 0.1f); }},
        {"weapon trail", 0, kAsLongAsItsOwner,
         [](auto owner) {
             // When no slot is left, activateTrail gets whatever instanceAt returns for the failed
             // creation, so that path has to hold as well.
             activateTrail(instanceAt(createTrail(owner->index, 0, 0, nullptr, kTrailFromFrame, 0, 1, 0)), 99, {});
         }},
        {"bow", 0, kAsLongAsItsOwner,
         [](auto owner) { createString(owner, nullptr, nullptr, nullptr), createArrow(owner, nullptr, nullptr); }},
        {"marker", 0, kAsLongAsItsOwner, [](auto owner) { setupTrackingCodeInst(owner, nullptr, true, 0.1f); }},
        {"far sprite", 0, kAsLongAsItsOwner, [](auto owner) { initSpriteLod(owner, nullptr, 0.0f, 1.0f, 1.0f); }},
        {"light storm", 0, kAsLongAsItsOwner, [](auto owner) { createLightStorm(owner, 2, 1, 0.1f, 1.0f); }},
        {"fan", 5 * 9, kAsLongAsItsOwner, [](auto owner) { initBlowingParts(owner, 5, nullptr, 9.0f, 0.1f); }},
        {"funnel", 5 * 2, kAsLongAsItsOwner,
         [](auto owner) { initGeneratorFunnelParts(owner, nullptr, 5, 9, kOpaqueWhite, 1.0f, 0.1f, 0.1f); }},
        {"steam", 1 + 75, kAsLongAsItsOwner, [](auto owner) { instSetup_steamFire(owner->index); }},
        {"flat fire", 5 * 3, kAsLongAsItsOwner,
         [](auto owner) { owner->link = instanceAt(create_fire_inst({}, 5, 0.1f, 0.0f, 0.0f, 0.0f)); }},
    };
}

class EffectLives : public EffectStage {
protected:
    static int liveCount() {
        int count = 0;
        // A deleted object can still be in the list for a while, so the length of the list would
        // count too many.
        for (const Instance* object : listedObjects()) count += isAlive(object);
        return count;
    }

    // Runs and draws until only `count` objects are left, and returns the frames that this took.
    static int runDownTo(int count, int limit) {
        int frames = 0;
        for (; liveCount() > count && frames < limit; ++frames) {
            runObjects();
            // The draw callbacks run as well, in both layers, so that a particle spoilt by drawing
            // is found too and not only one spoilt by its motion.
            for (const int layer : {kLayerScene, kLayerFront}) ProcessParticles(layer);
            for (const Instance* object : listedObjects()) {
                for (const Particle& particle : liveParticles(object)) {
                    // One test covers position and size: an infinity or a NaN in any of them makes
                    // the sum not finite, and the squares cannot cancel each other out.
                    if (std::isfinite(lengthSquared(particle.pos) + particle.size)) continue;
                    ADD_FAILURE() << "a particle is not finite";
                    // Gives up at the first bad particle, so that one fault does not fill the log
                    // with a message for every frame.
                    return limit;
                }
            }
        }
        return frames;
    }

    // Deletes the owner and waits until the count is back to what it was before the effect. The
    // wait is long because an effect with a life of its own, such as a ball of 531 frames, may go
    // on without its owner.
    void expectNothingLeftAfter(Instance* owner) {
        del_inst(owner);
        runDownTo(before, 1500);
        EXPECT_EQ(liveCount(), before);
        // Two more frames run after the count is right, with the owner already deleted, before the
        // caller goes on to the next effect.
        runObjects(2);
    }

    // Has to stay above `before`: members are initialised in the order of their declaration, and
    // effects() adds the target marker, which the count has to include. The other way round, no
    // effect would ever seem to be gone.
    const std::vector<Effect> table = effects();
    const int before = liveCount();
};

TEST_F(EffectLives, EachDrawsItsShareOfChanceAndLastsItsTime) {
    for (const Effect& effect : table) {
        SCOPED_TRACE(effect.name);
        Instance* owner = makeMarker();
        // The check below is against the total number of draws, not a difference, so it relies on
        // the seeding to start that count again. The fixed seed also makes effects that last by
        // chance repeat their lengths.
        randSeed(1);
        effect.make(owner);
        EXPECT_EQ(floatDraws(), effect.draws);

        // Longer than the longest fixed life in the table, 531 frames. An effect that reaches this
        // limit is therefore taken to last as long as its owner.
        constexpr int kLimit = 700;
        // The extra one is the owner, which is still alive here; only what the effect made has to
        // go.
        const int frames = runDownTo(before + 1, kLimit);
        if (effect.frames == kByChance) {
            EXPECT_TRUE(frames > 0 && frames < kLimit) << frames;
        } else {
            EXPECT_EQ(frames, effect.frames == kAsLongAsItsOwner ? kLimit : effect.frames);
        }
        expectNothingLeftAfter(owner);
    }
}

TEST_F(EffectLives, NoneIsLeftOverWhenItsOwnerGoesEarly) {
    for (const Effect& effect : table) {
        SCOPED_TRACE(effect.name);
        Instance* owner = makeMarker();
        effect.make(owner);
        // Three frames are enough for most effects to be in full swing; the empty cloud, which
        // lasts one frame, is already gone.
        runObjects(3);
        expectNothingLeftAfter(owner);
    }
}

TEST_F(EffectLives, EachMakesDoWithTheSlotsThatAreLeft) {
    // Some effects make several objects, as the bow does with its string and its arrow, so
    // different amounts of room cut them off at different points.
    for (const int room : {0, 1, 2}) {
        for (const Effect& effect : table) {
            SCOPED_TRACE(std::string(effect.name) + " with room for " + std::to_string(room));
            // The owner is made before the crowd, so it has its slot even when there is room for
            // none.
            Instance* owner = makeMarker();
            std::vector<Instance*> crowd;
            while (numinst < kMaxInstances - room) crowd.push_back(makeMarker());
            effect.make(owner);
            runObjects(3);
            for (Instance* filler : crowd) {
                // A failed creation must not end with the effect deleting or reusing an object
                // that is not its own.
                EXPECT_TRUE(isAlive(filler));
                del_inst(filler);
            }
            expectNothingLeftAfter(owner);
        }
    }
}

}  // namespace
