// Every effect is made in turn in front of the camera, in an emptied level, and has to show in the picture.
// With DORREL_SHOTS set, the pictures are kept.
#include <gtest/gtest.h>

#include <functional>

#include "frame/level_request.h"
#include "frontend/screen_flags.h"
#include "fx/ambient/electric_chain.h"
#include "fx/ambient/fan_particles.h"
#include "fx/ambient/fire.h"
#include "fx/ambient/halo.h"
#include "fx/ambient/light_storm.h"
#include "fx/ambient/lightning.h"
#include "fx/ambient/scorch.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/explosion_debris.h"
#include "fx/bursts/key_explosion.h"
#include "fx/bursts/shatter.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/draw/special.h"
#include "fx/draw/sprite_lod.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/intro_text.h"
#include "fx/objects/marker.h"
#include "fx/particle_motions.h"
#include "fx/pickups/gems.h"
#include "fx/pickups/pickup.h"
#include "fx/shots/arrow.h"
#include "fx/shots/bolt_breath.h"
#include "fx/shots/enemy_bullet.h"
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
#include "hero/aura.h"
#include "hero/hero.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "support/object_stage.h"
#include "support/road.h"
#include "world/camera/game_camera.h"
#include "world/level.h"

namespace {

using enum RwBlendFunction;

// The camera looks along +z, so this is from the left of the picture to its right.
constexpr RwV3d kAcross = -kAxisX;
// A turn of -90 degrees about y takes +z to -x, which is kAcross, so what a prop sends forward
// crosses the picture from left to right.
constexpr float kFacingAcross = -90.0f;

struct Exhibit {
    const char* name;
    float distance;  // from the camera to the middle of the stage
    int frames;      // until the picture is taken
    std::function<void(const RwV3d& middle)> make;
};

// posRotObject comes last, once position, yaw and scale are set; swing calls it again after each
// move.
Instance* prop(const RwV3d& pos, InstanceCode code = nullptr) {
    Instance* self = instanceAt(init_inst(pos, kUntyped, InstanceKind::Code, code));
    self->angY = kFacingAcross;
    self->scale = uniform(1.0f);
    posRotObject(self);
    return self;
}

// Gives a trail an owner that moves. The cosine takes three times the yaw, which advances 9
// degrees a call, so a full wave takes 40 calls. In 35 calls the prop goes 0.42 to the right, from
// -0.2 to 0.22 about the middle.
void swing(Instance* self) {
    self->angY += 3.0f;
    self->pos += kAcross * 0.012f + kAxisY * (0.008f * std::cos(toRadians(3.0f * self->angY)));
    posRotObject(self);
}

Instance* swingingProp(const RwV3d& middle) { return prop(middle - kAcross * 0.2f, swing); }

// An unattached bone of a prop, at a point of the prop's own space.
RwFrame* boneOf(Instance* owner, const RwV3d& local) {
    const auto destroy = [](RwFrame* frame) { RwFrameDestroy(frame); };
    // The owner's record keeps the frames and the deleter destroys them with it, so an exhibit
    // never frees a bone. A growing vector moves pointers, not frames, so bones handed out earlier
    // stay valid.
    auto& bones = record<std::vector<std::shared_ptr<RwFrame>>>(owner);
    RwFrame* bone = bones.emplace_back(RwFrameCreate(), destroy).get();
    bone->matrix.pos = local;
    return bone;
}

Exhibit placed(const char* type, float distance, int frames = 30) {
    return {type, distance, frames, [type](const RwV3d& at) { placeObject(type, at); }};
}

// It points up and never rests.
Exhibit vent(const char* type) {
    return {type, 0.5f, 200, [type](const RwV3d& at) {
                placeObject(type, at - kAxisY * 0.1f, "rotate: -90 0 0\nscale: 1 1 1", "steamSprayProps: 1 9 0 1 1 1");
            }};
}

Exhibit blast(const char* name, ShotType type, int frames, float runUp) {
    return {name, 0.9f, frames,
            [=](const RwV3d& at) { create_spirit_blast_inst(prop(at - kAcross * runUp), nullptr, type); }};
}

RwMatrix muzzleAt(const RwV3d& at) { return rotationMatrix(kAxisY, kFacingAcross) * translationMatrix(at); }
int model(std::string_view name) { return g_objTOC_loadDffByName(name); }

// A row of particles with alternating pictures, for the draw callbacks that only others' effects use.
void row(const RwV3d& at, InstanceCode draw, SpriteId even, SpriteId odd) {
    // The 6 asked for here matches the loop, and the two have to change together, since what
    // addSprite returns is written to at once.
    Instance* pool = instanceAt(init_particle_inst(at, nullptr, draw, 6));
    for (int i = 0; i < 6; ++i) {
        const RwV3d pos = at + kAcross * (0.1f * static_cast<float>(i) - 0.25f);
        effectWork<float>(*addSprite(pool, pos, 0.15f, sprites[i % 2 ? odd : even], kOpaqueWhite)) = 0.1f;
    }
}

// A sheet that hangs askew, so that both a flag and a portal show it.
template <class Grid>
void sheet(const RwV3d& at, InstanceCode draw) {
    auto& grid = record<Grid>(instanceAt(init_particle_inst(at, nullptr, draw, 1)));
    grid.frontTexture = grid.backTexture = sprites[kSpriteCorona];
    for (int i = 0; i < Grid::kSide * Grid::kSide; ++i) {
        // Dividing by one less than the side makes u and v reach exactly 1 at the far edge, so a
        // side has to be at least 2. With a side of 5, vertex 7 is column 2 of row 1: u is 0.5 and
        // v is 0.25.
        const float u = static_cast<float>(i % Grid::kSide) / (Grid::kSide - 1);
        const float v = static_cast<float>(i / Grid::kSide) / (Grid::kSide - 1);
        // +x is on the left of the picture, so u runs from left to right. Using it for the depth
        // as well sets the right edge 0.3 farther away, which gives the slant.
        grid.vertices[i] = {at + RwV3d{0.5f - u, 0.5f - v, u} * 0.3f, kOpaqueWhite, u, v};
    }
}

// Start, distance and frame count belong together: change one and the shot may not yet have come
// into the picture, or have left it. The two charges differ only in being taken after 40 and after
// 70 frames.
std::vector<Exhibit> shots() {
    return {
        blast("blast", kShotNormal, 14, 0.4f),
        blast("blast-fire", kShotFire, 14, 0.4f),
        blast("blast-ice", kShotIce, 14, 0.4f),
        blast("blast-charged", kShotCharged, 14, 0.4f),
        blast("blast-blue", kShotBlue, 14, 0.4f),
        blast("blast-fire-burst", kShotFire, 86, 4.0f),
        blast("blast-charged-burst", kShotCharged, 90, 4.0f),
        {"charge", 0.15f, 40, [](auto& at) { create_spirit_build_inst(prop(at), nullptr, kShotNormal); }},
        {"charge-full", 0.15f, 70, [](auto& at) { create_spirit_build_inst(prop(at), nullptr, kShotNormal); }},
        {"bullet", 0.6f, 8,
         [](auto& at) {
             RwV3d start = at - kAcross * 0.25f;
             createBlurBullet(kSpriteTwinkle, {255, 128, 0, 255}, start, kAcross, 4, kNoFuse, 0, 0.045f, 0.11f, 1);
         }},
        {"fireball", 0.5f, 20,
         [](auto& at) { create_fireball_inst(prop(at - kAcross * 0.3f), nullptr, 50, nullptr, 0.04f); }},
        {"gargoyle-ball", 0.5f, 20,
         [](auto& at) { createFireball(at - kAcross * 0.3f, prop(at + kAcross), 10, 0.06f, 0.02f); }},
        {"freeze-ball", 0.5f, 15,
         [](auto& at) {
             setupFreezeball(prop(at - kAcross * 0.5f), nullptr, 20, sprites[kSpriteSpectreShot], nullptr, 0.05f);
         }},
        {"green-ball", 0.6f, 20, [](auto& at) { shootGreenFireball(at - kAcross * 0.3f, kAcross, nullptr, 0.02f); }},
        {"light-ball", 0.6f, 20, [](auto& at) { shootLightBall(at - kAcross * 0.3f, kAcross, nullptr, 0.02f); }},
        {"zap", 0.8f, 10, [](auto& at) { create_zap_inst(prop(at - kAcross * 0.4f), nullptr, nullptr); }},
        {"flame-stream", 3.0f, 40,
         [](auto& at) {
             create_flamer(prop(at - kAcross), nullptr, 40, nullptr, 0, kSpriteFireball, .09f, .7f, 1.03f);
         }},
        {"plasma-pulse", 1.5f, 20,
         [](auto& at) {
             createPlasmaPulse(prop(at - kAcross * 0.8f), nullptr, prop(at + kAcross * 0.8f), nullptr,
                               {128, 255, 0, 255}, 30, nullptr, 1.0f, 0.05f, 0.05f);
         }},
        {"plasma-bolt", 0.9f, 12,
         [](auto& at) { createPlasmaBolt(prop(at - kAcross * 0.5f), nullptr, prop(at), 0.03f, 20.0f, 0.07f); }},
        {"bolt-breath", 2.0f, 6,
         [](auto& at) {
             Instance* dragon = prop(at - kAcross);
             dragon->flags |= kFlagTrigger;
             createBoltBreath(dragon, nullptr, 15, 100, 2.0f);
         }},
        {"bow", 0.3f, 2,
         [](auto& at) {
             Instance* archer = prop(at);
             RwFrame* hand = boneOf(archer, {});
             createString(archer, hand, boneOf(archer, kAxisY * 0.08f), boneOf(archer, kAxisY * -0.08f));
             model("bowArrow");
             createArrow(archer, hand, boneOf(archer, {0.0f, 0.01f, 0.05f}));
             // String and arrow are made while the hand is still in line with the string's two
             // ends. Only then is it drawn back 0.05, while the ends stay at z 0.
             hand->matrix.pos.z = -0.05f;
         }},
    };
}

std::vector<Exhibit> burstsAndTrails() {
    // The trails take the address of an int and of a byte, so each width needs its own constant.
    // They are static because the lambdas run after this function has returned, when an ordinary
    // local would be gone.
    static constexpr int kFull = 255;
    static constexpr std::uint8_t kFullByte = 255;
    return {
        {"flash", 0.8f, 8, [](auto& at) { createSpriteBlast(at, 255, 10, kDefaultFlash, 0.05f, 1.0f, 0.1f); }},
        {"cloud", 0.8f, 6, [](auto& at) { createExplosionCloud(at, 25, 0.04f); }},
        {"splash", 0.25f, 16, [](auto& at) { splashPartCode(at, 40, sprites[kSpriteSparkle], kSplashMixed); }},
        {"sprite-debris", 0.8f, 12,
         [](auto& at) { createSpriteDebris(at, sprites[kSpritePuff], 2, 10, true, 0.1f, 0.02f, 10.0f); }},
        {"sprite-burst", 0.8f, 10,
         [](auto& at) { explodeParticle(at, 30, sprites[kSpriteSpectreShot], 30, 0.3f, 0.06f, 0.2f); }},
        {"shatter", 0.8f, 12,
         [](auto& at) { explodeAtomics(at, 10, model("magnet"), 100, 0.1f, 0.3f, 0.02f, 20.0f, 0.0004f); }},
        {"debris", 2.0f, 22,
         [](auto& at) {
             createExplosion(at, {model("jar"), model("jar"), model("jar")});
         }},
        {"cannon-fire", 0.6f, 6, [](auto& at) { createCannonFire(muzzleAt(at), 0.02f, 0.015f); }},
        {"cannon-smoke", 0.6f, 20, [](auto& at) { createCannonSmoke(muzzleAt(at), 0.012f, 0.014f); }},
        {"smoke-blast", 0.8f, 20, [](auto& at) { createFastSmokeBlast(muzzleAt(at), 32, 0.01f, 0.02f, 0.3f); }},
        {"key-explosion", 0.5f, 25, [](auto& at) { keyExplodeCode(at); }},
        {"key-sparks", 0.25f, 20, [](auto& at) { keySparksCode(at); }},
        {"contrail", 0.7f, 35,
         [](auto& at) {
             createContrail(swingingProp(at), sprites[kSpriteFireball], One, kOpaqueWhite, 32, 60, 0.0025f, 0.1f,
                            1.015f, 30.0f);
         }},
        {"rising-contrail", 0.7f, 35,
         [](auto& at) {
             createFastRisingContrail(swingingProp(at), {}, sprites[kSpriteFog], InvSrcAlpha, kOpaqueWhite, 32, 100,
                                      0.0025f, 0.1f, 1.01f, 0.0002f, 100.0f);
         }},
        {"point-trail", 0.5f, 35,
         [](auto& at) {
             Instance* ghost = swingingProp(at);
             createPointTrail(ghost, &ghost->pos, 30, &kFullByte, true, sprites[kSpriteTrail], kOpaqueWhite, 0.05f);
         }},
        {"frame-trail", 0.5f, 35,
         [](auto& at) {
             createFrameTrail(swingingProp(at), nullptr, 30, &kFull, true, 1, {200, 50, 255, 255}, kSpriteLightning,
                              0.03f);
         }},
        {"weapon-trail", 0.5f, 25,
         [](auto& at) {
             const int trail = createTrail(swingingProp(at)->index, 0, 0, nullptr, kTrailFromFrame, 0.0f, 0.15f, 0.0f);
             activateTrail(instanceAt(trail), kMaxTrailRows, {200, 200, 255, 160});
         }},
    };
}

std::vector<Exhibit> surroundings() {
    return {
        placed("smallTorch", 0.2f, 200),
        placed("mediumTorch", 0.25f, 200),
        placed("vapor", 1.5f, 90),
        placed("lightHalo", 1.0f, 5),
        vent("steamSpray"),
        vent("steamFire"),
        {"dragonfire", 3.0f, 100, [](auto& at) { placeObject("dragonfire", at, "rotate: 0 0 -90\nscale: 1 1 1"); }},
        {"electricChain", 1.2f, 30,
         [](auto& at) { placeObject("electricChain", at + kAcross * 0.4f, "rotate: 0 0 0\nscale: 8 1 1"); }},
        {"chain-zap", 1.0f, 1,
         [](auto& at) {
             // With a frame count of 1, pictureAfter waits no unseen frames and draws the very
             // first. Three zaps between the same ends add up their bright pixels toward the more
             // than 100 that exhibit asks for.
             for (int i = 0; i < 3; ++i)
                 init_electric_chain(at - kAcross * 0.4f, at + kAcross * 0.4f, true, true, false);
         }},
        {"lightning", 2.0f, 10,
         [](auto& at) { gen_lightning(at + kAxisY * 0.6f, kAxisY * -0.06f, 25, 3, false, 0.05f, 4, 0.3f, 0.3f, 255); }},
        {"sky-glow", 1.5f, 5, [](auto& at) { gen_fadeGlow(at + kAxisY * 0.3f, 255, 4); }},
        {"scorch", 0.4f, 55,
         [](RwV3d at) {
             createBurn(at, -kAxisZ, sprites[kSpriteScorch], kBurnCools, {180, 160, 255, 255}, 0.2f);
         }},
        {"light-storm", 2.0f, 200, [](auto& at) { createLightStorm(prop(at), 64, 9, 0.1f, 1.2f); }},
        {"fan", 1.0f, 150,
         [](auto& at) {
             Instance* fan = prop(at - kAcross * 0.4f);
             fan->radius = 0.3f;
             record<FanPower>(fan).fanSpeed = 1.0f;
             initBlowingParts(fan, 60, sprites[kSpriteSnow], 120.0f, 0.05f);
         }},
        {"funnel", 1.5f, 100,
         [](auto& at) {
             initGeneratorFunnelParts(prop(at), sprites[kSpriteSpark], 100, 120, kOpaqueWhite, 1.2f, 0.1f, 0.4f);
         }},
        {"marker", 0.5f, 2, [](auto& at) { setupTrackingCodeInst(prop(at), nullptr, true, 0.1f); }},
        {"far-sprite", 0.8f, 2, [](auto& at) { initSpriteLod(prop(at), sprites[kSpriteFireball], 0.0f, 0.5f, 0.5f); }},
        {"upright-flames", 0.6f, 2,
         [](auto& at) { row(at, fire_drawcode, kSpriteRollingFlame1, kSpriteRollingFlame3); }},
        {"mixed-triangles", 0.6f, 2, [](auto& at) { row(at, particles_drawcode, kSpritePuff, kSpriteGlitter); }},
        {"rain", 0.6f, 2, [](auto& at) { row(at, rain_drawcode, kSpriteDroplet, kSpriteDroplet); }},
        {"flag", 0.4f, 2, [](auto& at) { sheet<ClothGrid>(at, flappingFlagDrawCode); }},
        {"portal", 0.4f, 2, [](auto& at) { sheet<PortalGrid>(at, portalDrawCode); }},
        {"intro-text", 1.0f, 119,
         [](auto&) {
             INTRO_TEXT = true;
             // A hexadecimal escape swallows every hex digit that follows, so it is the space that
             // ends \xC9 here. A letter from a to f in its place would become part of the number.
             createIntroText("One night, a lantern went out in the old house, and the caf\xC9 shut its doors.", 400);
         }},
    };
}

std::vector<Exhibit> pickups() {
    return {
        placed("pickFire", 0.25f),
        placed("pickIce", 0.25f),
        placed("pickDbl", 0.25f),
        placed("pickHome", 0.25f),
        placed("pickLife", 0.25f),
        placed("pickSpd", 0.25f, 20),
        placed("pickPow", 0.25f),
        placed("pickBnce", 0.25f),
        {"sprite-pickup", 0.25f, 2, [](auto& at) { initPickup(at, kSpriteTwinkle, 0, nullptr); }},
        {"chest-gems", 0.5f, 25, [](auto& at) { createGemSplash(prop(at - kAxisY * 0.1f), 1, 1, 1, 1); }},
        placed("rebrk_bottle", 0.3f, 2),
        placed("spout", 1.0f, 2),
        {"gems", 0.4f, 3,
         [](RwV3d at) {
             // The point steps on by 0.1 before each gem, so from -0.25 the four land at -0.15,
             // -0.05, 0.05 and 0.15, evenly about the middle.
             at -= kAcross * 0.25f;
             for (const char* gem : {"grngem", "blugem", "redgem", "yellgem"}) placeObject(gem, at += kAcross * 0.1f);
         }},
    };
}

// What clearFrom has to spare: these are found through global slot numbers or hang on the hero,
// and the game goes on looking for them.
bool lastsAsLongAsItsLevel(const Instance* object) {
    for (const int slot : {dorrelInst->index, aura_id, target_id, spots_id, halo_id, gemManagerId}) {
        if (object->index == slot) return true;
    }
    // The test for an atomic comes first because an object without one would otherwise count as
    // the sky whenever collideSkyAtomic is null too.
    return object->link == dorrelInst || (object->atomic && object->atomic == collideSkyAtomic);
}

// SetUp empties the level, fixes the camera and takes the reference picture; exhibit then makes,
// photographs and removes one effect at a time. It all rests on the camera and the surroundings
// standing still, since any movement would count as changed pixels.
class EffectGallery : public testing::Test {
protected:
    // The hero stays, unseen and out of the way, for the effects that look for him.
    void SetUp() override {
        ASSERT_TRUE(road.title() && road.enterLevel(kFinalBattleLevel) && road.readOn());
        clearFrom(0);
        road.place(StartPos, 0.0f);
        road.wait(2);
        // The camera has had two frames to settle at the start position; with its mode unset it is
        // meant to stay there.
        camMode[0] = kCameraUnset;
        dorrelInst->code = nullptr;
        dorrelInst->pos = cameraPosition() - kAxisZ * 3.0f;
        posRotObject(dorrelInst);
        empty = pictureAfter(4);
    }

    void exhibit(const std::vector<Exhibit>& exhibits) {
        for (const auto& [name, distance, frames, make] : exhibits) {
            // Read before make runs, so that clearFrom can tell by serial what this exhibit
            // brought in from what was there before.
            const int firstSerial = barcodeCounter;
            make(cameraPosition() + cameraMatrix().at * distance);
            // An expectation and not an assertion, so one unseen effect does not stop the rest.
            // The window holds 380 by 260, or 98,800 pixels, and more than 100 have to change.
            EXPECT_GT(pixelsChanged(pictureAfter(frames)), 100) << name;
            road.look(std::string("fx-") + name);
            clearFrom(firstSerial);
        }
    }

private:
    Screenshot pictureAfter(int frames) {
        // The game runs on while submission is off, so the frames before the last only let the
        // effect grow. For 30 frames, 29 go unseen and one is drawn.
        RwEngineSetSubmission(false);
        road.wait(frames - 1);
        RwEngineSetSubmission(true);
        road.wait(1);
        return road.picture();
    }

    // Clear of the HUD, which stays round the edges.
    int pixelsChanged(const Screenshot& picture) const {
        int changed = 0;
        for (int y = 110; y < 370; ++y) {
            for (int x = 130; x < 510; ++x) {
                // Three values a pixel, row after row: with a width of 640, x 130 and y 110 start
                // at 3 * (110 * 640 + 130) = 211590. The same index serves the empty picture, so
                // both have to be of one size.
                const int at = 3 * (y * picture.width + x);
                int difference = 0;
                for (int i = at; i < at + 3; ++i) difference += std::abs(picture.rgb[i] - empty.rgb[i]);
                // The comparison adds 0 or 1. A shift of 10 in each channel sums to 30 and is
                // passed over; 20 in each makes 60 and counts.
                changed += difference > 40;
            }
        }
        return changed;
    }

    void clearFrom(int firstSerial) {
        for (Instance* object : listedObjects()) {
            // The spots and the halos are shared and outlive the exhibit, so they are emptied here
            // whatever their serial; otherwise an earlier effect's light could show in the next
            // picture.
            if (object->index == spots_id || object->index == halo_id) object->numParticles = 0;
            if (object->serial >= firstSerial && !lastsAsLongAsItsLevel(object)) del_inst(object);
        }
        RwEngineSetSubmission(false);
        // Deleted objects stay listed until the deletion pass, so a few frames have to go by.
        // Submission stays off afterwards, and pictureAfter turns it on when needed.
        road.wait(3);
    }

    Road road{{.draw = true}};
    Screenshot empty;
};

TEST_F(EffectGallery, ShotsAreSeen) { exhibit(shots()); }
TEST_F(EffectGallery, BurstsAndTrailsAreSeen) { exhibit(burstsAndTrails()); }
TEST_F(EffectGallery, SurroundingsAreSeen) { exhibit(surroundings()); }
TEST_F(EffectGallery, PickupsAreSeen) { exhibit(pickups()); }

}  // namespace
