/*
 * Turns a portal's spinning funnel and takes the hero into it when he crosses its plane from the
 * front. On each frame portalVortexCode tints the funnel, then, if it is near and visible, reads
 * its facing, spins it, tests for a crossing and, once entered, draws the camera in. The facing
 * must be read first, because the side tests and the entry all measure against it. The portals
 * share activePortal and portalOn: the first stops the others once one is entered, the second
 * disarms the crossing test.
 */
#include <array>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/dialogue.h"
#include "fx/shots/spirit_blast.h"
#include "hero/aura.h"
#include "hero/companions/quest_engine.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/weapons.h"
#include "platform/engine/camera.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/screen_fade.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/house/portal.h"

namespace {

constexpr float kLivelyRange = 8.0f;
constexpr float kDeepeningRange = 3.0f;
constexpr float kLeastCloseness = 0.05f;

// By destination level.
constexpr std::array<RwRGBA, 20> vorCol{{
    {128, 128, 128}, {128, 0, 0},     {128, 0, 0},   {0, 0, 128},  {0, 0, 128},   // 0 to 4
    {128, 128, 0},   {0, 128, 128},   {128, 0, 128}, {0, 128, 0},  {128, 64, 0},  // 5 to 9
    {0, 64, 0},      {0, 128, 0},     {128, 0, 128}, {128, 0, 64}, {0, 128, 64},  // 10 to 14
    {0, 64, 128},    {128, 128, 128}, {128, 0, 0},   {0, 128, 0},  {0, 0, 128},   // 15 to 19
}};

// The channel is scaled by glow over kFullGlow, with a glow below 1 counted as 1. A destination
// outside the table takes the colour of entry 0, which keeps the index in range.
void applyTint(Instance* self, int glow) {
    const int destination = self->work[kDestLevel];
    const RwRGBA& colour = vorCol[destination >= 0 && destination < std::ssize(vorCol) ? destination : 0];
    const auto dimmed = [glow](int channel) {
        return toByte(channel * (glow > 1 ? glow : 1) / WorldPortal::kFullGlow);
    };
    RwRGBA& tint = self->tint;
    tint = {dimmed(colour.red), dimmed(colour.green), dimmed(colour.blue), tint.alpha};

    // A black tint would show the model untinted.
    if (tint.red == 0 && tint.green == 0 && tint.blue == 0) tint.blue = 1;
}

// Seen exactly edge on, the funnel has no depth, and its frame no longer says which way it faces.
void readFacing(const Instance* self, WorldPortal& portal) {
    if (self->frame && !RwV3dZeroLength(self->frame->matrix.at)) portal.facing = unit(self->frame->matrix.at);
}

// Positive in front of the portal.
float sideOf(const RwV3d& point, const Instance* self, const WorldPortal& portal) {
    // This is a cosine, not a distance: 1 straight in front, 0 in the portal's plane, -1 straight
    // behind.
    return dot(unit(point - self->pos), portal.facing);
}

bool heroFacesAlong(const RwV3d& direction) { return dot(dorrelInst->frame->matrix.at, direction) > 0.0f; }

void spinAndDeepen(Instance* self, const WorldPortal& portal) {
    // A camera 1.5 away gives 0.5, and so a turn of 1.65 degrees a frame. From 2.85 outward the
    // floor of 0.05 holds, and the funnel keeps turning slowly.
    float closeness = std::fmax((kDeepeningRange - self->camDist) / kDeepeningRange, kLeastCloseness);
    self->angZ += 3.3f * closeness;

    const float cameraSide = sideOf(campos[0], self, portal);
    self->renderMode = cameraSide < 0.0f ? RenderMode::World : RenderMode::Blended;
    // The funnel flattens as the camera nears its plane. At exactly edge on the depth is zero,
    // which is why readFacing keeps the last facing.
    if (cameraSide >= 0.0f) closeness *= cameraSide;
    self->scale.z = 7.0f * closeness * self->scale.x;
}

// A crossing is a change of sign between two armed frames: 0.2 and then -0.1 passes. While
// unarmed, prevFacing is held at -1, so a hero who comes into range from behind does not count
// until he has first been seen in front.
bool heroPassedThrough(const Instance* self, WorldPortal& portal) {
    const float heroSide = sideOf(dorrelInst->pos, self, portal);
    // At scale 1 the range is 1.685, or 1.835 on the house level. It is measured from the camera,
    // not from the hero.
    float range = 1.6f * self->scale.x + 0.085f;
    if (level == kHouseLevel) range += 0.15f;

    const bool armed = activePortal <= 0 && RwV3dDistance(campos[0], self->pos) < range && !portalOn;
    const bool passed = armed && heroSide < 0.0f && portal.prevFacing >= 0.0f;
    portal.prevFacing = armed ? heroSide : -1.0f;
    return passed;
}

// A hero who backs in has the camera inside the funnel. It is brought round to the front.
void turnCameraRound(const WorldPortal& portal) {
    cameraPosition() = dorrelInst->pos + 0.3f * portal.facing;
    // The position has to be set first, since the look is taken from it towards the hero. It works
    // out as the reverse of the portal's facing.
    camlook[camActiveCamera] = unit(dorrelInst->pos - cameraPosition());
    RwFrameUpdateObjects(Scene.camera->frame);
    if (!Dorrelfade) return;
    aura_bri = 1.0f;
    dorrelInst->alpha = dorrel_alpha;
}

void endHeroActions() {
    cometBri = 0;
    dorrel_abortComet();
    dorrel_abortSpiritBlastCharge();
    for (Instance* object : listedObjects()) {
        if (object->code == spiritBlastCode) object->hitLink = object;
        if (object->code == fadeToColorInst_code) del_inst(object);
    }
    questNum = kPhaseNoQuest;
    if (MENU_FLAG) destroy_Font();
    if (gActivePads[0]) gActivePads[0]->playActive = false;
}

void enter(Instance* self, WorldPortal& portal) {
    if (portal.entrySoundPending) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundPortalEntry, kPositional, 222, 2.0f, 20.0f);
        portal.entrySoundPending = false;
    }
    // From here on the other portals return at the top of portalVortexCode.
    activePortal = self->index;
    if (heroFacesAlong(portal.facing)) turnCameraRound(portal);
    // This also disarms heroPassedThrough, so the entry is not repeated on the next frame.
    portalOn = true;
    endHeroActions();

    beginPortalEntry(self);
    dorrelInst->savedCode = enterPortal;
    dorrelInst->vel = portal.facing;
    cinematic = 1.0f;
    portal.entered = true;
    portal.glow = WorldPortal::kFullGlow;
}

// Returns how far short of the portal the camera is to stop.
RwV3d drawCameraIn(const Instance* self, WorldPortal& portal) {
    // Stops at 1, the same floor that applyTint uses, so the portal dims by one step a frame after
    // the entry.
    if (portal.glow > 1) --portal.glow;
    const RwV3d standOff = 0.01f * portal.facing;
    // Closes a fraction of the remaining gap each frame, so the approach slows as it nears. With a
    // camDamp of 10 the fraction is 3 percent.
    campos[0] += (self->pos + standOff - campos[0]) * (0.003f * camDamp[0]);
    return standOff;
}

}  // namespace

// Starts the portal nearly flat, and spinAndDeepen gives it depth later. Clearing portalOn and
// activePortal affects all portals, so setting one up during an entry would release the others.
void setupVportal(int slot) {
    Instance* self = &inst[slot];
    auto& portal = record<WorldPortal>(self) = {};
    self->code = portalVortexCode;
    applyTint(self, portal.glow);
    self->flags |= kFlagVisibilityTested;
    self->scale.z = 0.05f;
    self->renderMode = RenderMode::Blended;
    self->alpha = 255;
    self->sound3d = kNoChannel;
    setAtomicFlags(self, 0);
    posRotObjectScale(self);
    portalOn = false;
    activePortal = kNoSlot;
}

void portalVortexCode(Instance* self) {
    if (activePortal != kNoSlot && activePortal != self->index) return;
    auto& portal = record<WorldPortal>(self);
    makeSound(self, kSoundVortex, 2.0f, 1.0f, 0.3f);
    applyTint(self, portal.glow);
    // A distant or hidden portal still hums and keeps its tint, but prevFacing is left as it was
    // on the last full frame.
    if (self->camDist > kLivelyRange || !self->visible || !dorrelInst) return;

    readFacing(self, portal);
    spinAndDeepen(self, portal);
    if (heroPassedThrough(self, portal)) enter(self, portal);

    // After the entry the normal is only 0.01 long, but it points the same way, so the facing test
    // below gives the same answer.
    const RwV3d normal = portal.entered ? drawCameraIn(self, portal) : portal.facing;
    if (heroFacesAlong(normal) && camMode[0] == kCameraFollow) cameraAvoidWall(self->pos, normal, self->camDist, 0.3f);
    posRotObjectScale(self);
}
