/*
 * Holds the one vertex and one fragment shader that everything is drawn with, and builds variants
 * of them on demand. A variant switches features on or off through #define lines put before the
 * source, so unused work costs nothing at run time. useShader rounds the request to a variant,
 * finds or compiles it, and makes it current; the uniform locations it returns belong to that
 * program, so set them only afterwards.
 */
#include "platform/engine/gl/shaders.h"

#include <epoxy/gl.h>

#include <deque>
#include <string>

#include "platform/engine/gl/lighting.h"
#include "platform/report.h"

namespace {

// Lights each vertex, not each pixel. A light's w is 0 for a directional one, which leaves its
// direction untouched, and 1 for a point, which subtracts the vertex's position. Dividing by the
// distance turns the dot product into a cosine, and the falloff then fades it. The reflection
// coordinates run from 0 to 1: a normal along the first axis gives 0, one across it 0.5, one
// against it 1. Fog leaves here unclamped, so that it is interpolated correctly across a triangle
// that straddles its start.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 normal;

uniform mat4 toClip;
uniform vec3 range;  // where fog begins, how fast it thickens, the far plane
uniform vec4 base;   // ambient light, and whether the vertex colours count
uniform vec4 tint;
uniform mat4x3 toWorld;
uniform mat4x3 normalToWorld;
#if LIGHTS > 0
uniform vec4 lightSources[LIGHTS];
uniform vec4 lightGlows[LIGHTS];
#endif
uniform mat2x3 envAxes;

invariant gl_Position;  // a fading model is drawn twice, and has to meet its own depth
out vec4 shade;
out vec3 uvFog;
#if ENV_MAPPED
out vec2 envCoords;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    gl_ClipDistance[0] = range.z - gl_Position.w;
    uvFog = vec3(texCoords, (gl_Position.w - range.x) * range.y);

    vec3 light = base.rgb + color.rgb * base.a;
    vec3 facing = normalToWorld * vec4(normal, 0.0);
    facing *= inversesqrt(max(dot(facing, facing), 1e-30));
#if LIGHTS > 0
    vec3 place = toWorld * vec4(position, 1.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = lightSources[i].xyz - place * lightSources[i].w;
        float away = max(length(toLight), 1e-6);
        float strength = max(dot(facing, toLight), 0.0) / away * max(1.0 - away * lightGlows[i].a, 0.0);
        light += lightGlows[i].rgb * strength;
    }
#endif
    shade = vec4(clamp(light, 0.0, 1.0), mix(1.0, color.a, base.a)) * tint;
#if ENV_MAPPED
    envCoords = 0.5 - 0.5 * (facing * envAxes);
#endif
}
)";

// The alpha test has two forms. Discarding leaves neither colour nor depth; the other sets a
// failing alpha to 0 and relies on the blending to hide the pixel. Fog is mixed in last, over
// texture and reflection, and leaves alpha alone.
constexpr const char* kFragmentSource = R"(
uniform sampler2D surface;
uniform sampler2D envMap;
uniform float envCoefficient;
uniform float alphaRef;
uniform vec3 fogColor;

in vec4 shade;
in vec3 uvFog;
#if ENV_MAPPED
in vec2 envCoords;
#endif
out vec4 pixel;

void main() {
    vec4 color = shade;
#if TEXTURED
    color *= texture(surface, uvFog.xy);
#endif
#if ENV_MAPPED
    color.rgb = min(color.rgb + texture(envMap, envCoords).rgb * envCoefficient, 1.0);
#endif
#if DISCARDS
    if (color.a < alphaRef) discard;
#else
    color.a *= step(alphaRef, color.a);
#endif
    pixel = vec4(mix(color.rgb, fogColor, clamp(uvFog.z, 0.0, 1.0)), color.a);
}
)";

struct CompiledVariant {
    ShaderVariant variant;
    Shader shader;
};

// A deque, because `current` points into it and growing at the end does not move its elements.
std::deque<CompiledVariant> compiled;
const CompiledVariant* current = nullptr;

void attachStage(GLuint program, GLenum type, const std::string& source) {
    const GLuint stage = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // Only marks the stage: OpenGL keeps it for as long as it is attached to the program.
    glDeleteShader(stage);
}

GLuint link(const ShaderVariant& variant) {
    const auto define = [](const char* name, int value) {
        return "#define " + (name + (' ' + std::to_string(value))) + '\n';
    };
    // The #version line has to come first. Every name is defined, even as 0, because GLSL does not
    // let #if test an undefined one.
    const std::string header = "#version 330 core\n" + define("TEXTURED", variant.textured) +
                               define("DISCARDS", variant.discards) + define("ENV_MAPPED", variant.envMapped) +
                               define("LIGHTS", variant.lights);
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, header + kVertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, header + kFragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        reportBadFile("the OpenGL driver refuses a shader", log);
    }
    return program;
}

// Sampler units are set once, as a program keeps its uniforms, but it has to be in use while they
// are set. Uniforms that a variant lacks get location -1, which OpenGL quietly ignores.
Shader compile(const ShaderVariant& variant) {
    const GLuint program = link(variant);
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    glUniform1i(at("surface"), kUnitSurface);
    glUniform1i(at("envMap"), kUnitEnvMap);
    return {program,        variant.lights,      at("toClip"),       at("range"),
            at("fogColor"), at("base"),          at("tint"),         at("alphaRef"),
            at("toWorld"),  at("normalToWorld"), at("lightSources"), at("lightGlows"),
            at("envAxes"),  at("envCoefficient")};
}

const CompiledVariant& find(const ShaderVariant& variant) {
    for (const CompiledVariant& known : compiled) {
        if (known.variant == variant) return known;
    }
    return compiled.emplace_back(CompiledVariant{variant, compile(variant)});
}

}  // namespace

const Shader& useShader(ShaderVariant variant) {
    // Few sizes, because each new variant stalls a frame while it compiles.
    constexpr int kUsualLights = 2;
    // Rounded before the lookup, so that 1 light shares the variant for 2, and 3 the one for
    // kMaxLights. None stays none.
    if (variant.lights > 0) variant.lights = variant.lights <= kUsualLights ? kUsualLights : kMaxLights;

    // Skips the search and the switch when the variant repeats. This holds only while nothing else
    // changes the program in use.
    if (!current || current->variant != variant) {
        current = &find(variant);
        glUseProgram(current->shader.program);
    }
    return current->shader;
}
