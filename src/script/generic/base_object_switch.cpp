// Base objects as switches and as their followers. They meet only in the manager's bits.
#include "frame/text.h"
#include "script/generic/base_object.h"

namespace {

// Each id has one bit in the manager's 32-bit words. A shift by 32 or more is undefined in C++, so
// bitOf tests against this first.
constexpr int kSwitchIds = 32;

// 0 for an id that is out of range: such a switch never toggles.
std::uint32_t bitOf(int id) { return id < kSwitchIds ? 1u << id : 0u; }

void g_objBMan_calcCode(Instance* self) {
    auto& manager = record<SwitchManager>(self);
    // With toggles 101 and previous 100 in binary, changed is 001. At the next update previous has
    // caught up and the bit drops out. Two toggles of one switch between updates cancel out, and
    // followers see nothing.
    manager.changed = manager.toggles ^ manager.previous;
    manager.previous = manager.toggles;
}

// Clearing the pointer lets g_objBMan_create make a new manager later; otherwise it would take the
// old one as still there.
void g_objBMan_destoryCode(Instance*) { g_objBMan = nullptr; }

void setStates(objB& base, ChannelState state) {
    for (ObjBChannel* channel : base.channels()) channel->state = state;
}

// One Stopped channel is enough. Idle does not count, so channels without a motion have no say.
bool isAtRest(objB& base) {
    for (const ObjBChannel* channel : base.channels()) {
        if (channel->state == ChannelState::Stopped) return true;
    }
    return false;
}

// The switch is on while the hero is near, so it toggles whenever that is no longer so.
bool objB_wasThisSwitchToggled_playerInRange(Instance* self, const objB& base, const SwitchManager& manager) {
    const bool on = manager.toggles & bitOf(base.switchId);
    // With the hero near and the bit clear this is true, and the toggle sets the bit. It then
    // stays false until he leaves, which toggles the bit back.
    return objB_gam_isPlayerCloseEnough(self, base.switchRange) != on;
}

bool isWorked(Instance* self, const objB& base, const SwitchManager& manager) {
    switch (base.switchKind) {
    case SwitchKind::ShootMe: return objB_gam_didPlayerShootMe(self);
    case SwitchKind::InRange: return objB_wasThisSwitchToggled_playerInRange(self, base, manager);
    case SwitchKind::None: break;
    }
    return false;
}

SwitchKind switchKindFor(std::string_view keyword) {
    if (equalsIgnoringCase(keyword, "shoot_me")) return SwitchKind::ShootMe;
    if (equalsIgnoringCase(keyword, "in_range")) return SwitchKind::InRange;
    return SwitchKind::None;
}

}  // namespace

void g_objBMan_create() {
    if (g_objBMan) return;
    g_objBMan = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, g_objBMan_calcCode));
    if (!g_objBMan) return;
    g_objBMan->destroyCode = g_objBMan_destoryCode;
    record<SwitchManager>(g_objBMan) = {};
}

void objB_setupAsSwitch(Instance* self, bool startOn, int switchId, std::string_view keyword, int uses, float range) {
    auto& base = record<objB>(self);
    // startOn only sets the channels going. The manager's bit is not touched, so followers are
    // told nothing.
    setStates(base, startOn ? ChannelState::Starting : ChannelState::Stopped);
    // The cast wraps: -1 becomes 255, which has no bit and never toggles, but 300 becomes 44 and
    // 256 becomes 0, a valid id.
    base.switchId = static_cast<std::uint8_t>(switchId);
    base.uses = static_cast<std::int8_t>(uses);
    base.switchRange = range;
    base.switchKind = switchKindFor(keyword);
    base.isSwitch = true;
}

void objB_setupLinkToParentSwitch(Instance* self, int parentId, int linkMode, int startRule) {
    auto& base = record<objB>(self);
    base.parentId = static_cast<std::uint8_t>(parentId);
    base.uses = static_cast<std::int8_t>(linkMode);
    base.switchRange = static_cast<float>(startRule);
    base.followsSwitch = true;
}

bool objB_wasThisSwitchToggled(Instance* self) {
    auto& base = record<objB>(self);
    auto* manager = findRecord<SwitchManager>(g_objBMan);
    if (!base.isSwitch || base.uses == 0 || !manager || !bitOf(base.switchId)) return false;
    // The rest test must come first, because isWorked can use up a blast by linking it to this
    // object.
    if (!isAtRest(base) || !isWorked(self, base, *manager)) return false;

    // Followers react only after the manager's next update has turned this into a `changed` bit.
    manager->toggles ^= bitOf(base.switchId);
    objB_gam_switchWasToggled_playSound(self);
    // A count of 3 allows three toggles and then stays at 0, which the test above refuses. A
    // negative count is never lowered, so it has no end.
    if (base.uses > 0) --base.uses;
    setStates(base, ChannelState::Starting);
    return true;
}

bool objB_wasParentSwitchToggled(Instance* self) {
    auto& base = record<objB>(self);
    const auto* manager = findRecord<SwitchManager>(g_objBMan);
    if (!base.followsSwitch || !manager || !(manager->changed & bitOf(base.parentId))) return false;

    const int linkMode = base.uses;
    if (linkMode < 0) {
        for (ObjBChannel* channel : base.channels()) {
            // Each channel is flipped by its own state, so channels that were out of step remain
            // so.
            const bool off = channel->state == ChannelState::Stopped || channel->state == ChannelState::Stopping;
            channel->state = off ? ChannelState::Starting : ChannelState::Stopping;
        }
    } else {
        const bool parentOn = manager->toggles & bitOf(base.parentId);
        const bool matched = (linkMode != 0) == parentOn;
        const bool runsWhenMatched = base.switchRange == 1.0f;
        // With link mode 1 and start rule 1 the object runs while the parent is on. With mode 0
        // and rule 1 it runs while the parent is off, and mode 0 with rule 0 comes back to running
        // while it is on.
        setStates(base, matched == runsWhenMatched ? ChannelState::Starting : ChannelState::Stopping);
    }
    return true;
}

int objB_getSwitchId(Instance* self) { return record<objB>(self).switchId; }
