/*
 * Loads and sets up the character and walks her to a waypoint. nimsyWalkCode plans the walk on its
 * first run, and each later run then does one thing: pivot, stride or finish. Arrival is not a
 * state of its own but a special heading that stride stores, so the same pivot code also makes the
 * last turn. At the end, or when there is no waypoint, resumeTalking hands her back to npcCode.
 */
#include "hero/companions/witch.h"

#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/character_setup.h"
#include "platform/engine/atomic.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/waypoints.h"

namespace {

constexpr int kWandBone = 20;
constexpr int kBattleWonPhase = 2;

constexpr float kStride = 0.002f;
constexpr float kStrideSquared = 0.000004f;  // a shade under the square of the stride in floats
constexpr float kPivotStep = 4.0f;
constexpr float kArrivalHeading = 225.0f;  // no walk has this heading, so it also says that she is there

struct NimsyWalk {
    const AiPathNode* goal = nullptr;  // null until the walk has begun
    RwV3d walkStep;
    float walkHeading = 0.0f;
};

// The first material that shows `texture`; with none, the last one looked at, which then blinks instead.
RpMaterial* findMaterial(const Instance* witch, const RwTexture* texture) {
    if (!witch->atomic || !texture) return nullptr;
    RpMaterial* found = nullptr;
    for (RpMaterial* material : witch->atomic->geometry->materials) {
        found = material;
        if (material->texture == texture) break;
    }
    return found;
}

void setUpEyes(const Instance* witch, Talker& talker) {
    _setTexturePath("models/nimsy/textures", "textures");
    talker.eyeOpenTexture = RwTextureRead(kNimsyEyesOpenTexture);
    talker.eyeClosedTexture = RwTextureRead(kNimsyEyesShutTexture);
    // The search goes by the open eyes, so that texture has to be read first. The slot is null if
    // she has no atomic, no texture or no materials.
    talker.eyeSlot = findMaterial(witch, talker.eyeOpenTexture);
}

bool planWalk(Instance* witch, NimsyWalk& walk) {
    walk.goal = findWaypoint("AI Node01");
    if (!walk.goal) return false;
    // Step and heading are worked out once and hold for the whole walk. Height is left out, so she
    // keeps her own.
    walk.walkStep = unit(horizontal(walk.goal->position - witch->pos)) * kStride;
    walk.walkHeading = yawOf(walk.walkStep);
    // Pivoting only adds degrees, so an angle far below zero would spin her round several times.
    // Whole turns bring it to -180 or more: -560 needs two and becomes 160.
    if (witch->angY < -180.0f) witch->angY += 360.0f * std::ceil((-180.0f - witch->angY) / 360.0f);
    return true;
}

void resumeTalking(Instance* witch, NimsyWalk& walk) {
    // With no goal left, a later walk plans itself afresh.
    walk.goal = nullptr;
    witch->code = npcCode;
    record<Talker>(witch).talkState = TalkState::Approach;
}

void keepPlaying(Instance* witch, int clip) {
    if (witch->clip != clip) playAnimBlend(witch, clip);
}

void stride(Instance* witch, NimsyWalk& walk) {
    keepPlaying(witch, kNimsyClipWalk);
    witch->angY = walk.walkHeading;
    const RwV3d& goal = walk.goal->position;
    // The test comes before the step, so within the last stride she is set on the goal instead of
    // stepping past it.
    if (lengthSquared(horizontal(goal - witch->pos)) < kStrideSquared) {
        witch->pos = {goal.x, witch->pos.y, goal.z};
        walk.walkHeading = kArrivalHeading;
    } else {
        witch->pos += walk.walkStep;
    }
}

}  // namespace

void dffSetup_nimsy(int catalogueIndex) {
    loadCharacterClips(kNimsyClipSet, catalogueIndex);
    g_objTOC_loadDffByName("nimsy_wand");
}

void instSetup_nimsy(int slot) {
    CharacterSetup witch(slot, level >= kHouseLevel ? Idling::WithFidget : Idling::Plain);
    witch.useSoundCues(kCuesWitch);
    witch.talker.boneB = attachFrameToBone(witch.self, kWandBone);
    setUpEyes(witch.self, witch.talker);
    if (level == kFinalBattleLevel) {
        witch.exhaust();
        witch.waitFor(dorrelPuzzles.finalBattlePhase, kBattleWonPhase);
        // 180 degrees to either side makes a full circle.
        witch.talker.talkHalfAngle = 180.0f;
    }
}

void nimsyWalkCode(Instance* witch) {
    auto& walk = record<NimsyWalk>(witch);
    updateBones(witch);
    if (!walk.goal && !planWalk(witch, walk)) {
        resumeTalking(witch, walk);
        return;
    }

    // She has a clip for turning left only; to the right she turns at once.
    if (witch->angY < walk.walkHeading - kPivotStep) {
        // From 0 to a heading of 90 this takes 22 runs and ends at 88, no longer more than 4
        // short; stride then sets the exact 90.
        keepPlaying(witch, kNimsyClipPivot);
        witch->angY += kPivotStep;
    } else if (walk.walkHeading == kArrivalHeading) {
        // She gets here once her angle is at least 221, or at once if it was that large on
        // arrival.
        playAnimBlend(witch, kTalkerClipIdle);
        resumeTalking(witch, walk);
        return;
    } else {
        stride(witch, walk);
    }
    pushHeroFromBody(witch);
    posRotObject(witch);
}
