/*
 * Animates world surfaces by passing textures along a row of materials. createBspTextureSwapInst
 * gathers the numbered materials once and gives them to a controller, whose update,
 * levelAnimateTextures, waits out the period and shifts every texture by one.
 */
#include "world/texture_cycle.h"

#include "frame/scene.h"
#include "frame/text.h"
#include "platform/engine/world.h"
#include "world/controller.h"

namespace {

constexpr int kMaxFrames = 15;

struct TextureCycle {
    int swapPeriod = 0;
    int swapCountdown = 0;
    std::vector<Ref<RpMaterial>> swapMaterials;  // the one that starts with frame 1 first
};

// Any part of the name will do, so "water1" also finds "water12" if that comes first.
RpMaterial* findMaterial(std::string_view textureName) {
    if (!Scene.world) return nullptr;
    for (RpMaterial* material : Scene.world->materials) {
        if (material->texture && contains(material->texture->name, textureName)) return material;
    }
    return nullptr;
}

}  // namespace

Instance* createBspTextureSwapInst(std::string_view baseName, int period) {
    TextureCycle cycle{.swapPeriod = period};
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        RpMaterial* material = findMaterial(std::string(baseName) + std::to_string(frame));
        // The first number not found ends the set, whatever higher ones exist.
        if (!material) break;
        cycle.swapMaterials.emplace_back(material);
    }
    return createController({}, levelAnimateTextures, cycle);
}

void levelAnimateTextures(Instance* self) {
    auto& cycle = record<TextureCycle>(self);
    // Tested before it is lowered: with a period of 2, calls 1, 4 and 7 rotate.
    if (cycle.swapCountdown-- > 0) return;
    cycle.swapCountdown = cycle.swapPeriod > 0 ? cycle.swapPeriod : 0;

    const auto& materials = cycle.swapMaterials;
    if (materials.empty()) return;
    // Saved because the loop overwrites it first. Textures 1, 2, 3 become 2, 3, 1.
    const Ref<RwTexture> first = materials.front()->texture;
    for (std::size_t i = 0; i + 1 < materials.size(); ++i) materials[i]->texture = materials[i + 1]->texture;
    materials.back()->texture = first;
}
