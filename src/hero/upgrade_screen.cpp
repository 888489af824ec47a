/*
 * Runs the screen on which one of three upgrades is chosen, with the state kept in the manager
 * instance's UpgradeScreen record. dorrelUpgradeSelection_create builds the icons and backdrops,
 * and the manager code then reads the pad, applies the upgrade, fades what was not chosen and
 * publishes the result. The caller has to poll isDorrelUpgradeSelectionDone: the first answer
 * other than kUpgradeNone is also the signal that makes the manager delete everything. The
 * captions are drawn separately by dorrelUpgradeSelect_display, which reads the same record.
 */
#include "hero/upgrade_screen.h"

#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/language.h"
#include "frontend/screen_flags.h"
#include "frontend/text.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/pickup.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/base_object.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kCometGain = 20;
constexpr int kHealthGain = 10;
constexpr float kBackdropSize = 0.6f;

// Passed through in this order. The manager makes the first two steps itself; the step to Closing
// comes from isDorrelUpgradeSelectionDone.
enum class UpgradeState { Choosing, Fading, Finished, Closing };

struct UpgradeScreen {
    UpgradeState upgradeState = UpgradeState::Choosing;
    // The two clouds stand for their hidden models, which are reached through the IconCloud record
    // and are deleted with them in dropCloud.
    InstanceRef speedCloud;
    InstanceRef healthCloud;
    InstanceRef powerIcon;
    InstanceRef highlightSprite;  // behind the chosen icon
    InstanceRef markerSprites;    // behind the other two
    int choice = kUpgradeHealth;
    // Stays kUpgradeNone until the fade is over, although the upgrade itself takes effect at the
    // press of the button.
    int result = kUpgradeNone;
};

// Shows a hidden model as one sprite for each of its vertices.
struct IconCloud {
    InstanceRef icon;
};

struct CloudPoint {
    // The vertex in model space. It is kept because the particle's position is overwritten on each
    // run.
    RwV3d baseOffset;
};

struct CaptionLine {
    std::string_view text;
    float x = 0.0f;
};

struct Caption {
    CaptionLine above;
    CaptionLine below;
};

// By choice.
constexpr ByLanguage<Caption> kCaptions[] = {
    {{
        {{"Increase", 85}, {"speed", 110}},
        {{"Plus de", 90}, {"vitesse", 90}},
        {{"Geschwindigkeit", 25}, {"verbessern", 60}},
        {{"Aumenta", 90}, {"velocidad", 70}},
        {{"Aumenta", 90}, {"la velocità", 55}},
    }},
    {{
        {{"Increase", 245}, {"HEALTH", 260}},
        {{"Plus de", 250}, {"santé", 270}},
        {{"Gesundheit", 225}, {"verbessern", 220}},
        {{"Aumenta", 250}, {"salud", 270}},
        {{"Aumenta", 250}, {"la salute", 230}},
    }},
    {{
        {{"Increase", 405}, {"power", 430}},
        {{"Plus de", 410}, {"pouvoirs", 405}},
        {{"Kraft", 430}, {"erhöhen", 410}},
        {{"Aumenta", 410}, {"energía", 415}},
        {{"Aumenta", 410}, {"la potenza", 380}},
    }},
};

// In the camera's space, where x grows to the left.
constexpr RwV3d iconPosition(int choice) { return {0.2f * static_cast<float>(kUpgradeHealth - choice), 0.0f, 1.0f}; }

// Passes each vertex through the icon's current matrix, so the sprites turn with a model that is
// not drawn itself.
void dorrelUpgradeItem2_particleCode(Instance* cloud) {
    const Instance* icon = record<IconCloud>(cloud).icon;
    if (!icon) return;
    for (Particle& particle : liveParticles(cloud)) {
        const RwV3d& offset = effectWork<CloudPoint>(particle).baseOffset;
        particle.pos = icon->atomic ? transformPoint(offset, icon->frame->matrix) : cloud->pos + offset;
    }
}

// A power pickup that cannot be collected. Its position is not one in the world, so the view test means nothing.
void dorrelUpgradeItem3_code(Instance* icon) {
    icon->visible = true;
    icon->camDist = 0.1f;
    animatePowerPickup(icon);
}

Instance* createHudPool(const RwV3d& pos, InstanceCode code, int capacity) {
    Instance* pool = instanceAt(init_particle_inst(pos, code, fastsprites_drawcode, capacity));
    if (pool) pool->flags |= kFlagHud;
    return pool;
}

// Fills the pool to its capacity, which lets placeBackdrops index the particles directly. They all
// start at the middle place and are spread out there.
Instance* createBackdrops(int count, SpriteId sprite, std::uint8_t alpha) {
    Instance* pool = createHudPool(iconPosition(kUpgradeHealth), nullptr, count);
    for (int i = 0; pool && i < count; ++i) {
        add_particle(pool, pool->pos, kBackdropSize, 0.0f, sprites[sprite], {255, 255, 255, alpha});
    }
    return pool;
}

Instance* createIcon(std::string_view type, UpgradeChoice choice) {
    Instance* icon = instanceAt(scriptExe_makeInstanceFromName(type));
    if (!icon) return nullptr;
    icon->pos = iconPosition(choice);
    icon->scale = uniform(1.0f);
    g_objTOC_setInstDefaults(icon->index);
    return icon;
}

// Gives the cloud as many particles as the model has vertices, so each add_particle below has room
// and its index can be used unchecked. Without a model, vertices or a pool the result is null, and
// the icon is deleted so that it does not linger without an owner.
Instance* createCloudIcon(std::string_view type, UpgradeChoice choice, float turnPhase, RwRGBA colour) {
    Instance* icon = createIcon(type, choice);
    const int points = icon && icon->atomic ? static_cast<int>(icon->atomic->geometry->vertices.size()) : 0;
    // A count above 0 also proves that the icon and its atomic exist.
    Instance* cloud = points > 0 ? createHudPool(icon->pos, dorrelUpgradeItem2_particleCode, points) : nullptr;
    if (!cloud) {
        del_inst(icon);
        return nullptr;
    }

    // The model only turns; it is the cloud that is taken into the camera's space.
    record<objB>(icon).rot.t = turnPhase;
    // Without its flags the model is not rendered, but its geometry and frame go on serving the
    // cloud.
    icon->atomic->flags = 0;
    icon->flags &= ~kFlagHud;

    record<IconCloud>(cloud).icon = icon;
    for (const RwV3d& vertex : icon->atomic->geometry->vertices) {
        const int index = add_particle(cloud, vertex, 0.04f, 0.0f, sprites[kSpriteTrail], colour);
        effectWork<CloudPoint>(cloud->particles[index]).baseOffset = vertex;
    }
    return cloud;
}

Instance* glowOf(const Instance* powerIcon) {
    const auto* pickup = findRecord<Pickup>(powerIcon);
    return pickup ? pickup->companionInst.get() : nullptr;
}

Instance* createPowerIcon() {
    Instance* icon = createIcon("powerUpgrade", kUpgradePower);
    if (!icon) return nullptr;
    icon->flags = (icon->flags | kFlagHud) & ~kFlagVisibilityTested;
    icon->code = dorrelUpgradeItem3_code;
    // The glow is an instance of its own, so it needs the flag as well.
    if (Instance* glow = glowOf(icon)) glow->flags |= kFlagHud;
    return icon;
}

// Gives the chosen place the highlight and deals the two markers out to the others in order. With
// health chosen, speed gets marker 0, power gets marker 1 and the highlight goes to the middle.
// The choice has to be one of the three, or a third marker would be asked for.
void placeBackdrops(const UpgradeScreen& screen) {
    int marker = 0;
    for (int choice = kUpgradeComet; choice <= kUpgradePower; ++choice) {
        const bool chosen = choice == screen.choice;
        const Instance* pool = chosen ? screen.highlightSprite : screen.markerSprites;
        if (pool) pool->particles[chosen ? 0 : marker++].pos = iconPosition(choice);
    }
}

void applyUpgrade(int choice) {
    PlayerStats& stats = dorrelStats;
    if (choice == kUpgradeComet) {
        // Evaluated from the right: the limit rises first, from 360 to 380 for example, and the
        // bar is then filled to the new limit.
        stats.comet = stats.maxComet = MAX_COMET += kCometGain;
    } else if (choice == kUpgradeHealth) {
        stats.health = stats.maxHealth = MAX_HEALTH += kHealthGain;
    } else {
        stats.maxPower = ++MAX_POWER;
        // Power is not refilled: 1 of 3 becomes 2 of 4.
        ++stats.power;
    }
}

// Steps by one and wraps at both ends, so right of power comes speed. The wrap must precede
// placeBackdrops, which relies on a valid choice.
void moveChoice(UpgradeScreen& screen, int step) {
    PAD_EVENT_SCROLL = true;
    screen.choice += step;
    if (screen.choice < kUpgradeComet) screen.choice = kUpgradePower;
    if (screen.choice > kUpgradePower) screen.choice = kUpgradeComet;
    placeBackdrops(screen);
}

void dorrelUpgradeSelection_getInput(UpgradeScreen& screen) {
    // Confirming takes precedence over moving, so the choice cannot shift in the frame in which it
    // is applied. Leaving Choosing at once keeps the upgrade from being applied twice.
    if (padEdge & kPadA) {
        PAD_EVENT_SELECT = true;
        applyUpgrade(screen.choice);
        screen.upgradeState = UpgradeState::Fading;
    } else if (padEdge & kPadLeft) {
        moveChoice(screen, -1);
    } else if (padEdge & kPadRight) {
        moveChoice(screen, 1);
    }
}

// True once nothing of the object shows.
bool fadeStep(Instance* object) {
    if (!object) return true;
    bool gone = true;
    if (object->atomic) {
        // A model at scale 1 takes about 100 calls to vanish; a marker at alpha 120 takes 60.
        object->scale = uniform(std::fmax(object->scale.x - 0.01f, 0.0f));
        gone = object->scale.x == 0.0f;
    }
    for (Particle& particle : liveParticles(object)) {
        // Clamped before the conversion, since an odd alpha would pass from 1 to -1 and wrap.
        particle.rgba.alpha = toByte(clampTo(particle.rgba.alpha - 2, 0, 255));
        gone &= particle.rgba.alpha == 0;
    }
    return gone;
}

// Fades everything but the chosen icon and its highlight. The results are joined with &= rather
// than a short-circuiting &&, so that all the objects fade together instead of one after another.
bool dorrelUpgradeSelection_doSelectEffect(const UpgradeScreen& screen) {
    bool gone = fadeStep(screen.markerSprites);
    if (screen.choice != kUpgradeComet) gone &= fadeStep(screen.speedCloud);
    if (screen.choice != kUpgradeHealth) gone &= fadeStep(screen.healthCloud);
    if (screen.choice != kUpgradePower) {
        gone &= fadeStep(screen.powerIcon);
        gone &= fadeStep(glowOf(screen.powerIcon));
    }
    return gone;
}

void dropCloud(InstanceRef& cloud) {
    // The icon has to go first, because the reference to it lies in the cloud's record.
    if (cloud) dropInstance(record<IconCloud>(cloud).icon);
    dropInstance(cloud);
}

void closeScreen(Instance* manager, UpgradeScreen& screen) {
    dropCloud(screen.speedCloud);
    dropCloud(screen.healthCloud);
    dropInstance(screen.powerIcon);
    dropInstance(screen.highlightSprite);
    dropInstance(screen.markerSprites);
    // Comes last: `screen` lives in the manager's record.
    del_inst(manager);
}

void printCaptionLine(const CaptionLine& line, float y) {
    if (!line.text.empty()) print_Text({line.x, y}, latin1(line.text), {255, 255, 255, 180}, 1.0f, 1.0f);
}

}  // namespace

int dorrelUpgradeSelection_create() {
    // A second call while the screen is open changes nothing and returns the same slot.
    if (dorrelUpgradeSelect) return dorrelUpgradeSelect.slot();
    dorrelUpgradeSelect = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, dorrelUpgradeSelection_managerCode));
    if (!dorrelUpgradeSelect) return kNoSlot;

    auto& screen = record<UpgradeScreen>(dorrelUpgradeSelect);
    screen.highlightSprite = createBackdrops(1, kSpriteGreyRing, 90);
    screen.markerSprites = createBackdrops(2, kSpriteTrail, 120);
    screen.speedCloud = createCloudIcon("energyUpgrade", kUpgradeComet, 0.2f, {0, 200, 200, 100});
    screen.healthCloud = createCloudIcon("healthUpgrade", kUpgradeHealth, 0.5f, {255, 0, 0, 128});
    screen.powerIcon = createPowerIcon();
    // Needs both backdrop pools, and must run once here because moveChoice repeats it only when
    // the choice changes.
    placeBackdrops(screen);
    return dorrelUpgradeSelect.slot();
}

void dorrelUpgradeSelection_managerCode(Instance* manager) {
    auto& screen = record<UpgradeScreen>(manager);
    switch (screen.upgradeState) {
    case UpgradeState::Choosing: dorrelUpgradeSelection_getInput(screen); break;
    case UpgradeState::Fading:
        if (dorrelUpgradeSelection_doSelectEffect(screen)) screen.upgradeState = UpgradeState::Finished;
        break;
    // The result appears one run after the fade ends, and stays until somebody asks for it.
    case UpgradeState::Finished: screen.result = screen.choice; break;
    case UpgradeState::Closing: closeScreen(manager, screen); break;
    }
}

int isDorrelUpgradeSelectionDone() {
    auto* screen = findRecord<UpgradeScreen>(dorrelUpgradeSelect);
    if (!screen || screen->result == kUpgradeNone) return kUpgradeNone;
    // The manager deletes the screen on its next run. Until then a repeated call returns the same
    // choice, and afterwards kUpgradeNone, so the caller should act on the first answer.
    screen->upgradeState = UpgradeState::Closing;
    return screen->result;
}

void dorrelUpgradeSelect_display() {
    const auto* screen = findRecord<UpgradeScreen>(dorrelUpgradeSelect);
    if (!screen) return;
    // Choices start at 1 and the table at 0: health, 2, takes entry 1. The wrap in moveChoice
    // keeps the index from 0 to 2.
    const Caption caption = kCaptions[screen->choice - kUpgradeComet].current();
    printCaptionLine(caption.above, 150.0f);
    printCaptionLine(caption.below, 340.0f);
}

void dorrelUpgradeItems_preloadIcons() {
    g_objTOC_loadDffByName("energyUpgrade");
    g_objTOC_loadDffByName("healthUpgrade");
}
