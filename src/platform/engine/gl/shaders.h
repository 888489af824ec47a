// The one shader, in the variants that draws ask for. A software rasteriser pays for every instruction of every
// pixel, so what a draw does not need is compiled out.
#pragma once

struct ShaderVariant {
    bool textured = false;
    bool discards = false;  // without this, a pixel that fails the alpha test is drawn with no alpha
    bool envMapped = false;
    int lights = 0;  // how many it needs at least

    bool operator==(const ShaderVariant&) const = default;
};

// The locations of a variant's uniforms.
struct Shader {
    unsigned program = 0;
    int lights = 0;
    int toClip, range, fogColor, base, tint, alphaRef;
    int toWorld, normalToWorld, lightSources, lightGlows;
    int envAxes, envCoefficient;
};

enum VertexAttribute { kAttributePosition, kAttributeColor, kAttributeTexCoords, kAttributeNormal };
enum TextureUnit { kUnitSurface, kUnitEnvMap };

// Makes the variant current, compiling it the first time.
const Shader& useShader(ShaderVariant variant);
