// A machine part, whose behaviour is written in the placement script: it may slide and turn, be a switch or follow
// one, and take a part in the hub's puzzles.
#pragma once

#include <string_view>

#include "script/instance.h"

inline constexpr int kNoFactoryId = -1;

// A motion of the position, or of the angles about X, Y and Z.
struct FactoryMotion {
    enum class Type {
        None,
        To,       // to the other end, and stops
        Const,    // `to` is the change per `duration`
        Between,  // back and forth
        Spaz,     // shakes; angles only
    };

    Type type = Type::None;
    RwV3d start;  // as it was at setup
    RwV3d from;
    RwV3d to;
    float duration = 0.0f;  // seconds, at full drive
    float progress = 0.0f;  // 0..1
    float dir = 1.0f;
};

enum class FactoryDrive { Off, SpinningUp, Running, WindingDown, Resting };
enum class FactorySwitchKind { Other, ShootMe, KillThemAll };
enum class DynamoState { None = -1, Running = 1, Finished = 200 };

struct FactoryObject {
    FactoryMotion rot;
    FactoryMotion pos;
    float drive = 0.0f;  // 0..1, the pace of both
    FactoryDrive driveState = FactoryDrive::Off;

    // A switch's hit radius; 1 for a follower that starts, rather than stops; a colour door's timer; the dynamo's
    // damping.
    float switchParam = 0.0f;
    FactorySwitchKind switchKind = FactorySwitchKind::Other;
    int switchId = kNoFactoryId;
    // A switch's toggles left, negative for no limit. A follower reacts to every change of its parent if this is
    // negative, to its turning off if it is 0, and else to its turning on.
    int switchUses = 0;
    int parentSwitch = kNoFactoryId;

    bool openSoundArmed = false;
    bool closeSoundArmed = false;
    int dynamoBaseRate = 0;
    int dynamoRate = 0;
    int dynamoRateStep = 0;
    int boostId = kNoFactoryId;
    int nextBoost = kNoFactoryId;
    DynamoState dynamoState = DynamoState::None;
    int tubeId = kNoFactoryId;
    int doorTube = 0;  // the tube that opens it; 0 for anything but a colour door

    bool testCollision = true;
    bool collisionDone = false;  // in this frame

    bool isResting() const { return driveState == FactoryDrive::Resting; }
};

// Makes it a part that does nothing yet.
void factoryObj_clear(Instance* self);
void factoryObj_calc(Instance* self);

// The types "factoryObj" and "factoryObjLit".
void instSetup_factoryObj(Instance* self);
void instSetup_factoryObjLit(Instance* self);

// Whether the hero's sphere is in the part's geometry; `corrected` is then the nearest place outside it.
bool factoryObj_touchesHero(Instance* self, RwV3d& corrected);

// For the script commands. `from` and `to` are offsets from the object's present values. A motion of no duration goes
// from end to end at once, and a steady one of no duration stands still. A switch number outside 0..31 is refused.
void factoryObj_setupPosTo(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupPosBetween(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupRotTo(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupRotBetween(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupRotSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupPosConst(Instance* self, const RwV3d& velocity, float duration);
void factoryObj_setupRotConst(Instance* self, const RwV3d& rate, float duration);
void factoryObj_setupFObjSwitch(Instance* self, bool flag, int number, std::string_view keyword, int uses,
                                float radius);
void factoryObj_setupParentSwitch(Instance* self, int parent, int mode, int forward);
void factoryObj_setupAlpha(Instance* self, int alpha, std::string_view keyword);
void factoryObj_setupColorTube(Instance* self, int number);
void factoryObj_setupColorTubeDoor(Instance* self, int number);
void factoryObj_testForCollision(Instance* self, bool on);
void level12_setBoostid(Instance* self, int number);
