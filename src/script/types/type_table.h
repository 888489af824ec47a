// The rows of the type registry, for the files of this folder that list them. A plain type is one line:
//
//   {"clock", instSetup_clock},                          placed instances
//   {"jack", dffSetup_jack, instSetup_jack},             model load, placed instances
//   {"swrock1", [](int slot) { setupInstRock(slot, 1); }},
//   {"redgem", {}, {}, finishRedGem},                    model load, placed instances, end of the block
//   {"nimsy", scriptExe_setupAs_nimsy},                  bool (SetupPhase, int index): one function for all three
#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "script/instance.h"
#include "script/types/setup_phase.h"

// What a step returns if it may end its instance. The rest of a gone instance's placement block is skipped.
enum class Placed { Gone, Alive };

// One step of a type: a function or a lambda without captures that takes nothing, the index (the catalogue index
// while loading, else the slot) or the instance. Any result but `Placed` is ignored.
class SetupStep {
public:
    SetupStep() = default;

    template <class Result, class... Argument>
    requires(sizeof...(Argument) <= 1) SetupStep(Result (*step)(Argument...))
        : step_(reinterpret_cast<Erased>(step)), call_(call<Result, Argument...>) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> && requires(Lambda lambda) { +lambda; }
    SetupStep(Lambda lambda) : SetupStep(+lambda) {}

    explicit operator bool() const { return step_ != nullptr; }
    Placed operator()(int index) const { return step_ ? call_(step_, index) : Placed::Alive; }

private:
    using Erased = void (*)();

    template <class Argument>
    static Argument argumentFor(int index) {
        if constexpr (std::is_same_v<Argument, int>) {
            return index;
        } else {
            return &inst[index];
        }
    }

    template <class Result, class... Argument>
    static Placed call(Erased erased, [[maybe_unused]] int index) {
        const auto step = reinterpret_cast<Result (*)(Argument...)>(erased);
        if constexpr (std::is_same_v<Result, Placed>) {
            return step(argumentFor<Argument>(index)...);
        } else {
            step(argumentFor<Argument>(index)...);
            return Placed::Alive;
        }
    }

    Erased step_ = nullptr;
    Placed (*call_)(Erased, int) = nullptr;
};

struct objCBEntry {
    using AllPhases = bool (*)(SetupPhase phase, int index);

    objCBEntry(std::string_view keyword, SetupStep setup = {}) : keyword(keyword), setup(setup) {}
    objCBEntry(std::string_view keyword, SetupStep load, SetupStep setup, SetupStep finish = {})
        : keyword(keyword), load(load), setup(setup), finish(finish) {}
    objCBEntry(std::string_view keyword, AllPhases allPhases) : keyword(keyword), allPhases(allPhases) {}

    std::string_view keyword;
    SetupStep load;
    SetupStep setup;
    SetupStep finish;
    AllPhases allPhases = nullptr;
};

using TypeTable = std::vector<objCBEntry>;

// The whole registry: the tables below, in that order.
inline TypeTable g_objCBArray;

TypeTable genericTypes();
TypeTable heroTypes();
TypeTable companionTypes();
TypeTable effectTypes();
TypeTable pickupTypes();
TypeTable enemyTypes();
TypeTable bossTypes();
TypeTable houseTypes();
TypeTable medievalTypes();
TypeTable spiritTypes();
TypeTable shipTypes();
TypeTable carnivalTypes();
TypeTable factoryTypes();

// The two ways for a step to end its instance: the next deletion pass frees it, or hides it for the one after.
Placed deletePlaced(Instance* self);
Placed removePlaced(Instance* self);

// For load steps: the further models that a type needs.
void loadModels(std::initializer_list<std::string_view> names);

// The setup of a plain base object, for the types that build on one.
void scriptExe_setupAs_objBase(Instance* self);
