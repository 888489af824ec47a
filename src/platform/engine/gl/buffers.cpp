/*
 * Keeps OpenGL's copies of textures and meshes in step with the engine's own data. Copies are made
 * at the first bind and renewed when the owner is marked stale, so callers bind and never upload
 * by themselves. Each upload also notes whether all it holds is opaque, which the drawing code
 * reads to choose its blending; that answer is therefore good only after the bind. Skinned
 * vertices are bent here, on the main processor, and uploaded again for each draw.
 */
#include "platform/engine/gl/buffers.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "platform/console/video.h"
#include "platform/engine/skeleton.h"

namespace {

constexpr int kAddressModes = 3;
constexpr GLint kWrapModes[kAddressModes] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE};

// Samplers are made on first use, shared by all textures and never deleted. There can be at most 3
// * 3 * 2 * 2 = 36 of them. The address modes serve directly as indices, so their values must
// follow the order of kWrapModes.
GLuint samplerFor(const Sampling& sampling) {
    static GLuint samplers[kAddressModes][kAddressModes][2][2];
    const auto u = static_cast<int>(sampling.addressU);
    const auto v = static_cast<int>(sampling.addressV);
    const bool linear = sampling.filter == RwTextureFilter::Linear;
    GLuint& sampler = samplers[u][v][linear][sampling.mipmapped];
    if (sampler) return sampler;

    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, kWrapModes[u]);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, kWrapModes[v]);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.mipmapped ? mipmapFilter : filter);
    return sampler;
}

// Works on whichever texture is bound to the active unit, so bindTexture binds before it calls
// this. A paletted image is spread out to full colours: each index is looked up and appended after
// the image's own pixels.
void uploadPicture(RwTexture& texture) {
    const RwImage& image = texture.image;
    std::vector<RwRGBA> pixels = image.pixels;
    for (std::uint8_t index : image.indices) pixels.push_back(image.palette[index]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    texture.device.opaque = std::ranges::all_of(pixels, [](const RwRGBA& pixel) { return pixel.alpha == 255; });
    texture.device.stale = false;
}

void describeAttribute(VertexAttribute attribute, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0. The
    // call also ties the attribute to the buffer bound at that moment.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(RwIm3DVertex),
                          reinterpret_cast<void*>(offset));
}

// Replaces each vertex by the weighted mean of where its bones would carry it. The normals come
// out with lengths other than 1, which the vertex shader puts right.
void bendVertices(std::span<RwIm3DVertex> vertices, const RpSkin& skin, std::span<const RwMatrix> bones) {
    std::array<RwMatrix, kMaxBones> bends;
    const std::size_t count = std::min({bones.size(), skin.inverseBind.size(), bends.size()});
    // Takes a vertex from model space into the bone's own space, then back out to where the bone
    // is now.
    for (std::size_t i = 0; i < count; ++i) bends[i] = skin.inverseBind[i] * bones[i];

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& [indices, weights] = skin.vertices[i];
        RwV3d position;
        RwV3d normal;
        // The weights are sorted, so the first zero ends the work: 0.75, 0.25, 0, 0 takes two
        // rounds.
        for (int j = 0; j < 4 && weights[j] > 0.0f; ++j) {
            position += transformPoint(vertices[i].pos, bends[indices[j]]) * weights[j];
            normal += transformVector(vertices[i].normal, bends[indices[j]]) * weights[j];
        }
        vertices[i].pos = position;
        vertices[i].normal = normal;
    }
}

void uploadVertices(RpGeometry& geometry, std::span<const RwMatrix> bones) {
    // Kept between calls so that a skinned model does not allocate afresh for each draw.
    static std::vector<RwIm3DVertex> vertices;
    vertices.resize(geometry.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const RwTexCoords& uv = geometry.texCoords[i];
        vertices[i] = {geometry.vertices[i], geometry.colors[i], uv.u, uv.v, geometry.normals[i]};
    }
    if (!bones.empty()) bendVertices(vertices, geometry.skin, bones);
    // The next to draw a skinned geometry has other bones, and a locked one may change without notice.
    geometry.stale = geometry.locked || !bones.empty();
    geometry.mesh->vertices.upload(vertices, geometry.stale);
}

// Groups the triangles by material so that each material takes a single draw call. Materials 1, 0,
// 1 become the runs {0, 0, 3} and {1, 3, 6}, as material, first index and count. The sort is
// stable, so triangles of one material keep their order, which shows when they blend.
void uploadTriangles(const RpGeometry& geometry, DeviceMesh& mesh) {
    std::vector<RpTriangle> triangles = geometry.triangles;
    std::ranges::stable_sort(triangles, {}, &RpTriangle::matIndex);
    std::vector<GLuint> indices;
    for (const RpTriangle& triangle : triangles) {
        if (mesh.runs.empty() || mesh.runs.back().material != triangle.matIndex) {
            mesh.runs.push_back({triangle.matIndex, static_cast<int>(indices.size()), 0});
        }
        mesh.runs.back().count += 3;
        indices.insert(indices.end(), triangle.vertIndex.begin(), triangle.vertIndex.end());
    }
    glGenBuffers(1, &mesh.indexBuffer);
    // This binding is recorded in the vertex array bound at the time, so the mesh's own array must
    // be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

}  // namespace

void bindTexture(TextureUnit unit, RwTexture& texture, const Sampling& sampling) {
    if (!texture.device.handle) glGenTextures(1, &texture.device.handle);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.device.handle);
    glBindSampler(unit, samplerFor(sampling));
    if (texture.device.stale) uploadPicture(texture);
}

void releaseDeviceCopy(RwTexture& texture) {
    // Waiting triangles may point at this texture, and have to be drawn while it still exists.
    flushBatch();
    if (texture.device.handle && videoHasOpenGl()) glDeleteTextures(1, &texture.device.handle);
    texture.device = {};
}

void VertexBuffer::bind() const { glBindVertexArray(array); }

void VertexBuffer::upload(std::span<const RwIm3DVertex> vertices, bool changesOften) {
    const bool isNew = array == 0;
    if (isNew) {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &buffer);
    }
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(),
                 changesOften ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    opaque = std::ranges::all_of(vertices, [](const RwIm3DVertex& vertex) { return vertex.color.alpha == 255; });
    // The vertex array remembers the layout and its buffer, so later uploads only replace the
    // contents.
    if (!isNew) return;
    describeAttribute(kAttributePosition, 3, GL_FLOAT, offsetof(RwIm3DVertex, pos));
    describeAttribute(kAttributeColor, 4, GL_UNSIGNED_BYTE, offsetof(RwIm3DVertex, color));
    describeAttribute(kAttributeTexCoords, 2, GL_FLOAT, offsetof(RwIm3DVertex, u));
    describeAttribute(kAttributeNormal, 3, GL_FLOAT, offsetof(RwIm3DVertex, normal));
}

// Bones are ignored for a rigid geometry. The vertices go up when the mesh is new, stale or bent;
// otherwise the array is just bound. The triangles go up once, after the vertices, whose upload
// leaves the array bound for the index buffer to join.
const DeviceMesh& bindMesh(RpGeometry& geometry, std::span<const RwMatrix> bones) {
    if (geometry.skin.vertices.empty()) bones = {};
    const bool isNew = !geometry.mesh;
    if (isNew) geometry.mesh = new DeviceMesh;
    if (isNew || geometry.stale || !bones.empty()) {
        uploadVertices(geometry, bones);
    } else {
        geometry.mesh->vertices.bind();
    }
    if (isNew) uploadTriangles(geometry, *geometry.mesh);
    return *geometry.mesh;
}

// The record is freed even when OpenGL is gone and its names can no longer be deleted. With the
// mesh null again, a later draw would build a new one.
void releaseDeviceCopy(RpGeometry& geometry) {
    DeviceMesh* mesh = geometry.mesh;
    if (mesh && videoHasOpenGl()) {
        glDeleteVertexArrays(1, &mesh->vertices.array);
        glDeleteBuffers(1, &mesh->vertices.buffer);
        glDeleteBuffers(1, &mesh->indexBuffer);
    }
    delete mesh;
    geometry.mesh = nullptr;
}
