/*
 * Turns paints into textures of at most 256 colours. A Pattern is drawn once as indices that
 * encode brightness and mix, and coloured then just computes a palette to go with them. Pictures
 * and plain colours go through palettise, which counts the distinct colours, lets clusterColours
 * group them and gives each group one palette entry. textureOf chooses between the two ways, and
 * textureName derives a name from the same paint.
 */
#include "mkdisc/kit/pattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <span>
#include <unordered_map>

namespace kit {
namespace {

constexpr int kSide = 128;
// Their product, 250, must not exceed 256, as an index is one byte.
constexpr int kShades = 25, kMixes = 10;
constexpr float kDarkest = 0.4f, kLightest = 1.2f;
constexpr std::size_t kFreeEntries = 254;

struct Tally {
    std::array<std::uint8_t, 4> channels;
    int pixels;
};

// Some of a picture's colours, and the channel along which they differ most.
struct Cluster {
    std::span<Tally> colours;
    int channel = 0;
    float spread = 0;

    explicit Cluster(std::span<Tally> members) : colours(members) {
        float pixels = 0;
        for (const Tally& tally : colours) pixels += float(tally.pixels);
        for (int c = 0; c < 4; ++c) {
            const auto [low, high] = std::ranges::minmax(colours, {}, [c](const Tally& t) { return t.channels[c]; });
            // Common colours weigh more, though less than in proportion: a range of 40 over 1000
            // pixels gives 400, a range of 100 over 8 pixels only 200.
            const float range = float(high.channels[c] - low.channels[c]) * std::cbrt(pixels);
            if (range > spread) spread = range, channel = c;
        }
    }

    RwRGBA mean() const {
        std::array<long, 4> sum{};
        long pixels = 0;
        for (const Tally& tally : colours) {
            for (int c = 0; c < 4; ++c) sum[c] += long(tally.channels[c]) * tally.pixels;
            pixels += tally.pixels;
        }
        const auto channelMean = [&](int c) { return std::uint8_t((sum[c] + pixels / 2) / pixels); };
        return {channelMean(0), channelMean(1), channelMean(2), channelMean(3)};
    }
};

// Cuts the widest cluster in half until the palette is full.
std::vector<Cluster> clusterColours(std::span<Tally> colours) {
    std::vector<Cluster> clusters;
    if (!colours.empty()) clusters.emplace_back(colours);
    // The colours are distinct, so while there are fewer clusters than colours, the widest one has
    // at least two and can be cut. A picture of up to 254 colours ends with one colour to a
    // cluster and keeps them exactly.
    while (clusters.size() < std::min(kFreeEntries, colours.size())) {
        Cluster& widest = *std::ranges::max_element(clusters, {}, &Cluster::spread);
        const std::span<Tally> members = widest.colours;
        const auto value = [c = widest.channel](const Tally& t) { return t.channels[c]; };
        const auto [low, high] = std::ranges::minmax(members, {}, value);
        // Rounds down, so it is at least low and below high, and neither half is empty: 10 and 11
        // give 10.
        const int middle = (value(low) + value(high)) / 2;
        const auto lower =
            std::partition(members.begin(), members.end(), [&](const Tally& t) { return value(t) <= middle; }) -
            members.begin();
        widest = Cluster(members.first(lower));
        // Comes last, since growing the vector may leave widest dangling.
        clusters.emplace_back(members.subspan(lower));
    }
    return clusters;
}

// Everything fully transparent shares the key 0, which no visible colour can have because its
// alpha is not 0.
std::uint32_t keyOf(const Colour& colour) {
    const RwRGBA bytes = colour.bytes();
    return bytes.alpha == 0 ? 0 : std::bit_cast<std::uint32_t>(bytes);
}

int step(float t, int steps) { return nearest(saturate(t) * float(steps - 1)); }

}  // namespace

Pattern::Pattern(const char* name, Texel (*paintTexel)(float, float)) : name(name) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Texel texel = paintTexel((float(x) + 0.5f) / kSide, (float(y) + 0.5f) / kSide);
            const int shade = step((texel.shade - kDarkest) / (kLightest - kDarkest), kShades);
            // Shade 1.0 lies at 0.75 of the range, step 18 of 0 to 24. With none of the second
            // colour the index is 18, with all of it 9 * 25 + 18 = 243.
            indices.push_back(std::uint8_t(step(texel.second, kMixes) * kShades + shade));
        }
    }
}

Indexed Pattern::coloured(Colour first, Colour second) const {
    Indexed result{kSide, kSide, indices};
    // Mixes outside and shades inside, to match the constructor's indices.
    for (int m = 0; m < kMixes; ++m) {
        const Colour base = blend(first, second, float(m) / (kMixes - 1));
        for (int s = 0; s < kShades; ++s) {
            result.palette.push_back(base.shaded(mix(kDarkest, kLightest, float(s) / (kShades - 1))).bytes());
        }
    }
    return result;
}

Indexed palettise(const Image& image) {
    std::vector<std::uint32_t> keys;
    std::vector<Tally> colours;
    std::unordered_map<std::uint32_t, int> entryOf;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t key = keys.emplace_back(keyOf(image.pixel(x, y)));
            if (key == 0) continue;
            const auto [entry, isNew] = entryOf.try_emplace(key, int(colours.size()));
            if (isNew) colours.push_back({std::bit_cast<std::array<std::uint8_t, 4>>(key), 0});
            ++colours[entry->second].pixels;
        }
    }

    Indexed result{image.width(), image.height(), {}, {RwRGBA{}}};
    for (const Cluster& cluster : clusterColours(colours)) {
        // From here on entryOf gives palette entries. The places in colours that it held are of no
        // more use, as clustering has reordered them.
        for (const Tally& t : cluster.colours)
            entryOf[std::bit_cast<std::uint32_t>(t.channels)] = result.palette.size();
        result.palette.push_back(cluster.mean());
    }
    for (const std::uint32_t key : keys) result.indices.push_back(key == 0 ? 0 : std::uint8_t(entryOf[key]));
    return result;
}

std::string textureName(const Paint& paint) {
    if (!paint.name.empty()) return paint.name;
    // Dropping four bits leaves 28, which are the seven hex digits of the name. The same pattern
    // and colours thus give the same name each time.
    const std::uint32_t hash = keyOf(paint.colour) * 0x9E3779B1u ^ keyOf(paint.second) * 0x85EBCA77u;
    char name[32];
    std::snprintf(name, sizeof name, "%s_%07x", paint.pattern ? paint.pattern->name : "plain", hash >> 4);
    return name;
}

Indexed textureOf(const Paint& paint) {
    if (paint.pattern) return paint.pattern->coloured(paint.colour, paint.second);
    // A plain colour becomes a small picture of its own.
    return palettise(paint.image ? *paint.image : Image(8, 8, paint.colour));
}

}  // namespace kit
