/*
 * Builds a table of object types sorted by name, loads their models on demand and makes instances
 * of them. While a definition file runs, its entries gather in a separate list; g_objTOC_init then
 * moves them into g_objTOC, sorts them and caches the indices of well-used names, in that order
 * because sorting moves entries. Later a name is searched for, its index is followed along aliases
 * to the entry that holds the model, and an instance is made from that. Properties scripts serve
 * twice: once when a model loads and again on an instance when its defaults are set.
 */
#include "script/object_catalogue.h"

#include <algorithm>
#include <span>

#include "frame/engine_utils.h"
#include "frame/text.h"
#include "platform/engine/atomic.h"
#include "platform/engine/skeleton.h"
#include "script/commands/dispatcher.h"
#include "script/level_catalogue.h"
#include "world/cutscene/timeline.h"
#include "world/waypoints.h"

namespace {

// Creating an object above this slot makes room at once, so that a big placement script does not fill the table with
// objects that only wait to be freed.
constexpr int kCrowdedSlot = 420;

struct KindKeyword {
    std::string_view keyword;
    InstanceKind kind;
};

constexpr KindKeyword kKindKeywords[] = {
    {"basic", InstanceKind::Model},
    {"atom", InstanceKind::Model},
    {"dff", kKindModelOnly},
    {"spart", kKindSprite},
    {"sparts", InstanceKind::Particles},
    {"anim", InstanceKind::Animated},
    {"lodanim", InstanceKind::LodAnimated},
    {"light", kKindLight},
    {"code", InstanceKind::Code},
    {"alias", kKindAlias},
};

struct CachedIndex {
    // A reference to the global itself, so that the constant table can still be used to write the
    // index.
    int& index;
    std::string_view name;
};

constexpr CachedIndex kCachedIndices[] = {
    {GLOW, "glow"},
    {BALL, "ball"},
    {FISH, "fish"},
    {CROW, "crow"},
    {BAT, "bat"},
    {RAT, "rat"},
    {SCARE, "scare"},
    {SIDE_CANNON_BARREL, "side_cannon_barrel"},
    {SIDE_CANNON_PORT, "porthole"},
    {AUTO_CANNON_BARREL, "auto_cannon_barrel"},
    {VORTEX, "vortex"},
    {SKY10, "sky10"},
    {MINI_GUN_BARREL, "mini_gun"},
    {CARRYKEG, "carrykeg"},
    {CRATE, "crate"},
    {BARREL, "barrel"},
    {ROCK1, "rock1"},
    {ROCK2, "rock2"},
    {JAR, "jar"},
    {GEMPIECE1, "gempiece1"},
    {GEMPIECE2, "gempiece2"},
    {GEMPIECE3, "gempiece3"},
    {GEMPIECE4, "gempiece4"},
    {GEMPIECE5, "gempiece5"},
};

// The entries so far, while the definition file runs.
std::optional<std::vector<objTOCElement>> definitions;

void scriptE_negateDorrelDefines() {
    for (const CachedIndex& cached : kCachedIndices) cached.index = kNoType;
}

// Stores the index into the first cache of its name, over what an earlier entry of that name left there.
void scriptE_isNameADorrelDefine(int index) {
    const auto cached = std::ranges::find(kCachedIndices, g_objTOC[index].name, &CachedIndex::name);
    if (cached != std::end(kCachedIndices)) cached->index = index;
}

void scriptE_setupObjTOCDefines() {
    // Clears the old indices first, since a name missing from the new catalogue would otherwise
    // keep a stale one.
    scriptE_negateDorrelDefines();
    for (int index = 0; index < std::ssize(g_objTOC); ++index) scriptE_isNameADorrelDefine(index);
}

void objTOCElement_swap(objTOCElement& a, objTOCElement& b) {
    if (&a != &b) std::ranges::swap(a, b);
}

// Each pass takes the least and the greatest name between its two ends to those ends. Entries of one name stay in the
// order that these passes leave them in, which decides which of them a look-up finds and which one is cached.
void objTOC_sortByObjName(std::span<objTOCElement> array) {
    const auto count = static_cast<int>(array.size());
    for (int first = 0; first < count / 2; ++first) {
        const int last = count - 1 - first;
        // Ordering this pair keeps greatest off the first place. The swap into first therefore
        // cannot move the greatest entry before the second swap uses its index. With c, a, b this
        // gives a, c, b; greatest stays 1, and the last swap gives a, b, c.
        if (array[first].name > array[first + 1].name) objTOCElement_swap(array[first], array[first + 1]);
        int least = first;
        int greatest = first + 1;
        for (int i = first + 2; i <= last; ++i) {
            if (array[i].name < array[least].name) {
                least = i;
            } else if (array[greatest].name < array[i].name) {
                greatest = i;
            }
        }
        objTOCElement_swap(array[first], array[least]);
        objTOCElement_swap(array[last], array[greatest]);
    }
}

bool isAnimated(InstanceKind kind) {
    return kind == InstanceKind::Animated || kind == InstanceKind::LodAnimated || kind == InstanceKind::MultiModel;
}

// Null for a type without properties.
CParsedScript* propertiesOf(objTOCElement& type) {
    if (type.props.empty()) return nullptr;
    // Parsed once and kept until unload, so both the load step and the instances use the same
    // script. Properties that contain ".ind" anywhere are taken as a path, anything else as script
    // text.
    if (!type.propsScript) {
        CParsedScript& script = type.propsScript.emplace();
        const std::string props = lowerCase(type.props);
        if (contains(props, ".ind")) {
            CParsedScript_loadScriptFromFile(script, props);
        } else {
            CParsedScript_loadScriptFromBuffer(script, props);
        }
    }
    return &*type.propsScript;
}

void unload(objTOCElement& type) {
    RpClumpDestroy(type.clump);
    // A null clump is what marks a type with a model as not loaded, so the next request loads it
    // again.
    type.clump = nullptr;
    if (type.animInfo) {
        for (RpHAnimAnimation* clip : type.animInfo->clips) RpHAnimAnimationDestroy(clip);
        type.animInfo.reset();
    }
    type.propsScript.reset();
}

// Tries a second time after a deletion pass.
int createInstanceOf(int type) {
    const InstanceKind kind = g_objTOC_getObjTypeByIndex(type);
    // A particle pool is created as untyped; scriptExe_makeInstanceFromName writes the catalogue
    // index into it afterwards.
    const int tocIndex = kind == InstanceKind::Particles ? kUntyped : type;
    int slot = scriptEngine_init_inst({}, tocIndex, kind, nullptr);
    if (slot == kNoSlot) {
        delete_objects();
        slot = scriptEngine_init_inst({}, tocIndex, kind, nullptr);
    }
    // Slot 420 does not start a pass, 421 does. The new instance is already in place when the pass
    // runs.
    if (slot > kCrowdedSlot) delete_objects();
    return slot;
}

}  // namespace

InstanceKind script_getInstType(std::string_view keyword) {
    for (const KindKeyword& row : kKindKeywords) {
        if (equalsIgnoringCase(row.keyword, keyword)) return row.kind;
    }
    return InstanceKind::Free;
}

bool g_objTOC_init(std::string_view path) {
    if (definitions) return false;  // a definition file that names another
    g_objTOC_release();

    definitions.emplace();
    CParsedScript_load_exe_release(path);
    g_objTOC = std::move(*definitions);
    // Moving the list out leaves the optional engaged. Without this reset g_objTOC_define would go
    // on accepting entries and the next g_objTOC_init would be refused.
    definitions.reset();

    objTOC_sortByObjName(g_objTOC);
    scriptE_setupObjTOCDefines();
    return !g_objTOC.empty();
}

bool g_objTOC_define(const ObjectDefinition& definition) {
    if (!definitions) return false;
    objTOCElement& type = definitions->emplace_back();
    type.name = lowerCase(definition.name);
    type.kind = script_getInstType(definition.kind);
    type.modelFile = type.kind == kKindAlias ? lowerCase(definition.file) : std::string(definition.file);
    type.props = definition.props;
    return true;
}

void g_objTOC_releaseObjs() {
    // The entries themselves stay, so indices held elsewhere remain good for the next level.
    for (objTOCElement& type : g_objTOC) unload(type);
    g_AIScriptPath_release();
    g_AIPath_release();
    g_curLvlScriptInfo = {};
    globalTomAnim_releaseActScript();
}

void g_objTOC_release() {
    for (objTOCElement& type : g_objTOC) unload(type);
    g_objTOC = std::vector<objTOCElement>();
    // With the catalogue now empty, this sets the cached indices back to kNoType.
    scriptE_setupObjTOCDefines();
}

int g_objTOC_findIndexForName(std::string_view name) {
    const std::string key = lowerCase(name);
    // Of a range of two it tests the upper entry next; of several entries of one name it finds the first it meets.
    int lo = 0;
    int hi = static_cast<int>(g_objTOC.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int order = key.compare(g_objTOC[mid].name);
        if (order == 0) return mid;
        if (lo == hi) return kNoType;
        if (order < 0) {
            hi = mid;
        } else {
            // In a range of two, mid equals lo, and lo = mid would loop for ever, so lo steps to
            // hi instead. Looking for d among a, b, c, d, lo goes 0, 1, 2 and then 3, where it is
            // found.
            lo = mid == lo ? hi : mid;
        }
    }
    return kNoType;
}

int g_objTOC_followALIAS(int index) {
    const objTOCElement* type = g_objTOC_entry(index);
    return type && type->kind == kKindAlias ? g_objTOC_findIndexForName(type->modelFile) : kNoType;
}

int g_objTOC_resolveALIAS(int index) {
    int end = index;
    // A chain without a circle has fewer steps than the catalogue has entries, so its end is found
    // within this bound. Running out of steps means a circle. An index outside the catalogue comes
    // back unchanged.
    for (std::size_t steps = 0; steps < g_objTOC.size(); ++steps) {
        const int next = g_objTOC_followALIAS(end);
        if (next == kNoType) return end;
        end = next;
    }
    return index;
}

AnimInfo* g_animInfo(int index) {
    objTOCElement* type = g_objTOC_entry(g_objTOC_resolveALIAS(index));
    return type && type->animInfo ? &*type->animInfo : nullptr;
}

bool g_objTOC_isObjDffLoaded(int index) {
    const objTOCElement* type = g_objTOC_entry(index);
    // Pools and code types have no model to wait for, so they count as loaded from the start.
    return type && (type->clump || type->kind == InstanceKind::Particles || type->kind == InstanceKind::Code);
}

InstanceKind g_objTOC_getObjTypeByIndex(int index) {
    return g_objTOC_isObjDffLoaded(index) ? g_objTOC[index].kind : InstanceKind::Free;
}

int g_objTOC_loadDffByIndex(int index) {
    index = g_objTOC_resolveALIAS(index);
    // Pools and code types return here too, so this function does not run their properties in the
    // load phase.
    if (g_objTOC_isObjDffLoaded(index)) return index;
    objTOCElement* type = g_objTOC_entry(index);
    if (!type || type->modelFile.empty()) return kNoType;

    type->clump = DffLoad(type->modelFile);
    if (!type->clump) return kNoType;
    // Has to exist before the properties run below, since the load step fills it.
    if (isAnimated(type->kind)) type->animInfo.emplace();
    if (CParsedScript* properties = propertiesOf(*type)) CParsedScript_SetupAsExe(*properties, index, SetupPhase::Load);
    return index;
}

int g_objTOC_loadDffByName(std::string_view name) {
    const int index = g_objTOC_findIndexForName(name);
    if (index == kNoType) return kNoType;
    const int loaded = g_objTOC_loadDffByIndex(index);
    // Parses the named entry's own properties ahead of their first use. For an alias the load
    // above dealt only with those of the entry at the end of the chain.
    propertiesOf(g_objTOC[index]);
    return loaded;
}

void g_objTOC_setInstDefaults(int instIndex) {
    const Instance* self = instanceAt(instIndex);
    objTOCElement* type = self ? g_objTOC_entry(self->tocIndex) : nullptr;
    // Properties that ask for themselves would never end.
    if (!type || type->applyingDefaults) return;
    CParsedScript* properties = propertiesOf(*type);
    if (!properties) return;
    // The mark belongs to the type and not to the instance: while it is set, a request for another
    // instance of this type does nothing, but other types can still be set up from within the
    // script.
    type->applyingDefaults = true;
    CParsedScript_instExecute(*properties, instIndex);
    type->applyingDefaults = false;
}

Instance* findInstanceByUniqueName(std::string_view uniqueName) {
    // Unnamed instances have an empty name, so an empty key would match one of them. Objects
    // waiting for deletion are not found by their old name, because the request clears it.
    if (uniqueName.empty()) return nullptr;
    for (Instance* other : listedObjects()) {
        if (other->uniqueName == uniqueName) return other;
    }
    return nullptr;
}

int scriptExe_makeInstanceFromName(std::string_view name) {
    const std::size_t comma = name.find(',');
    const std::string_view typeName = name.substr(0, comma);
    std::string uniqueName;
    if (comma != std::string_view::npos) {
        uniqueName = lowerCase(comma + 1 < name.size() ? name.substr(comma + 1) : typeName);
        // Goes by the unique name alone, before the type is looked up, so the instance returned
        // may be of another type than the one asked for.
        if (const Instance* existing = findInstanceByUniqueName(uniqueName)) return existing->index;
    }

    const int named = g_objTOC_findIndexForName(typeName);
    const int loaded = g_objTOC_loadDffByIndex(named);
    Instance* self = loaded == kNoType ? nullptr : instanceAt(createInstanceOf(loaded));
    if (!self) return kNoSlot;

    // An alias has properties of its own, so the instance goes by it until its block ends.
    self->tocIndex = named;
    self->uniqueName = uniqueName;
    return self->index;
}

Instance* makeFramedInstance(std::string_view name) {
    // Follows the aliases first, so that an alias of a pool is refused as well, and before
    // anything has been created. An unknown name passes this test and fails in the call below.
    const objTOCElement* type = g_objTOC_entry(g_objTOC_resolveALIAS(g_objTOC_findIndexForName(name)));
    if (type && type->kind == InstanceKind::Particles) return nullptr;
    return instanceAt(scriptExe_makeInstanceFromName(name));
}
