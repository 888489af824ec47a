/*
 * Each Recipe copies itself into one list, created on first use so that static recipes may
 * register in any order.
 */
#include "mkdisc/kit/disc.h"

namespace kit {
namespace {

std::vector<Recipe>& recipes() {
    static std::vector<Recipe> list;
    return list;
}

}  // namespace

Recipe::Recipe(const char* name, void (*make)(Disc&)) : name(name), make(make) { recipes().push_back(*this); }

const std::vector<Recipe>& Recipe::all() { return recipes(); }

}  // namespace kit
