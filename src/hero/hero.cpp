/*
 * Sets the hero up in two phases, clips first and then the instance, and fills the globals through
 * which other code finds him. instSetup_dorrel does what is needed once per instance: code, bones,
 * aura, camera focus and shadow. In the middle it calls setup_player, which resets flight state,
 * stats and pad, and publishes him as dorrelInst. iAmDorrel_init is the opposite case, where
 * another object takes his place and he is no longer drawn.
 */
#include "hero/hero.h"

#include "frame/pad.h"
#include "frame/scene.h"
#include "hero/aura.h"
#include "hero/bullet_list.h"
#include "hero/clips.h"
#include "hero/companions/speaker.h"
#include "hero/flight.h"
#include "hero/shadow.h"
#include "hero/stats.h"
#include "hero/tints.h"
#include "platform/engine/atomic.h"
#include "platform/engine/skeleton.h"
#include "script/generic/appearance.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/camera/game_camera.h"

namespace {

constexpr int kFrameSlotsInUse = 59;
constexpr int kFirstBlink = 180;
constexpr int kBodyBrightness = 224;
// The low eight flag bits. They include kHeroFlagScaring and kHeroFlagPoseFrozen, while the comet
// and holding bits lie above and survive setup_player.
constexpr std::uint32_t kTransientFlags = 0xFF;

// The nodes come depth first, and their flags say where a branch forks and where it ends.
std::vector<int> findBoneParents(const RpHAnimHierarchy* hierarchy) {
    std::vector<int> parents;
    if (!hierarchy) return parents;

    std::vector<int> forks;
    int parent = -1;
    for (const RpHAnimNode& node : hierarchy->nodes) {
        parents.push_back(parent);
        // The push comes before the pop so that a leaf with both flags gets its own parent back
        // for the sibling that follows. For a root, a child with the push flag, that child's leaf
        // with the pop flag and a second child, the result is -1, 0, 1, 0.
        if (node.flags & kNodePushParent) forks.push_back(parent);
        if (!(node.flags & kNodePopParent)) {
            parent = static_cast<int>(parents.size()) - 1;
        } else if (!forks.empty()) {
            parent = forks.back();
            forks.pop_back();
        }
    }
    return parents;
}

void attachBones(Instance* hero) {
    record<Hero>(hero).boneParents = findBoneParents(hero->hierarchy);
    numDorrelFrames = kFrameSlotsInUse;
    for (const HeroBone& bone : kHeroBones) dorrelFrames[bone.slot] = attachFrameToBone(hero, bone.node);
}

void createShadow(Instance* hero) {
    glow_id[player] = scriptEngine_init_inst(hero->pos, GLOW, InstanceKind::Model, shadowCode);
    Instance* shadow = instanceAt(glow_id[player]);
    if (!shadow) return;

    shadow->link = hero;
    hero->link = shadow;
    shadow->atomic->flags = 0;
    shadow->renderMode = RenderMode::Blended;
    shadow->layer = kLayerBeforeFaded;
    shadow->scale = uniform(1.0f);
    shadow->alpha = 1;
    shadow->pos.x = 0.0f;
}

}  // namespace

void se_dffSetup_dorrel(int catalogueIndex) { loadCharacterClips(kHeroClipSet, catalogueIndex); }

void instSetup_dorrel(int slot) {
    Instance* hero = &inst[slot];
    if (!hero->atomic) return;  // a script has given the keyword to something without a model

    playerBulletsInit(plyrBullet);
    // Both are set because a pause or a parking puts him back through savedCode.
    hero->code = hero->savedCode = playerCode;
    hero->uniqueName = "dorrel";
    hero->dialogueEntry = kNoDialogueEntry;
    hero->sound3d = kNoChannel;

    // The update runs him before the list, and the render pass draws him after the world.
    hero->flags |= kFlagNotUpdated;
    hero->atomic->flags = 0;
    hero->destBlend = RwBlendFunction::One;
    hero->tint = kPlainTint;

    attachBones(hero);
    aura_id = init_aura(hero);
    player_id[player] = slot;
    CameraSetFocus(0, slot);
    StartPos = hero->pos;
    setup_player(hero);
    createShadow(hero);

    Hero& state = record<Hero>(hero);
    state.eyeMaterial = find_eye_material(hero, "skin1");
    state.blinkTimer = kFirstBlink;
    bright_object(hero, kBodyBrightness);
}

void setup_player(Instance* hero) {
    dorrel_alpha = kHeroRestingAlpha;
    dorrelForcedNitro = 0;
    initStats();
    padAnd = kAllButtons;
    analogBlock = false;

    Hero& state = record<Hero>(hero);
    // Taken before anything can wobble the model, so a later call on a deformed model would record
    // the deformed shape as his rest pose.
    state.restVertices = hero->atomic->geometry->vertices;
    state.animState = HeroAnimState::Flying;
    state.localSpeed = state.impulse = {};
    hero->flags &= ~kTransientFlags;
    hero->renderMode = RenderMode::Faded;
    hero->alpha = kHeroRestingAlpha;
    dorrelInst = hero;

    // Only the yaw is used, so he starts level whatever pitch or roll he was placed with. His
    // frame gets the same matrix at once, so the two agree before his first move.
    dorMat = rotationMatrix(kAxisY, hero->angY);
    hero->frame->matrix = dorMat;
    camMode[camActiveCamera] = kCameraFollow;
    hero->animSpeed = 1.0f;
    playAnim(hero, kHeroClipFly);
}

void iAmDorrel_init(Instance* marker) {
    // The marker need not have a model. If it has one, the flag makes the engine draw it.
    if (marker->atomic) marker->atomic->flags = kAtomicRender;
    g_iAmDorrelObj = marker;
    g_renderDorrel = false;
}
