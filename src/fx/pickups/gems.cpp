/*
 * Runs gems from placement to collection. instSetup_gem turns a placed object into an entry and a
 * glow at the same index of the manager, and gemManagerCode makes a live gem for an entry when the
 * camera is near and drops it when the camera is far. The live gem runs gemCode, which fades, bobs
 * and finally collects it; the manager then finds the object gone and closes the entry. Gems from
 * a chest have no entry: popGem starts them under bounceMoveCode, and settle hands them to
 * gemCode, which collects them.
 */
#include "fx/pickups/gems.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/save/save_record.h"
#include "fx/draw/sprites.h"
#include "fx/particle_motions.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/appearance.h"
#include "script/generic/blow_up.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/camera/game_camera.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kMaxGems = 450;
constexpr int kCollected = -1;  // as an entry's type
constexpr int kNoGemId = -1;

// The gap between the two keeps a gem at the edge from coming and going.
constexpr float kStreamInSquared = 29.16f;
// The limits are the squares of 5.4 and 5.5, to be compared with distanceSquared.
constexpr float kStreamOutSquared = 30.25f;

constexpr float kFadeDistance = 3.0f;
constexpr float kDrawDistance = 3.5f;
constexpr float kReach = 0.15f;
// Fifteen times kBobPull, so a gem sinks for fourteen runs, about 0.0093 in all, before it turns.
constexpr float kFirstBobSpeed = -0.0013333333f;
constexpr float kBobPull = 0.000088888889f;
constexpr float kGlowSize = 0.2f;
constexpr std::uint8_t kGlowAlpha = 100;

// Set by takeGroup on the other gems of a group and read by gemCode.
constexpr std::uint32_t kFlagTakenWithGroup = 0x2;

struct GemKind {
    GemType type;
    std::string_view model;
    RwRGBA glow;
    RwRGBA chestGlow;
    int pitchOffset;
};

// createGemSplash pairs its counts with this table by position, so the order green, blue, red,
// yellow must be the same in both.
constexpr std::array<GemKind, 4> kGemKinds{{
    {kGemGreen, "grngem", {0, 255, 0, kGlowAlpha}, {0, 255, 0, kGlowAlpha}, 0},
    {kGemBlue, "blugem", {0, 128, 255, kGlowAlpha}, {0, 255, 255, kGlowAlpha}, 500},
    {kGemRed, "redgem", {255, 0, 0, kGlowAlpha}, {255, 0, 0, kGlowAlpha}, 1000},
    {kGemYellow, "yellgem", {255, 255, 0, kGlowAlpha}, {255, 255, 0, kGlowAlpha}, 1500},
}};

// An entry stays at its index once its gem is collected, because the index also finds its glow. A
// negative type marks it as finished.
struct GemEntry {
    RwV3d pos;
    int type = 0;
    int model = kNoType;
    InstanceRef live;
    int group = 0;  // negative when ramming this gem takes the group
    int id = 0;
};

// The glow of an entry is the manager's particle of the same number.
struct GemTable {
    std::array<GemEntry, kMaxGems> entries;
    int count = 0;
};

// A gem that has no entry keeps kNoGemId, which canBeRemembered turns down, so collecting it
// leaves no mark in the tables.
struct Gem {
    int type = 0;
    bool alreadyCounted = false;
    int id = kNoGemId;
    int group = 0;
    float baseHeight = 0.0f;
};

// Limits bounceDestroyCode to one splash, since that code runs again and again while the item
// fades.
struct BouncedItem {
    bool splashed = false;
};

// Null for a type outside the table. Such a gem still works: it has a white glow and is collected
// without a sound.
const GemKind* kindOf(int type) {
    for (const GemKind& kind : kGemKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// A gem beyond the tables can be collected like any other, but is back on the next visit.
bool canBeRemembered(int id) { return hasStats(level) && id >= 0 && id < kGemsPerLevel; }

// Reads dorrelSaveData, while count writes its mark to dorrelStats, so a gem taken just now is not
// yet known here until the mark is in the save data.
bool takenOnEarlierVisit(int id) { return canBeRemembered(id) && dorrelSaveData.gemTaken[level][id] == kMarkTaken; }

void splash(const RwV3d& pos, int colourCode) { splashPartCode(pos, 40, sprites[kSpriteSparkle], colourCode); }

void streamIn(GemEntry& entry, Particle& glow) {
    // instSetup_gem made this test too, but a mark can have reached the save data since then. The
    // entry stays open and only its glow goes out.
    if (takenOnEarlierVisit(entry.id)) {
        glow.rgba.alpha = 0;
        return;
    }
    Instance* self = instanceAt(init_inst(entry.pos, entry.model, InstanceKind::Model, nullptr));
    // The entry is left as it was, so the manager tries again on its next run.
    if (!self) return;

    entry.live = self;
    originalInstSetup_gem(self->index, entry.type);
    auto& gem = record<Gem>(self);
    // The setup call above overwrites the whole record, so the id and the group can only be filled
    // in after it.
    gem.id = entry.id;
    gem.group = std::abs(entry.group);
    if (entry.group < 0) self->flags |= kFlagTrigger;
    glow.pos = self->pos;
    glow.rgba.alpha = kGlowAlpha;
}

void watchLiveGem(GemEntry& entry, Particle& glow) {
    // The reference was set but its object is gone, which is taken as collected whatever removed
    // it.
    if (!entry.live) {
        entry.type = kCollected;
        glow.rgba.alpha = 0;
        return;
    }
    glow.pos = entry.live->pos;
    if (distanceSquared(entry.live->pos, cameraPosition()) > kStreamOutSquared) {
        // The reference must read as never set after this, or the next run would take the gem for
        // a collected one.
        dropInstance(entry.live);
        glow.rgba.alpha = 0;
    }
}

void fadeWithDistance(Instance* self, int leastAlpha) {
    self->renderMode = RenderMode::Blended;
    // Full up to a distance of 3; at 3.25 the result is 127, and at 3.5 it is -1, which leastAlpha
    // then limits.
    self->alpha = clampTo(toInt(255.0f - 512.0f * (self->camDist - kFadeDistance)), leastAlpha, 255);
}

void spin(Instance* self) {
    self->angY += 1.0f;
    if (self->angY >= 360.0f) self->angY -= 360.0f;
}

void takeGroup(int group) {
    for (Instance* other : listedObjects()) {
        const auto* gem = findRecord<Gem>(other);
        // Only marks the gem, which collects itself when its own code next gets that far, so
        // nothing is deleted during this walk. Gems that are not live at the moment are not
        // reached.
        if (gem && gem->group == group) other->flags |= kFlagTakenWithGroup;
    }
}

void count(const Gem& gem) {
    addToGemCounts(gem.type);
    if (canBeRemembered(gem.id)) dorrelStats.gemTaken[level][gem.id] = kMarkTaken;
}

void collect(Instance* self, const Gem& gem) {
    if ((self->flags & kFlagTrigger) && dorrelInst && (dorrelInst->flags & kHeroFlagComet)) takeGroup(gem.group);
    if (const GemKind* kind = kindOf(gem.type)) {
        const int pitch = naturalPitch(kBankSounds, kSoundGemCollect) + kind->pitchOffset;
        init_SoundPitch(kBankSounds, self->pos, kSoundGemCollect, 59, pitch, 0.65f, 1.0f);
    }
    if (!gem.alreadyCounted) count(gem);
    showGemCounter();
    splash(self->pos, gem.type);
    // Comes last, because the sound, the count and the splash all read the object or its record.
    del_inst(self);
}

void bob(Instance* self, const Gem& gem) {
    float& speed = self->motion.velocity.y;
    // The pull has a fixed size and only changes sign at the base height, which keeps the gem
    // swinging about it.
    speed += self->pos.y <= gem.baseHeight ? kBobPull : -kBobPull;
    self->pos.y += speed;
    if (Particle* glow = particleAt(self, 0)) glow->pos.y = self->pos.y;
    spin(self);
    if (self->visible) position_object(self);
}

void popGem(const RwV3d& from, const GemKind& kind) {
    const RwV3d offset{0.05f * randOnePMNew(), 0.0f, 0.05f * randOnePMNew()};
    Instance* self = instanceAt(scriptExe_makeInstanceFromName(kind.model));
    if (!self) return;

    self->pos = from + offset;
    // Needs the position set above, which it records as the base height. It also writes a fresh
    // record, so alreadyCounted has to follow it.
    originalInstSetup_gem(self->index, kind.type);
    record<Gem>(self).alreadyCounted = true;
    self->scale = uniform(0.25f);

    // Kept across the setup of the particle pool, so that the object has its model's radius again
    // afterwards. The same setup replaces gemCode with bounceMoveCode.
    const float modelRadius = self->radius;
    if (instSetup_particle_inst(self->index, bounceMoveCode, particles_ST_drawcode, 1) == kNoSlot) return;
    self->radius = modelRadius;
    add_particle(self, self->pos, kGlowSize, 0.0f, sprites[kSpriteGlow], kind.chestGlow);
    self->kind = InstanceKind::ModelWithParticles;

    self->vel = {0.002f * randOnePMNew(), 0.009f + 0.001f * randOnePMNew(), 0.002f * randOnePMNew()};
    self->angY = 360.0f * randOnePMNew();
    self->alpha = 255;
    self->renderMode = RenderMode::Additive;
    posRotObjectScale(self);
}

void settle(Instance* self) {
    constexpr float kClearance = 0.05f;
    self->scale = uniform(1.0f);
    self->vel = {};
    // The gem was popped with alreadyCounted set, so gemCode collects it without waiting for the
    // hero.
    self->code = gemCode;
    self->motion.velocity.y = kFirstBobSpeed;
    // The search starts 0.05 above the gem, and the gem is lifted if it is less than 0.05 above
    // the height found.
    const float lowest = get_hi_all(self->pos + kAxisY * kClearance) + kClearance;
    if (self->pos.y < lowest) self->pos.y = lowest;
}

}  // namespace

void addToGemCounts(int worth) {
    // In a level without stats only the total grows.
    if (hasStats(level)) dorrelStats.levelGems[level] = addHeld(dorrelStats.levelGems[level], worth);
    dorrelStats.totalGems = addHeld(dorrelStats.totalGems, worth);
}

void instSetup_gem(int slot, int type) {
    Instance* placed = &inst[slot];
    Instance* manager = instanceAt(gemManagerId);
    if (manager) manager->radius = 100.0f;  // its glows are all over the level
    if (!manager || record<GemTable>(manager).count == kMaxGems) {
        // With no manager or no room left, the object deletes itself when its code runs, and no id
        // is used up.
        placed->code = del_inst;
        return;
    }

    // The id is the gem's place in the order of setup, so the counter moves on before the test for
    // a taken gem. If taken gems were skipped, the ids after them would shift and the marks would
    // fit other gems.
    const int id = dorrelSaveData.gemCounter++;
    if (takenOnEarlierVisit(id)) return;

    const GemKind* kind = kindOf(type);
    const RwRGBA glow = kind ? kind->glow : RwRGBA{255, 255, 255, kGlowAlpha};
    // The glow goes in first and the entry follows only if that worked, because the manager finds
    // the glow by the entry's index and the two lists must grow in step.
    if (add_particle(manager, placed->pos, kGlowSize, 0.0f, sprites[kSpriteSpark], glow) == kNoParticle) return;

    auto& table = record<GemTable>(manager);
    const int group = placed->work[kTriggerId];
    table.entries[table.count++] = {.pos = placed->pos,
                                    .type = type,
                                    .model = placed->tocIndex,
                                    .group = placed->flags & kFlagTrigger ? -group : group,
                                    .id = id};
}

void gemManagerCode(Instance* manager) {
    auto* table = findRecord<GemTable>(manager);
    for (int i = 0; table && i < table->count; ++i) {
        GemEntry& entry = table->entries[i];
        if (entry.type < 0) continue;
        // wasSet() tells an entry without a gem from one whose gem may have gone; testing the
        // reference for an object would mix up the two.
        if (entry.live.wasSet()) {
            watchLiveGem(entry, manager->particles[i]);
        } else if (distanceSquared(entry.pos, cameraPosition()) < kStreamInSquared) {
            streamIn(entry, manager->particles[i]);
        }
    }
}

void originalInstSetup_gem(int slot, int type) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    record<Gem>(self) = {.type = type, .baseHeight = self->pos.y};
    self->code = gemCode;
    self->flags |= kFlagVisibilityTested;
    self->motion.velocity.y = kFirstBobSpeed;

    // The world pass leaves it alone: it shows only once its code has chosen a render mode.
    self->renderMode = RenderMode::World;
    setAtomicFlags(self, 0);
    // Not 0, which would leave the material as it was last painted.
    self->alpha = 1;
    if (type == kGemBlue) colour_object(self, 0, 128, 255);
    if (self->atomic) atomicSetEnvMap(self->atomic, sprites[kSpriteSpecular], 1.0f);
}

void gemCode(Instance* self) {
    // Nothing below runs at this distance, so a gem marked by takeGroup is collected only once the
    // camera is near enough.
    if (self->camDist > kDrawDistance) {
        self->renderMode = RenderMode::World;
        return;
    }
    fadeWithDistance(self, 1);

    const auto& gem = record<Gem>(self);
    const bool touched = dorrelInst && RwV3dDistance(self->pos, dorrelInst->pos) < kReach;
    if ((self->flags & kFlagTakenWithGroup) || touched || gem.alreadyCounted) {
        collect(self, gem);
    } else {
        bob(self, gem);
    }
}

void hudGemCode(Instance* self) {
    self->renderMode = RenderMode::Blended;
    self->alpha = 125;
    if (Particle* glow = particleAt(self, 0)) glow->pos = self->pos;
    spin(self);
    updateHudObject(self);
}

void createGemSplash(Instance* source, int green, int blue, int red, int yellow) {
    const std::array counts{green, blue, red, yellow};
    for (std::size_t k = 0; k < kGemKinds.size(); ++k) {
        // Inside the loop, so there is a burst for each of the four kinds, even one with a count
        // of 0: 160 sprites are asked for in all.
        splash(source->pos, kSplashMixed);
        for (int i = 0; i < counts[k]; ++i) popGem(source->pos, kGemKinds[k]);
    }
}

void bounceMoveCode(Instance* self) {
    self->pos += self->vel;
    self->pos.y = clampTo(self->pos.y, floorY, skyY);
    self->vel.x *= 0.99f;
    self->vel.z *= 0.99f;
    // At exactly 0 gravity is left out, and the test further down ends the flight all the same.
    if (self->vel.y != 0.0f) self->vel.y += kGravity;
    record<Gem>(self).baseHeight = self->pos.y;
    // popGem starts it at 0.25, so full size takes 75 runs unless settle sets it sooner.
    self->scale = uniform(clampTo(self->scale.x + 0.01f, 0.0f, 1.0f));
    if (self->vel.y <= 0.0f) settle(self);

    // Far off the fade goes below 0, which the material's alpha byte would wrap to bright. Holding it at 0 would not
    // do: 0 leaves the material as it was last painted, maybe bright by a near gem of the same model. It is held at
    // the faintest alpha instead.
    fadeWithDistance(self, -1);
    if (self->alpha < 0) self->alpha = 1;
    if (Particle* glow = particleAt(self, 0)) glow->pos = self->pos;
    spin(self);
    if (self->visible) posRotObjectScale(self);
}

void bounceDestroyCode(Instance* item) {
    // A speed of 0 still counts as falling, so an item at rest is given to bounceCode first.
    if (item->motion.velocity.y <= 0.0f) return bounceCode(item);
    if (bool& splashed = record<BouncedItem>(item).splashed; !splashed) {
        splashed = true;
        setAtomicFlags(item, 0);
        splash(item->pos, kSplashMixed);
    }
    fadeDelCode(item, 100);
}
