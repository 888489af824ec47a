// A mesh regrouped as the game draws it: one piece to a texture.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace mkdisc {

enum class Shading { Lit, Baked };

// The game tints a model by overwriting its material colours, so plain colours become a small texture too.
kit::Mesh byTexture(const kit::Mesh& mesh, Shading shading, std::vector<std::vector<int>>* bones = nullptr);

}  // namespace mkdisc
