/*
 * Turns a glTF's images and materials into engine textures and materials. Each material asks for
 * its base texture by index, which leads through the texture entry to an image and then to a
 * picture. A picture comes from the image path if it is external, from the current texture
 * dictionary if its name is known there, and otherwise from decoding the embedded bytes. Pictures
 * found for base textures are remembered per image, so materials share them. Named embedded
 * pictures can also be loaded into a dictionary without reading any material.
 */
#include "platform/engine/gltf/materials.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace {

std::optional<RwImage> readJpeg(ByteView file) {
    // The deleter frees the decoder on each of the early returns below.
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    RwImage image;
    int subsampling = 0;
    int colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), file.data(), file.size(), &image.width, &image.height, &subsampling,
                            &colorSpace) != 0) {
        return std::nullopt;
    }
    // The header's size is checked before it decides how much memory to claim.
    if (std::min(image.width, image.height) < 1 || std::max(image.width, image.height) > kMaxImageSide)
        return std::nullopt;
    image.pixels.resize(image.width * image.height);
    // The pitch of 0 means rows without padding, which matches the pixel array. TJFLAG_LIMITSCANS
    // makes the decoder give up on progressive files with an extreme number of scans.
    if (tjDecompress2(decoder.get(), file.data(), file.size(), reinterpret_cast<unsigned char*>(image.pixels.data()),
                      image.width, 0, image.height, TJPF_RGBA, TJFLAG_LIMITSCANS) != 0) {
        return std::nullopt;
    }
    return image;
}

// Without a folder, a name cannot lead away from the image path.
std::string bareName(std::string_view path) {
    // If there is no separator, npos + 1 wraps to 0 and nothing is removed. "maps/wood.old.png"
    // becomes "wood.old", as only the last dot counts.
    path.remove_prefix(path.find_last_of("/\\:") + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

std::string textureName(const tinygltf::Image& image) { return bareName(image.name.empty() ? image.uri : image.name); }

// Bytes are kept in the image only when it has no buffer view, so either sign means the picture
// travels inside the file.
bool isEmbedded(const tinygltf::Image& image) { return image.bufferView >= 0 || !image.image.empty(); }

RwTexture* decodeEmbedded(const GltfDocument& document, const tinygltf::Image& image) {
    const ByteView file = image.bufferView >= 0 ? document.bufferView(image.bufferView) : ByteView(image.image);
    // The format is found by trying PNG first and then JPEG; the type that the file declares plays
    // no part.
    std::optional<RwImage> picture = RtPNGImageRead(file);
    if (!picture) picture = readJpeg(file);
    require(picture.has_value(), "an embedded picture is damaged or too large");
    return requireMemory(RwTextureCreate(textureName(image), std::move(*picture)));
}

RwTextureAddress addressing(int wrap) {
    if (wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return RwTextureAddress::Clamp;
    // Repeating is glTF's default, and values that are not recognised end there too.
    return wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? RwTextureAddress::Mirror : RwTextureAddress::Wrap;
}

void applySampler(RwTexture& texture, const tinygltf::Sampler& sampler) {
    texture.addressU = addressing(sampler.wrapS);
    texture.addressV = addressing(sampler.wrapT);
    // Only the magnification filter decides; one that is left out gives linear filtering.
    const bool nearest = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
    texture.filter = nearest ? RwTextureFilter::Nearest : RwTextureFilter::Linear;
}

class MaterialReader {
public:
    explicit MaterialReader(const GltfDocument& document)
        : document_(document),
          dictionary_(requireMemory(RwTexDictionaryGetCurrent())),
          pictures_(document.model.images.size()) {}

    Ref<RpMaterial> read(const tinygltf::Material& source) {
        const auto material = Ref<RpMaterial>::adopt(requireMemory(RpMaterialCreate()));
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        // Without exactly four numbers the material keeps the colour it was created with.
        if (const auto& c = surface.baseColorFactor; c.size() == 4)
            material->color = colorFromUnit(c[0], c[1], c[2], c[3]);
        if (surface.baseColorTexture.index >= 0) material->texture = texture(surface.baseColorTexture.index);
        if (source.extras.Has("envMap")) readEnvMap(source.extras.Get("envMap"), material->envMap);
        return material;
    }

private:
    RwTexture* texture(int index) {
        const tinygltf::Texture& source = element(document_.model.textures, index, "texture");
        if (source.source < 0) return nullptr;
        const tinygltf::Image& image = element(document_.model.images, source.source, "image");
        Ref<RwTexture>& picture = pictures_[source.source];
        if (!picture) picture = findPicture(image);
        if (picture && source.sampler >= 0)
            applySampler(*picture, element(document_.model.samplers, source.sampler, "sampler"));
        // The pointer is borrowed: pictures_ holds the reference while the reader lives, so a
        // caller that keeps the texture needs its own. It is null when no picture was found, which
        // leaves the material untextured.
        return picture;
    }

    Ref<RwTexture> findPicture(const tinygltf::Image& image) {
        const std::string name = textureName(image);
        if (!isEmbedded(image)) return Ref(RwTextureRead(name));
        // A nameless picture cannot be found again by name, so it stays out of the dictionary and
        // its creation reference passes to the result.
        if (name.empty()) return Ref<RwTexture>::adopt(decodeEmbedded(document_, image));
        // A texture already in the dictionary wins over the file's own picture of that name, which
        // is then not decoded at all.
        if (RwTexture* known = RwTexDictionaryFindNamedTexture(dictionary_, name)) return Ref(known);
        RwTexture* decoded = decodeEmbedded(document_, image);
        RwTexDictionaryAddTexture(dictionary_, decoded);
        // The dictionary has the creation reference now, so the result takes one of its own.
        return Ref(decoded);
    }

    void readEnvMap(const tinygltf::Value& source, RpMaterial::EnvMap& envMap) {
        require(source.Has("texture") && source.Get("texture").IsString(), "an envMap names no texture");
        const std::string name = bareName(source.Get("texture").Get<std::string>());
        const auto& images = document_.model.images;
        const auto own = std::ranges::find(images, name, textureName);
        // The file's own images are searched first, by the same bare names that textures get; any
        // other name is looked up on the image path.
        envMap.texture = own != images.end() ? findPicture(*own) : Ref(RwTextureRead(name));
        const tinygltf::Value& coefficient = source.Get("coefficient");
        // A coefficient that is missing or not a number counts as full strength, and 1.7 is cut to
        // 1.
        envMap.coefficient =
            coefficient.IsNumber() ? static_cast<float>(std::clamp(coefficient.GetNumberAsDouble(), 0.0, 1.0)) : 1.0f;
    }

    const GltfDocument& document_;
    RwTexDictionary* dictionary_;
    std::vector<Ref<RwTexture>> pictures_;  // beside the file's images
};

}  // namespace

void readNamedTextures(const GltfDocument& document, RwTexDictionary* dictionary) {
    for (const tinygltf::Image& image : document.model.images) {
        const std::string name = textureName(image);
        // Tested before decoding, so that the costly step is skipped for names already present. Of
        // two pictures with the same name in one file, the first stays.
        if (name.empty() || !isEmbedded(image) || RwTexDictionaryFindNamedTexture(dictionary, name)) continue;
        RwTexDictionaryAddTexture(dictionary, decodeEmbedded(document, image));
    }
}

std::vector<Ref<RpMaterial>> readMaterials(const GltfDocument& document) {
    MaterialReader reader(document);
    std::vector<Ref<RpMaterial>> materials;
    for (const tinygltf::Material& source : document.model.materials) materials.push_back(reader.read(source));
    return materials;
}

RwRGBA colorFromUnit(double red, double green, double blue, double alpha) {
    const auto byte = [](double channel) {
        // Clamping first keeps the result within a byte: 0.5 gives 127.5, rounded to 128, and -0.2
        // gives 0.
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
    };
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}
