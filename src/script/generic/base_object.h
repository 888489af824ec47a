// Base objects: doors, lifts, shutters, rides and HUD counters made by script alone. Position, rotation and scale are
// three independent channels. The object can be a switch, or follow one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/vector.h"
#include "script/instance.h"

enum class ChannelMode {
    None,
    To,       // each start travels to the other end and stops there
    Const,    // changes at a steady rate
    Between,  // swings from end to end
    Spaz,     // wanders between the ends, and drifts home when stopped
};

enum class ChannelState { Idle, Starting, Running, Stopping, Stopped };

struct ObjBChannel {
    ChannelMode mode = ChannelMode::None;
    ChannelState state = ChannelState::Idle;
    RwV3d from;
    RwV3d to;           // in const mode, the change per `time`
    float time = 0.0f;  // seconds for one travel at full speed
    float t = 0.0f;     // progress, 0..1
    int speed = 0;      // thousandths
    int dir = 0;        // thousandths
};

enum class SwitchKind { None, ShootMe, InRange };

struct objB {
    ObjBChannel pos;
    ObjBChannel rot;  // about X, Y, Z
    ObjBChannel scale;

    bool testsCollision = false;
    bool collisionChecked = false;  // in this frame
    bool isSwitch = false;
    bool followsSwitch = false;
    bool firstFrame = false;

    SwitchKind switchKind = SwitchKind::None;
    std::uint8_t switchId = 0;
    std::uint8_t parentId = 0;

    // A switch and a follower share these two, so an object that is both gets the values of the later command.
    std::int8_t uses = 0;      // switch: toggles left, negative for no limit; follower: link mode
    float switchRange = 0.0f;  // switch: reach; follower: start rule

    std::array<ObjBChannel*, 3> channels() { return {&pos, &rot, &scale}; }
};

// The switches of a level, one bit for each id from 0 to 31.
struct SwitchManager {
    std::uint32_t toggles = 0;
    std::uint32_t previous = 0;
    std::uint32_t changed = 0;  // for exactly one update of the manager
};

inline Instance* g_objBMan = nullptr;

// Creates the level's manager unless it exists.
void g_objBMan_create();

// Makes the instance a base object at rest where it stands, with objB_calc as its code.
void objB_clear(Instance* self);

// One frame, and the steps of it for objects that run their own code.
void objB_calc(Instance* self);
void objB_calcActive(Instance* self);
void objB_calcPos(Instance* self);
void objB_calcRot(Instance* self);
void objB_calcScale(Instance* self);

// Start a channel. `from` and `to` are offsets from the object's present values.
void objB_setupPosTo(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupRotTo(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupScaleTo(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupPosBetween(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupRotBetween(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupScaleBetween(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupPosSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupRotSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupScaleSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float time);
void objB_setupPosConst(Instance* self, const RwV3d& rate, float time);
void objB_setupRotConst(Instance* self, const RwV3d& rate, float time);
void objB_setupScaleConst(Instance* self, const RwV3d& rate, float time);

// Makes a "shoot_me" or an "in_range" switch. It can be worked only while one of its channels has stopped, so give it a
// motion first.
void objB_setupAsSwitch(Instance* self, bool startOn, int switchId, std::string_view keyword, int uses, float range);

// Makes a follower. With a negative link mode every toggle of the parent starts or stops it. Otherwise it is matched
// while the parent is on (off, for mode 0); start rule 1 runs it when matched, any other rule when not.
void objB_setupLinkToParentSwitch(Instance* self, int parentId, int linkMode, int startRule);

// Leaves the object to a blended pass: "add", "sub", "blend" or "nofog". Any other word hides it.
void objB_setupAlpha(Instance* self, int alpha, std::string_view keyword);

// Pushing the hero out of the object's geometry, at most once a frame.
void objB_setTestForCollision(Instance* self, bool on);
void objB_setHasCollisionBeenChecked(Instance* self, bool checked);
void objB_checkPlayerCollision(Instance* self);

bool objB_wasThisSwitchToggled(Instance* self);
bool objB_wasParentSwitchToggled(Instance* self);
int objB_getSwitchId(Instance* self);

// What base objects ask of the game.

// Pushes the hero out of any model's geometry. True when he touched it.
bool objB_gam_checkPlayerCollision(Instance* self);
// The same once the hero is within `range` (and his own radius) of the model, a range of the caller's choosing.
bool pushHeroOutWithin(Instance* self, float range);
bool objB_gam_didPlayerShootMe(Instance* self);
bool objB_gam_isPlayerCloseEnough(Instance* self, float range);
void objB_gam_switchWasToggled_playSound(Instance* self);
void objB_gam_pos_hitLimit(Instance* self);
void objB_gam_rot_hitLimit(Instance* self);
void objB_gam_scale_hitLimit(Instance* self);
