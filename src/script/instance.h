// Every game object is one Instance in a fixed table. Its behaviour is its callbacks; what its type remembers is a
// typed record attached to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/sound.h"
#include "platform/engine/blend.h"
#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"
#include "script/records.h"
#include "script/work_words.h"

struct AnimInfo;
struct Instance;
struct Particle;
struct ParticleTriangle;
struct TomAnim;
struct TomCamera;

inline constexpr int kMaxInstances = 450;
inline constexpr int kMaxExtraAtomics = 4;
inline constexpr int kNoSlot = -1;
inline constexpr int kNoType = -1;  // a catalogue index that names nothing
inline constexpr int kUntyped = 0;  // the catalogue index that pools and controllers are made with

// Where an object waits out of sight, instead of being deleted.
inline constexpr RwV3d kParkedPosition{-9999.99f, -9999.99f, -9999.99f};

using InstanceCode = void (*)(Instance*);

enum class InstanceKind : int {
    Free = -1,
    Animated = 1,            // a skinned model
    LodAnimated = 2,         // the same, from the catalogue keyword "lodanim"
    MultiModel = 3,          // a skinned model with hidden extra atomics
    Particles = 5,           // a particle pool without a model or a frame
    Code = 7,                // a controller: only a frame
    Model = 8,               // a static model
    ModelWithParticles = 9,  // never created: a static model that its owner has given a pool
};

enum class DeleteState : int {
    InUse = 0,
    Requested = 1,
    Hidden = 69,       // freed by the next deletion pass
    Compacting = 666,  // in use, with particles marked for removal
};

enum class RenderMode : int {
    World = 0,  // drawn with the world
    Additive = 1,
    Blended = 2,
    Darkening = 3,
    Faded = 4,  // by `alpha`, with `destBlend`
    Hidden = 5,
    Far = 6,  // only in the amusement park's far pass
};

// Draw layers, in drawing order.
inline constexpr int kLayerScene = 0;
inline constexpr int kLayerAfterScene = 5;
inline constexpr int kLayerBeforeFaded = 1;
inline constexpr int kLayerAfterFaded = 2;
inline constexpr int kLayerFront = 3;
inline constexpr int kLayerHud = 123;

// Bits of Instance::flags that mean the same on every object. A type names the others for itself.
inline constexpr std::uint32_t kFlagTrigger = 0x1;
inline constexpr std::uint32_t kFlagNotUpdated = 0x40000;
inline constexpr std::uint32_t kFlagSleepsWhenFar = 0x80000;  // not updated at or beyond the far plane
inline constexpr std::uint32_t kFlagVisibilityTested = 0x100000;
inline constexpr std::uint32_t kFlagEasyPickup = 0x200000;
inline constexpr std::uint32_t kFlagHud = 0x400000;  // placed and drawn in camera space
inline constexpr std::uint32_t kFlagHomingTarget = 0x4000000;
inline constexpr std::uint32_t kFlagAnimFinished = 0x8000000;  // a one-shot clip has reached its end

// Which of its settings a light-and-fog zone applies.
inline constexpr std::uint32_t kFlagZoneAmbient = 0x2;
inline constexpr std::uint32_t kFlagZoneFogColour = 0x4;
inline constexpr std::uint32_t kFlagZoneFogDistance = 0x8;
inline constexpr std::uint32_t kFlagZoneViewDistance = 0x10;

// How one object remembers another across frames. It reads as none from the moment the other's deletion is
// requested, whatever takes the slot afterwards. It converts to and from `Instance*`.
class InstanceRef {
public:
    constexpr InstanceRef() = default;
    InstanceRef(const Instance* instance);  // NOLINT(google-explicit-constructor): stands in for the pointer

    // From a creator's or a search's result; kNoSlot gives none.
    static InstanceRef fromSlot(int slot);

    Instance* get() const;
    int slot() const { return get() ? slotPlusOne_ - 1 : kNoSlot; }

    // Whether it was given an object, also one that has gone since.
    bool wasSet() const { return slotPlusOne_ != 0; }

    operator Instance*() const { return get(); }  // NOLINT(google-explicit-constructor)
    Instance* operator->() const { return get(); }

private:
    // All zeros is none, so that zeroed particle work is safe to read.
    std::int32_t slotPlusOne_ = 0;
    std::int32_t serial_ = 0;
};

// What the generic motions and the placement commands share with the types that use them.
struct Motion {
    RwV3d velocity;            // of a thrown object; y is the vertical speed of anything that falls or bounces
    float orbitRadius = 0.0f;  // about the world's centre, from "rotate_worldCenter:"
    float orbitPhase = 0.0f;   // radians
    float restitution = 0.0f;  // how much of its speed a bounce keeps
};

struct Instance {
    // The table's bookkeeping.
    std::int32_t serial = 0;  // 0 once deletion has been requested
    DeleteState deleteState = DeleteState::InUse;
    InstanceKind kind = InstanceKind::Free;  // an owner may relabel it, to choose how the object is drawn
    int tocIndex = kNoType;                  // the type's place in the object catalogue
    int index = 0;                           // its own slot
    Instance* next = nullptr;
    std::uint32_t flags = 0;

    // Behaviour.
    InstanceCode code = nullptr;       // every frame
    InstanceCode savedCode = nullptr;  // parked by someone who will put it back
    InstanceCode drawCode = nullptr;
    InstanceCode destroyCode = nullptr;  // once, from del_inst
    RecordList records;

    // Place. The frame is built as scale, then turns about Z, X and Y in degrees, then position.
    RwV3d pos;
    float angY = 0.0f;
    float angX = 0.0f;
    float angZ = 0.0f;
    RwV3d vel;
    RwV3d scale;  // zero until the type's setup gives it one
    RwV3d bboxMax;
    RwV3d bboxMin;  // y is the offset from the position down to the feet
    float radius = 0.0f;
    float camDist = 0.0f;  // refreshed before its code runs
    bool visible = false;  // likewise

    // Model.
    RpClump* clump = nullptr;  // the catalogue's for an animated model; a controller's own empty one
    bool ownsClump = false;
    RwFrame* frame = nullptr;
    RpAtomic* atomic = nullptr;
    std::array<RpAtomic*, kMaxExtraAtomics> extraAtomics{};
    int numExtraAtomics = 0;
    int auxWord = 0;

    // Appearance.
    RenderMode renderMode = RenderMode::World;
    int layer = kLayerScene;
    int alpha = 0;  // 0..255, for RenderMode::Faded
    RwRGBA tint;    // the fourth byte is the type's own
    RwBlendFunction destBlend = RwBlendFunction::None;

    // Skeletal animation (world/animation.h).
    int numClips = 0;
    int clip = 0;
    float animSpeed = 0.0f;
    bool blending = false;
    AnimInfo* animInfo = nullptr;
    RwFrame* boneFrames = nullptr;
    RpHAnimAnimation* blendAnim = nullptr;
    RpHAnimHierarchy* hierarchy = nullptr;
    int soundSet = 0;  // whose sound cues its clips play

    // Particle pool (script/particles.h).
    int numParticles = 0;
    int maxParticles = 0;
    int groupLength = 0;  // particles to a group; 0 for single particles
    Particle* particles = nullptr;
    ParticleTriangle* triangles = nullptr;

    // The other party of the last hit, for the receiver to read and clear. A hit counts even when the attacker has
    // gone by then, so this is a plain pointer into the table: ask for its records with findRecord.
    Instance* hitLink = nullptr;
    int hitTimer = 0;  // frames of immunity, or the type's own countdown

    InstanceRef link;  // deleted together with this one
    int sound3d = kNoChannel;

    // What placement and dialogue scripts give it.
    WorkWords work;
    Motion motion;
    std::string uniqueName;
    int dialogueEntry = 0;
    std::uint8_t numPieces = 0;  // how hard it is to break
    TomAnim* tomAnim = nullptr;
    TomCamera* tomCamera = nullptr;
};

extern std::array<Instance, kMaxInstances> inst;
inline Instance* objectList = nullptr;  // those in use, newest first
inline int numinst = 0;
inline std::int32_t barcodeCounter = 1;  // the next serial

// The object whose callback update_objects is inside, if any.
inline Instance* runningInstance = nullptr;

// The angle in radians that all spinning objects share, and its step per frame.
inline float gSpinAngle = 0.0f;
inline float gSpinInc = 0.0f;

// Creates an object at the head of the list, so that it first runs in the next frame. Returns its slot, or kNoSlot
// when the table is full or the type's model is not loaded.
int scriptEngine_init_inst(const RwV3d& pos, int tocIndex, InstanceKind kind, InstanceCode code);
int init_inst(const RwV3d& pos, int tocIndex, InstanceKind kind, InstanceCode code);

// Requests deletion of the object and of its `link`: stops its sound, clears its code and runs its destroy callback.
// The object and its records stay readable until the deletion pass. Null, or an object already gone, is ignored.
// It also serves as a code callback, for an object that is to go at its first update.
void del_inst(Instance* self);

// Runs the hero, then every listed object.
void update_objects();

// Compacts particle pools and frees deleted objects. A model is hidden by one pass and freed by the next.
void delete_objects();

// Empties the table, at engine start.
void Clear_Objects();

// The object in a slot that a creator or a search returned; null for kNoSlot.
inline Instance* instanceAt(int slot) { return slot >= 0 && slot < kMaxInstances ? &inst[slot] : nullptr; }

// Whether it is in use and nobody has asked for its deletion.
inline bool isAlive(const Instance* instance) { return instance && instance->serial != 0; }

// Deletes the object that `ref` names, if it is still there, and forgets it.
inline void dropInstance(InstanceRef& ref) {
    Instance* instance = ref;
    ref = {};
    del_inst(instance);
}

// The instance's T, made with its default values on first use. It keeps its address until the slot is freed, when its
// destructor runs: a record may own strings, vectors and engine objects.
template <typename T>
T& record(Instance* instance) {
    return instance->records.findOrAdd<T>();
}

// Null when there is no instance, or it has no T.
template <typename T>
T* findRecord(const Instance* instance) {
    return instance ? instance->records.find<T>() : nullptr;
}

// A pointer into another object's record, fields or bones. It reads as null once that object has gone.
template <typename T>
class OwnedPointer {
public:
    constexpr OwnedPointer() = default;
    // Without an owner, `value` has to last as long as the level: a global, say.
    OwnedPointer(const Instance* owner, T* value) : owner_(owner), value_(value), owned_(owner != nullptr) {}

    T* get() const { return !owned_ || owner_ ? value_ : nullptr; }
    Instance* owner() const { return owner_; }

    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }

private:
    InstanceRef owner_;
    T* value_ = nullptr;
    bool owned_ = false;
};

// `for (Instance* other : listedObjects())` walks the list, newest first, with those whose deletion is pending.
class ListedObjects {
public:
    struct Iterator {
        Instance* current;

        Instance* operator*() const { return current; }
        void operator++() { current = current->next; }
        bool operator==(const Iterator&) const = default;
    };

    static Iterator begin() { return {objectList}; }
    static Iterator end() { return {nullptr}; }
};

inline ListedObjects listedObjects() { return {}; }

inline InstanceRef::InstanceRef(const Instance* instance)
    : slotPlusOne_(instance ? instance->index + 1 : 0), serial_(instance ? instance->serial : 0) {}

inline InstanceRef InstanceRef::fromSlot(int slot) { return instanceAt(slot); }

inline Instance* InstanceRef::get() const {
    Instance* instance = instanceAt(slotPlusOne_ - 1);
    return instance && serial_ != 0 && instance->serial == serial_ ? instance : nullptr;
}
