/*
 * Runs the house from one controller, which gathers its ten parts, then each frame settles the
 * thief, swings the door and checks the parts for shots. Fire shots wear down the health in the
 * controller's record; at zero, collapse gives the parts their falling code, tells the thief and
 * deletes the controller. If the gold quest was already done at setup, the parts are removed
 * instead. The controller rests while its camDist is beyond kActiveRange.
 */
#include "worlds/medieval/thief_house.h"

#include <array>

#include "enemies/thief.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "fx/trails/contrail.h"
#include "hero/damage.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/thief_house_collapse.h"

namespace {

constexpr float kActiveRange = 7.0f;
constexpr float kDoorMaxAngle = -100.0f;
constexpr float kDoorStep = 0.01f;
constexpr int kFireDamage = 20;

// In the order in which they are looked for.
enum Piece { kDoor, kBlocker, kWall1, kWall2, kWall3, kWall4, kRoof, kFloor, kThief, kZone, kPieceCount };
// Indexed by Piece, so both lists must keep the same order. findPieces also relies on the parts of
// the building coming before the thief.
constexpr std::array<std::string_view, kPieceCount> kPieceNames{"tdoor", "lvl2wall", "wall1", "wall2", "wall3",
                                                                "wall4", "roof",     "floor", "thief", "thiefzone"};

struct ThiefHouse {
    std::array<InstanceRef, kPieceCount> pieces;
    float doorFraction = 0.0f;  // 0 shut, 1 open
    bool doorOpening = false;
    bool doorClosing = false;
    int houseHealth = 120;
    bool abandoned = false;
};

// Picks up where it left off: a part found earlier is skipped, and the first one missing ends the
// search until the next call.
bool findPieces(const Instance* self, ThiefHouse& house) {
    for (int n = 0; n < kPieceCount; ++n) {
        if (house.pieces[n].wasSet()) continue;
        Instance* piece = instanceAt(getClosestInstanceByName(kPieceNames[n], self->pos));
        if (!piece) return false;
        house.pieces[n] = piece;
        if (n == kBlocker) {
            setAtomicFlags(piece, kAtomicCollisionTest);
        } else if (n < kThief) {
            lightMeOff(piece);
        }
    }
    return true;
}

// Done once, as the radius is then no longer kHomeless. A zone with an x scale of 12 gives a
// radius of 1.2.
void settleThief(Thief& thief, const Instance* zone) {
    if (!zone || thief.wanderRadius != Thief::kHomeless) return;
    thief.wanderRadius = 0.1f * zone->scale.x;
    thief.wanderCentre = zone->pos;
}

// The fraction climbs by 0.01 a frame, for about a hundred frames, and on passing 1 turns to
// closing by itself. With the door fully open, a thief still in the listed states sets it opening
// again, which holds it there.
void swingDoor(ThiefHouse& house, const Thief* thief) {
    const float angle = kDoorMaxAngle * easeInOut(house.doorFraction);
    // Takes in the states between these two as well, so it depends on the order of ThiefState.
    if (thief && thief->state >= ThiefState::Pursuing && thief->state <= ThiefState::Appearing)
        house.doorOpening = true;
    if (house.doorOpening && house.doorFraction <= 1.0f) house.doorFraction += kDoorStep;
    if (house.doorOpening && house.doorFraction > 1.0f) {
        house.doorOpening = false;
        house.doorClosing = true;
    }
    if (house.doorClosing && house.doorFraction >= 0.0f) house.doorFraction -= kDoorStep;
    if (house.doorFraction < 0.0f) house.doorClosing = false;

    Instance* door = house.pieces[kDoor];
    if (!door) return;
    const float shutYaw = door->angY;
    // The swing is added for the placing alone and then taken off; left in, it would pile up frame
    // after frame.
    door->angY += angle;
    posRotObject(door);
    door->angY = shutYaw;
    pushHeroOutWithin(door, door->radius);  // the door's own radius, whatever its scale
}

void burn(Instance* self, ThiefHouse& house) {
    int fireHits = 0;
    const Instance* blast = nullptr;
    for (const Piece n : {kDoor, kWall1, kWall2, kWall3, kWall4, kRoof}) {
        if (!house.pieces[n]) continue;
        if (const Instance* hit = hitPieceWithSpiritBlast(house.pieces[n], fireHits)) blast = hit;
    }
    if (blast && fireHits > 0) {
        if (self->sound3d == kNoChannel) self->sound3d = create3dSound(sounds[kSoundFire], 0.5f, 1.0f);
        // From 120, six hits at 20 each reach zero; two in one frame cost 40.
        house.houseHealth -= kFireDamage * fireHits;
        createExplosionCloud(blast->pos, 8, 0.03f);
    }
    update3dSound(self->sound3d, self->pos);
}

void collapse(Instance* self, ThiefHouse& house, Thief* thief) {
    stopChannel(self->sound3d);
    destroySoundDelay(self, 60, kSoundFire, 1.0f, 1.0f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundHouseFall, kPositional, 173, 3.0f, 10.0f);
    init_SoundFXDelay(kBankSounds, kSoundStoneSmash, self->pos, 130, 30, 3.0f, 10.0f);

    toppleWall(house.pieces[kDoor], Axis::X, 0.09f);
    toppleWall(house.pieces[kWall1], Axis::X, 0.09f);
    toppleWall(house.pieces[kWall2], Axis::Z, 0.08f);
    toppleWall(house.pieces[kWall3], Axis::X, -0.07f);
    toppleWall(house.pieces[kWall4], Axis::Z, -0.06f);
    dropRoof(house.pieces[kRoof]);
    crumbleFloor(house.pieces[kFloor]);
    dropInstance(house.pieces[kBlocker]);
    if (thief) thief->houseDestroyed = true;
    del_inst(self);
}

void setSmoking(Instance* piece, const RwV3d& point) {
    // Turns the world point into one relative to the piece: its position is subtracted first, then
    // the inverse matrix undoes its rotation.
    const RwV3d local = transformVector(point - piece->pos, RwMatrixInvert(piece->frame->matrix));
    createFastRisingContrail(piece, local, sprites[kSpriteFireballStreak], RwBlendFunction::One, kOpaqueWhite, 16, 32,
                             0.0025f, 0.1f, 1.015f, 0.0002f, 32.0f);
    createFastRisingContrail(piece, local, sprites[kSpriteFog], RwBlendFunction::InvSrcAlpha, kOpaqueWhite, 32, 100,
                             0.0025f, 0.1f, 1.01f, 0.0002f, 100.0f);
}

}  // namespace

void initThiefHouse(Instance* self) {
    self->kind = InstanceKind::Code;
    self->code = thiefHouseCode;
    self->sound3d = kNoChannel;
    record<ThiefHouse>(self) = {.abandoned = isQuestDone(kQuestGold)};
}

void initThiefZone(Instance* self) {
    self->kind = InstanceKind::Code;
    self->code = nullptr;
}

void initFloor(Instance* self) { self->code = nullptr; }

void thiefHouseCode(Instance* self) {
    auto& house = record<ThiefHouse>(self);
    if (self->camDist > kActiveRange || !findPieces(self, house)) return;
    // Comes after the search has succeeded, so that the whole set is there to be removed.
    if (house.abandoned) {
        for (InstanceRef& piece : house.pieces) dropInstance(piece);
        return del_inst(self);
    }

    auto* thief = findRecord<Thief>(house.pieces[kThief]);
    if (thief) settleThief(*thief, house.pieces[kZone]);
    swingDoor(house, thief);
    burn(self, house);
    if (house.houseHealth <= 0) collapse(self, house, thief);
}

// A wider sphere test comes first, then one against the piece itself; a blast that passes just the
// first has its hitLink cleared. fireHits is added to and not reset here, so the caller must start
// it at zero.
Instance* hitPieceWithSpiritBlast(Instance* piece, int& fireHits) {
    Instance* blast = hitSpiritBlastSphere(piece, piece->radius + 0.1f);
    if (!blast) return nullptr;
    if (!collideAtomObj(piece, blast->pos, 0.05f)) {
        blast->hitLink = nullptr;
        return nullptr;
    }

    const auto& shot = record<SpiritBlast>(blast);
    // Other shots have no chance, but their blast is still returned, which is why burn looks at
    // fireHits as well.
    const float chance = shot.type() == kShotFire ? 1.0f : 0.0f;
    if (randOneNew() < chance) {
        ++fireHits;
        blast->pos += unit(shot.velocity) * 0.025f;
        setSmoking(piece, blast->pos);
    }
    return blast;
}
