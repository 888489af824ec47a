// Every type that a script can place or code can ask for by name, from the object-definition file. The catalogue is
// built once and sorted by name, so an index stays good for the whole run. Models are loaded when a level first needs
// them and go at its teardown. Names match without regard to case, and any index may be passed: a bad one finds
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/fwd.h"
#include "script/instance.h"
#include "script/reader.h"

// Kinds that only the catalogue knows: no instance can be made of them.
inline constexpr InstanceKind kKindModelOnly{0};
inline constexpr InstanceKind kKindSprite{4};
inline constexpr InstanceKind kKindLight{6};
inline constexpr InstanceKind kKindAlias{998};

inline constexpr int kMaxClips = 48;
inline constexpr std::uint32_t kClipPlaysOnce = 0x1;

// The animation set of an animated type, filled by the type's load step. The catalogue destroys the clips.
struct AnimInfo {
    int clipCount = 0;
    std::array<std::uint32_t, kMaxClips> clipFlags{};
    std::array<RpHAnimAnimation*, kMaxClips> clips{};
};

struct objTOCElement {
    std::string name;  // lower case
    InstanceKind kind = InstanceKind::Free;
    std::string modelFile;  // for an alias, the name of the type it stands for
    std::string props;      // the path of an ".ind" file, or script text
    RpClump* clump = nullptr;
    std::array<RpClump*, kMaxExtraAtomics> extraClumps{};
    int extraClumpCount = 0;
    std::optional<AnimInfo> animInfo;          // while the model of an animated type is loaded
    std::optional<CParsedScript> propsScript;  // parsed on first use in a level
    bool applyingDefaults = false;
};

inline std::vector<objTOCElement> g_objTOC;

// The indices of the types that code names most; kNoType for one that the disc does not define.
inline int GLOW = kNoType;
inline int BALL = kNoType;
inline int FISH = kNoType;
inline int CROW = kNoType;
inline int BAT = kNoType;
inline int RAT = kNoType;
inline int SCARE = kNoType;
inline int SIDE_CANNON_BARREL = kNoType;
inline int SIDE_CANNON_PORT = kNoType;
inline int AUTO_CANNON_BARREL = kNoType;
inline int VORTEX = kNoType;
inline int SKY10 = kNoType;
inline int MINI_GUN_BARREL = kNoType;
inline int CARRYKEG = kNoType;
inline int CRATE = kNoType;
inline int BARREL = kNoType;
inline int ROCK1 = kNoType;
inline int ROCK2 = kNoType;
inline int JAR = kNoType;
inline int GEMPIECE1 = kNoType;
inline int GEMPIECE2 = kNoType;
inline int GEMPIECE3 = kNoType;
inline int GEMPIECE4 = kNoType;
inline int GEMPIECE5 = kNoType;

// Builds the catalogue from a file of "define_obj:" lines. False when it defines nothing.
bool g_objTOC_init(std::string_view path);

// The arguments of a "define_obj:" line.
struct ObjectDefinition {
    std::string_view name;
    std::string_view kind;
    std::string_view file;
    std::string_view props;
};

// Adds a type to the catalogue that g_objTOC_init is reading. False at any other time.
bool g_objTOC_define(const ObjectDefinition& definition);

// Level teardown: destroys the models and clips, and forgets the level's waypoints, paths and cutscene actions.
void g_objTOC_releaseObjs();

// Engine teardown: empties the catalogue.
void g_objTOC_release();

// The entry itself, with no alias step; null for an index outside the catalogue.
inline objTOCElement* g_objTOC_entry(int index) {
    return index >= 0 && index < static_cast<int>(g_objTOC.size()) ? &g_objTOC[index] : nullptr;
}

int g_objTOC_findIndexForName(std::string_view name);

// One step along an alias; kNoType when the entry is no alias or its target is missing.
int g_objTOC_followALIAS(int index);

// The last entry of the alias chain. A chain that runs in a circle ends where it began.
int g_objTOC_resolveALIAS(int index);

// The animation set at the end of the alias chain; null unless that is an animated type with its model loaded.
AnimInfo* g_animInfo(int index);

// Whether the entry needs no further loading, and its kind if so (else Free).
bool g_objTOC_isObjDffLoaded(int index);
InstanceKind g_objTOC_getObjTypeByIndex(int index);

// Loads the type's model unless it is there, and runs the type's load step. Returns the index at the end of the alias
// chain, or kNoType.
int g_objTOC_loadDffByIndex(int index);
int g_objTOC_loadDffByName(std::string_view name);

// Creates a bare instance of a type, loading its model if need be: "crate". With a comma it gets a unique name, and if
// an instance of that name exists, that one is returned: "crate,box1", or "crate," for the name "crate".
// The type's setup has not run: call g_objTOC_setInstDefaults for that.
int scriptExe_makeInstanceFromName(std::string_view name);

// The same for game code, which places what it makes: null also for a type that is defined as a particle pool.
Instance* makeFramedInstance(std::string_view name);

// Runs the properties script of the instance's type on it, and with that the type's setup.
void g_objTOC_setInstDefaults(int instIndex);

// The newest instance with exactly that unique name (they are stored in lower case), or null.
Instance* findInstanceByUniqueName(std::string_view uniqueName);

// The kind that a keyword of "define_obj:" stands for; Free for a word that is none.
InstanceKind script_getInstType(std::string_view keyword);
