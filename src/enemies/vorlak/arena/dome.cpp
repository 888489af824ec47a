/*
 * Blows up the arena in two stages. removeVorlakDome parks the boss high above, sets the scenery
 * to burst or fall and, if it finds the pit, starts a controller that counts down while the sound
 * swells and the pit grows. At the end breakOut clears or hurls the furniture, breaks the dome
 * into flying segments and raises Vorlak again. The FlyingPiece record carries each piece's spin,
 * delay and fall to the code that moves it.
 */
#include "enemies/vorlak/arena/dome.h"

#include <algorithm>

#include "enemies/vorlak/arena/ghosts.h"
#include "enemies/vorlak/arena/pit.h"
#include "enemies/vorlak/arena/scenery.h"
#include "enemies/vorlak/arena/wreckage.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/blow_up.h"
#include "script/generic/placement.h"
#include "script/generic/screen_fade.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/controller.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kCountdown = 180;
constexpr int kWhiteOutAt = 15;
// Breakable things have fewer pieces than this, which keeps the dome itself from being burst
// during the countdown.
constexpr int kDomeToughness = 100;  // what marks the dome
constexpr float kParkingLift = 2000.0f;
constexpr int kSegmentsPerRing = 16;
constexpr std::string_view kRingModels[] = {"dome01", "dome02", "dome03", "dome04"};

struct ExplodingDome {
    InstanceRef pit;
    int countdown = kCountdown;
};

// Never reset: only the first dome of a run starts quietly.
float rumbleVolume = 0.0f;

// ---- The start

bool isBreakableInSight(const Instance* object) {
    return object->numPieces >= 1 && object->numPieces < kDomeToughness && object->atomic &&
           (object->atomic->flags & kAtomicRender);
}

void burstLater(Instance* object) {
    // Up to 1.3 * 180 = 234 frames, so some are still waiting when the countdown ends.
    object->hitTimer = toInt(1.3f * kCountdown * randOneNew());
    object->work[kBlowUpCount] = 3;
    object->code = genObjectBlowUpWait;
}

void dropLater(Instance* object) {
    object->code = vorlakFallExplodeCode;
    auto& piece = record<FlyingPiece>(object);
    piece.delay = toInt(60.0f * randOneNew());
    piece.spin = {4.0f * randOnePMNew(), 4.0f * randOnePMNew(), 4.0f * randOnePMNew()};
}

// ---- The countdown

void rumble(Instance* self) {
    if (self->sound3d != kNoChannel) {
        // From silence, full volume takes 100 frames.
        rumbleVolume = std::min(rumbleVolume + 0.01f, 1.0f);
        return updateSoundVol(self->sound3d, rumbleVolume);
    }
    // Also when there was no channel to be had, these two are due only once.
    if (record<ExplodingDome>(self).countdown == kCountdown) {
        init_SoundFXDelay(kBankSounds, kSoundDomeBreak, self->pos, 80, 180, 3.0f, 1000.0f);
        init_SoundFXDelay(kBankSounds, kSoundDomeExplosion, self->pos, 157, 199, 3.0f, 1000.0f);
    }
    self->sound3d = create3dSound(sounds[kSoundTornado], 1.0f, 100.0f);
}

void stirPit(Instance* object, int countdown) {
    auto& pit = record<Pit>(object);
    pit.radius += 0.009f;
    pit.depth += 0.02f;
    pit.rimHeight += 0.02f;
    pit.spare += 0.009f;
    pit.sizeScale += 0.01f;
    pit.spin += 0.09f;
    // Opaque until the last 24 frames, then down by 10 a frame: 240 at 24, 0 at 0.
    pit.alphaScale = countdown < 25 ? 10 * countdown : 255;
    object->flags |= kPitFlagHarmless;
}

void whiteOut() {
    if (Instance* fade = fadeToColorInst_create(kOpaqueWhite, 10, 5, 20, playLabel_blackCallback)) {
        record<PendingLabel>(fade).name = "outside";
    }
}

// ---- The end

bool isFurniture(std::string_view name) {
    return isNamedIn(" metalcage cage ", name) || name.starts_with("pill") || name.starts_with("colu");
}

// From the middle of the arena, past where the scene "outside" has its camera.
void hurl(Instance* object) {
    const float frames = 60.0f + 60.0f * randOneNew();
    object->pos = {4.0f * randOnePMNew(), 2.5f, 4.0f * randOneNew()};
    randOneNew();  // not used, but it keeps the later draws in their places
    const float spread = 2.0f * object->pos.x;
    // Twice the starting x, moved left by 5.84 or 6.44: x = 1 aims at -3.84, x = -1 at -8.44. No
    // target lies between -6.44 and -5.84, which leaves a gap for the camera.
    const RwV3d target{spread + (spread >= 0.0f ? -5.84f : -6.44f), 0.3f + (randOneNew() - 0.5f), 7.95f};
    // Covers the way in exactly `frames` frames, 60 to 120, and in a straight line, as fallAccel
    // is 0 below. The spin is greater the shorter the flight.
    object->vel = (target - object->pos) / frames;
    object->alpha = 255;

    auto& piece = record<FlyingPiece>(object);
    const float spin = object->radius * (180.0f - frames);
    piece.spin = {spin * (randOneNew() - 0.5f), spin * (randOneNew() - 0.5f), spin * (randOneNew() - 0.5f)};
    piece.fallAccel = 0.0f;
    piece.delay = toInt(30.0f * randOneNew());
    object->code = vorlakDomeExplodeCode;
}

// The pass ends at the dome, so a level has to place that before all that is to go with it.
void clearArena() {
    for (Instance* object : listedObjects()) {
        const std::string_view name = typeNameOf(object);
        // The second test has its arguments the other way round: here the type name is searched
        // for a "0". Numbered pillars and columns are hurled, while the cages, which have none,
        // are deleted.
        if (isFurniture(name)) (isNamedIn(name, "0") ? hurl : del_inst)(object);
        if (object->numPieces != kDomeToughness) continue;
        vorlakBlowTheDome(object);
        createExplosionCloud({0.0f, 2.0f, 0.0f}, 16, 1.5f);
        return;
    }
}

void breakOut() {
    clearArena();
    if (vorlak) raiseVorlak(vorlak);
    if (dorrelInst) heroRecord().impulse = {};
}

void placeSegment(Instance* segment, int index, const RwV3d& centre, const RwV3d& domePosition) {
    lightMeOff(segment);
    segment->angY = 360.0f / kSegmentsPerRing * static_cast<float>(index);
    segment->renderMode = RenderMode::Blended;
    segment->tint = kOpaqueWhite;
    segment->alpha = 255;
    // The centre's offset comes before the turn, so the turn carries the segment round the dome's
    // axis, 22.5 degrees for each index; index 4 stands at 90.
    segment->frame->matrix =
        translationMatrix(centre) * rotationMatrix(kAxisY, segment->angY) * translationMatrix(domePosition);
    segment->pos = segment->frame->matrix.pos;
}

// The higher its ring, the harder it is thrown up and spun.
void throwSegment(Instance* segment, float ring) {
    // Reads the segment's position, so placeSegment has to come first.
    segment->vel.x = 0.06f * (4.0f * randOneNew() + segment->pos.x);
    segment->vel.z = 0.06f * (4.0f * randOneNew() + segment->pos.z);
    // Squared, so the rings differ widely: at most 0.04 for the lowest and 0.04 * 16 = 0.64 for
    // the top one.
    segment->vel.y = 0.04f * square((1.0f + ring) * randOneNew());
    segment->scale = uniform(1.0f);

    auto& piece = record<FlyingPiece>(segment);
    const float spin = 2.0f * (2.0f + ring);
    piece.spin = {spin * randOneNew(), spin * randOneNew(), spin * randOneNew()};
    piece.fallAccel = kWreckageGravity;
    piece.delay = toInt(3.0f * randOneNew() + 15.0f);
}

void breakRing(int ring, const RwV3d& domePosition) {
    const int model = g_objTOC_findIndexForName(kRingModels[ring]);
    std::optional<RwV3d> centre;
    for (int index = kSegmentsPerRing - 1; index >= 0; --index) {
        Instance* segment = instanceAt(init_inst({}, model, InstanceKind::Model, vorlakDomeExplodeCode));
        // When no more instances can be had, the ring is left incomplete.
        if (!segment) return;
        if (!centre) {
            recenter_object(segment);  // for the whole ring, which shares its geometry
            // Kept from the first segment, because the shared geometry is already centred when the
            // others are made.
            centre = segment->pos;
        }
        placeSegment(segment, index, *centre, domePosition);
        throwSegment(segment, static_cast<float>(ring));
    }
}

}  // namespace

void removeVorlakDome(Instance* boss) {
    Instance* controller = nullptr;
    for (Instance* object : listedObjects()) {
        if (object->code == cageGhostCode) {
            deleteGhost(object);
            continue;
        }
        if (object->code == vorlakPitCode) {
            // The pit goes into the controller's record, so that each frame of the countdown can
            // stir it.
            controller = createController(boss->pos, vorlakExplodingDomeCode, ExplodingDome{object});
        }
        if (isBreakableInSight(object)) burstLater(object);
        // Comes after burstLater and replaces the code set there, so a chain or cage that is also
        // breakable falls instead of bursting.
        if (isNamedIn(" chain cage metalcage ", typeNameOf(object))) dropLater(object);
    }
    // Without code and far overhead he is out of the way until breakOut raises him.
    boss->code = nullptr;
    boss->pos.y += kParkingLift;
    if (!controller) breakOut();  // or nothing would ever bring him back
}

void vorlakExplodingDomeCode(Instance* self) {
    auto& dome = record<ExplodingDome>(self);
    rumble(self);
    if (dome.pit) stirPit(dome.pit, dome.countdown);
    if (dome.countdown == kWhiteOutAt) whiteOut();
    // Tested before it is lowered, so the code runs with 180 first and with 0 last, 181 frames in
    // all, and breaks out in the last of them.
    if (dome.countdown-- > 0) return;
    breakOut();
    del_inst(self);
}

void vorlakBlowTheDome(Instance* dome) {
    for (int ring = 0; ring < std::ssize(kRingModels); ++ring) breakRing(ring, dome->pos);
    // Deleted last, since all four rings are placed by its position.
    del_inst(dome);
}
