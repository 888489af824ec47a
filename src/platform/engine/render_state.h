// Render states: sticky, readable, and sampled by each draw.
//
//     RwRenderStateSet(kStateZWrite, false);
//     RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
//     const bool tested = RwRenderStateGet(kStateZTest);
#pragma once

#include <type_traits>

#include "platform/engine/blend.h"
#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

enum class RwCullMode { None, Back, Front };  // the front is the side that (T1 - T0) x (T2 - T0) points to
enum class RwTextureAddress { Wrap, Mirror, Clamp };
enum class RwTextureFilter { Nearest, Linear };
enum class RwFogType { Linear };

struct RwRenderStates {
    bool zTest = true;  // passes when nearer or equally near
    bool zWrite = true;
    RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
    RwBlendFunction destBlend = RwBlendFunction::InvSrcAlpha;
    RwCullMode cullMode = RwCullMode::Back;  // 2D drawing is never culled

    // For immediate drawing only: a material's texture brings its own addressing and filter.
    RwTexture* texture = nullptr;
    RwTextureAddress textureAddress = RwTextureAddress::Wrap;
    RwTextureFilter textureFilter = RwTextureFilter::Linear;

    bool fog = false;  // 2D drawing is never fogged
    RwFogType fogType = RwFogType::Linear;
    RwRGBA fogColor;

    int alphaTestRef = 0;        // a pixel passes when its alpha is greater
    bool zBeforeTexture = true;  // a pixel that fails the alpha test still writes depth

    // Hints that the console has no use for: it always blends by vertex alpha, in the order of drawing.
    bool vertexAlpha = false;
    bool alphaPrimitiveBuffer = false;

    bool operator==(const RwRenderStates&) const = default;
};

inline RwRenderStates rwRenderStates;

inline constexpr auto kStateZTest = &RwRenderStates::zTest;
inline constexpr auto kStateZWrite = &RwRenderStates::zWrite;
inline constexpr auto kStateSrcBlend = &RwRenderStates::srcBlend;
inline constexpr auto kStateDestBlend = &RwRenderStates::destBlend;
inline constexpr auto kStateCullMode = &RwRenderStates::cullMode;
inline constexpr auto kStateTexture = &RwRenderStates::texture;
inline constexpr auto kStateTextureAddress = &RwRenderStates::textureAddress;
inline constexpr auto kStateTextureFilter = &RwRenderStates::textureFilter;
inline constexpr auto kStateFog = &RwRenderStates::fog;
inline constexpr auto kStateFogType = &RwRenderStates::fogType;
inline constexpr auto kStateFogColor = &RwRenderStates::fogColor;
inline constexpr auto kStateAlphaTestRef = &RwRenderStates::alphaTestRef;
inline constexpr auto kStateZBeforeTexture = &RwRenderStates::zBeforeTexture;
inline constexpr auto kStateVertexAlpha = &RwRenderStates::vertexAlpha;
inline constexpr auto kStateAlphaPrimitiveBuffer = &RwRenderStates::alphaPrimitiveBuffer;

// A number that names no blend function leaves the state as it is.
template <class T>
void RwRenderStateSet(T RwRenderStates::*state, std::type_identity_t<T> value) {
    if constexpr (std::is_same_v<T, RwBlendFunction>) {
        if (value < RwBlendFunction::Zero || value > RwBlendFunction::InvDestColor) return;
    }
    rwRenderStates.*state = value;
}

template <class T>
T RwRenderStateGet(T RwRenderStates::*state) {
    return rwRenderStates.*state;
}

inline void RwRenderStateSetBlend(RwBlendFunction src, RwBlendFunction dest) {
    RwRenderStateSet(kStateSrcBlend, src);
    RwRenderStateSet(kStateDestBlend, dest);
}

inline void RwRenderStateSetDepth(bool test, bool write) {
    RwRenderStateSet(kStateZTest, test);
    RwRenderStateSet(kStateZWrite, write);
}
