/*
 * Animates a model by moving textures between its materials. The creator collects the numbered
 * materials once, and the controller's code then shifts their textures by one place each time its
 * countdown runs out.
 */
#include "script/generic/texture_swap.h"

#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"
#include "script/generic/appearance.h"

namespace {

constexpr int kMaxPictures = 14;

struct TextureSwap {
    int period = 0;
    int countdown = 0;
    InstanceRef target;
    std::vector<Ref<RpMaterial>> materials;  // in the order of their numbers
};

// Each material takes the next one's texture, and the last takes the first's.
void passTexturesRound(const std::vector<Ref<RpMaterial>>& materials) {
    if (materials.empty()) return;
    // Kept aside because the loop overwrites it at once. Textures A, B, C become B, C, A, and
    // after as many rounds as there are materials each has its own again.
    const Ref<RwTexture> first = materials.front()->texture;
    for (std::size_t i = 0; i + 1 < materials.size(); ++i) materials[i]->texture = materials[i + 1]->texture;
    materials.back()->texture = first;
}

}  // namespace

Instance* createObjTextureSwapInst(Instance* target, std::string_view prefix, int period) {
    Instance* self = instanceAt(init_inst(target->pos, kUntyped, InstanceKind::Code, objAnimateTextures));
    if (!self) return nullptr;

    auto& swap = record<TextureSwap>(self);
    for (int number = 1; number <= kMaxPictures; ++number) {
        const int material = find_eye_material(target, std::string(prefix) + std::to_string(number));
        // The numbers must run without a gap: with 1, 2 and 4 present, only the first two take
        // part.
        if (material < 0) break;
        swap.materials.push_back(geometryOf(target)->materials[material]);
    }
    swap.period = period;
    swap.target = target;
    return self;
}

void objAnimateTextures(Instance* self) {
    auto& swap = record<TextureSwap>(self);
    // While there is no geometry the countdown stands still too.
    if (!geometryOf(swap.target)) return;
    if (swap.countdown > 0) {
        --swap.countdown;
        return;
    }
    swap.countdown = swap.period;
    passTexturesRound(swap.materials);
}
