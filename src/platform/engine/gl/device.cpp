/*
 * Turns the engine's render states into OpenGL's and issues the draw calls. Immediate triangles
 * gather in one batch, which is drawn when the space, texture or states change, or when something
 * else must come after it. Geometries are drawn at once, one call for each material run, after the
 * batch has been flushed so that the order of drawing holds. Both paths bind their textures and
 * vertices first, since only then is it known whether the draw is opaque; that decides the shader
 * variant, and the uniforms can be set only once the shader is in use.
 */
#include "platform/engine/gl/device.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>

#include "platform/engine/engine.h"
#include "platform/engine/gl/buffers.h"
#include "platform/engine/gl/view.h"

namespace {

using enum RwBlendFunction;

constexpr RwRGBA kWhite{255, 255, 255, 255};
constexpr float kByte = 1.0f / 255.0f;

constexpr RwVideoMode kScreen = RwEngineGetCurrentVideoMode();
// Stored column by column. It maps x from 0..width to -1..1, y from 0..height to 1..-1, so that y
// runs downwards, and z from 0..1 to -1..1. The middle of the screen lands on 0, 0.
constexpr ClipMatrix kScreenToClip{
    2.0f / kScreen.width, 0, 0, 0, 0, -2.0f / kScreen.height, 0, 0, 0, 0, 2, 0, -1, 1, -1, 1};

// By RwBlendFunction.
constexpr GLenum kBlendFactors[] = {GL_ONE,
                                    GL_ZERO,
                                    GL_ONE,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_DST_COLOR,
                                    GL_ONE_MINUS_DST_COLOR};

// The states are a copy, with the batch's texture among them, so the game may change its own while
// the triangles wait.
struct Batch {
    DrawSpace space = DrawSpace::Screen;
    RwRenderStates states;
    std::vector<RwIm3DVertex> vertices;
    VertexBuffer buffer;
} batch;

void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Reads what the last upload found, so the texture must have been bound first.
bool isOpaque(const RwTexture* texture) { return !texture || texture->device.opaque; }

// Whether a pixel that fails the alpha test has to be thrown away, which is slow, or can be drawn with no alpha.
bool mustDiscard(const RwRenderStates& states, bool opaque) {
    // The test passes alpha above the reference, so full alpha fails only against 255.
    if (opaque && states.alphaTestRef < 255) return false;
    // With alpha 0 the source adds nothing and the target keeps its full value, so such a pixel
    // leaves the colours as they were.
    const bool blendsAway = (states.srcBlend == SrcAlpha || states.srcBlend == Zero) &&
                            (states.destBlend == One || states.destBlend == InvSrcAlpha);
    // Even an invisible pixel would leave its depth behind, so it must be discarded, unless depth
    // is meant to be written ahead of the test.
    return !blendsAway || (states.zWrite && !states.zBeforeTexture);
}

void applyStates(const RwRenderStates& states, bool opaque) {
    // OpenGL writes no depth without testing it, so the test stays on and is made to pass.
    setEnabled(GL_DEPTH_TEST, states.zTest || states.zWrite);
    glDepthFunc(states.zTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(states.zWrite);

    setEnabled(GL_CULL_FACE, states.cullMode != RwCullMode::None);
    glCullFace(states.cullMode == RwCullMode::Front ? GL_FRONT : GL_BACK);
    // Lets the vertex shader cut triangles at the far plane through gl_ClipDistance[0].
    glEnable(GL_CLIP_DISTANCE0);

    // With alpha 1 throughout, source * 1 + target * 0 is just the source, so blending can be
    // turned off without changing the picture.
    const bool replaces =
        opaque && states.alphaTestRef < 255 && states.srcBlend == SrcAlpha && states.destBlend == InvSrcAlpha;
    setEnabled(GL_BLEND, !replaces);
    glBlendFunc(kBlendFactors[static_cast<int>(states.srcBlend)], kBlendFactors[static_cast<int>(states.destBlend)]);
}

// What every variant takes. There is no view on the screen.
void setCommonUniforms(const Shader& shader, const RwRenderStates& states, const View* view, const ClipMatrix& toClip,
                       const RwRGBA& tint) {
    // Keeps a gap between the start of the fog and the far plane, so that the rate never divides
    // by zero. Fog from 50 with the far plane at 150 gives a rate of 0.01, hence half fog at depth
    // 100.
    constexpr float kThinnestFog = 0.0001f;
    // On the screen w is 1, so a far plane at 2 never clips.
    constexpr float kBehindScreen = 2.0f;
    const float fogStart = view ? std::min(view->fogPlane, view->farPlane - kThinnestFog) : 0.0f;
    const float fogRate = view && states.fog ? 1.0f / std::max(view->farPlane - fogStart, kThinnestFog) : 0.0f;
    const RwRGBA& fog = states.fogColor;

    glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, toClip.data());
    glUniform3f(shader.range, fogStart, fogRate, view ? view->farPlane : kBehindScreen);
    glUniform3f(shader.fogColor, fog.red * kByte, fog.green * kByte, fog.blue * kByte);
    glUniform4f(shader.tint, tint.red * kByte, tint.green * kByte, tint.blue * kByte, tint.alpha * kByte);
    // Half a step above the reference makes the shader's >= act as a plain > on bytes: against
    // 128, alpha 128 fails and 129 passes.
    glUniform1f(shader.alphaRef, (static_cast<float>(states.alphaTestRef) + 0.5f) * kByte);
}

void setMatrixUniform(int location, const RwMatrix& m) {
    glUniformMatrix4x3fv(location, 1, GL_FALSE, std::bit_cast<std::array<float, 12>>(m).data());
}

// Unlit geometry starts from black plus its own colours if it is prelit, or else from full white.
// Lit geometry starts from the ambient light, to which prelit colours are added.
void setLightUniforms(const Shader& shader, const GeometryDraw& draw, bool prelit) {
    const RwV3d ambient = draw.lighting ? draw.lighting->ambient : uniform(prelit ? 0.0f : 1.0f);
    glUniform4f(shader.base, ambient.x, ambient.y, ambient.z, prelit ? 1.0f : 0.0f);
    setMatrixUniform(shader.normalToWorld, normalMatrix(draw.toWorld));
    // A variant without lights has no use for the rest, and the draw may have no lighting to read.
    // Otherwise the shader's number may exceed the draw's, and the black entries fill the gap.
    if (shader.lights == 0) return;
    using Floats = std::array<float, 4 * kMaxLights>;
    setMatrixUniform(shader.toWorld, draw.toWorld);
    glUniform4fv(shader.lightSources, shader.lights, std::bit_cast<Floats>(draw.lighting->sources).data());
    glUniform4fv(shader.lightGlows, shader.lights, std::bit_cast<Floats>(draw.lighting->glows).data());
}

void bindOwnSampling(TextureUnit unit, RwTexture& texture) {
    bindTexture(unit, texture, {texture.addressU, texture.addressV, texture.filter, true});
}

// The map is looked up by how far a normal leans along two axes, the right and up of the map's
// frame. They are made unit length so that a scaled frame does not stretch the reflection.
void applyEnvMap(const Shader& shader, const RpMaterial::EnvMap& envMap) {
    const RwMatrix& frame = envMap.frame ? RwFrameGetLTM(envMap.frame) : currentView->placement;
    const std::array axes{unit(frame.right), unit(frame.up)};
    bindOwnSampling(kUnitEnvMap, *envMap.texture);
    glUniformMatrix2x3fv(shader.envAxes, 1, GL_FALSE, std::bit_cast<std::array<float, 6>>(axes).data());
    glUniform1f(shader.envCoefficient, envMap.coefficient);
}

void applyMaterial(const RpMaterial& material, const RpGeometry& geometry, const GeometryDraw& draw,
                   const ClipMatrix& toClip) {
    // Must come before isOpaque below, as binding may upload the picture and settle the answer.
    if (material.texture) bindOwnSampling(kUnitSurface, *material.texture);
    const bool prelit = geometry.flags & kGeometryPrelit;
    const RwRGBA tint = geometry.flags & kGeometryModulateMaterialColor ? material.color : kWhite;
    // Vertex alpha matters only when prelit; otherwise the shader takes it as 1.
    const bool opaque = tint.alpha == 255 && isOpaque(material.texture) && (!prelit || geometry.mesh->vertices.opaque);
    const bool envMapped = draw.materialEffects && material.envMap.texture;

    const Shader& shader = useShader({material.texture != nullptr, mustDiscard(rwRenderStates, opaque), envMapped,
                                      draw.lighting ? draw.lighting->count : 0});
    applyStates(rwRenderStates, opaque);
    setCommonUniforms(shader, rwRenderStates, &*currentView, toClip, tint);
    setLightUniforms(shader, draw, prelit);
    if (envMapped) applyEnvMap(shader, material.envMap);
}

// The states with all that makes no difference to an immediate draw levelled out, so that more draws batch.
RwRenderStates batchStates(DrawSpace space, RwTexture* texture) {
    RwRenderStates states = rwRenderStates;
    states.texture = texture;
    states.vertexAlpha = false;
    if (space == DrawSpace::Screen) states.cullMode = RwCullMode::None;
    return states;
}

}  // namespace

void clearPicture(const RwRGBA& color) {
    // What was drawn before the clear must not turn up on top of it.
    flushBatch();
    // glClear obeys the depth mask, so the depth would stay uncleared if the last draw had turned
    // writing off.
    glDepthMask(GL_TRUE);
    glClearColor(color.red * kByte, color.green * kByte, color.blue * kByte, color.alpha * kByte);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Flushes what waits if the new triangles cannot join it. Ask again before each addition, since
// the states may have changed in the meantime.
std::vector<RwIm3DVertex>& openBatch(DrawSpace space, RwTexture* texture) {
    const RwRenderStates states = batchStates(space, texture);
    if (space != batch.space || states != batch.states) {
        flushBatch();
        batch.space = space;
        batch.states = states;
    }
    return batch.vertices;
}

void flushBatch() {
    if (batch.vertices.empty()) return;
    const RwRenderStates& states = batch.states;
    if (states.texture) {
        bindTexture(kUnitSurface, *states.texture,
                    {states.textureAddress, states.textureAddress, states.textureFilter, false});
    }
    batch.buffer.upload(batch.vertices, true);
    const bool opaque = batch.buffer.opaque && isOpaque(states.texture);
    // The view is read now and not when the triangles were added, so a batch in world space has to
    // be flushed before the current view changes.
    const View* view = batch.space == DrawSpace::World ? &*currentView : nullptr;

    const Shader& shader = useShader({.textured = states.texture != nullptr, .discards = mustDiscard(states, opaque)});
    applyStates(states, opaque);
    setCommonUniforms(shader, states, view, view ? view->toClip({}) : kScreenToClip, kWhite);
    // No lighting, and treated as prelit: the vertex colours are shown as they are.
    setLightUniforms(shader, {}, true);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    batch.vertices.clear();
}

void drawGeometry(RpGeometry& geometry, const GeometryDraw& draw) {
    // Stands in for materials the geometry does not have: white and untextured.
    static const RpMaterial plain;
    if (geometry.triangles.empty()) return;
    // Comes before bindMesh for a second reason: the batch binds a vertex array of its own.
    flushBatch();
    const ClipMatrix toClip = currentView->toClip(draw.toWorld);
    for (const DeviceMesh::Run& run : bindMesh(geometry, draw.bones).runs) {
        const bool hasMaterial = run.material < std::ssize(geometry.materials);
        applyMaterial(hasMaterial ? *geometry.materials[run.material] : plain, geometry, draw, toClip);
        // With a buffer bound, the last argument is an offset in bytes: a run from index 6 starts
        // at byte 24.
        glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(run.first * sizeof(GLuint)));
    }
}
