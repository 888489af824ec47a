/*
 * Builds a binary glTF file in memory. Each add call files a JSON object under a top-level list
 * and returns its index as text, which the caller splices into whatever refers to it, so an object
 * is added before its users. Numbers go into one shared buffer: an accessor adds a view, and the
 * view adds the bytes. finish() comes last, because it states the buffer's size and writes out all
 * the lists.
 */
#include "mkdisc/write/glb.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace mkdisc {
namespace {

static_assert(std::endian::native == std::endian::little, "glTF is little-endian, and arrays are copied as they are");

constexpr int kUnsignedByte = 5121, kUnsignedInt = 5125, kFloat = 5126;
constexpr std::uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBufferChunk = 0x004E4942;

// The view points into the container, which has to outlive its use.
template <class Container>
ByteView bytesOf(const Container& values) {
    return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size() * sizeof values[0]};
}

void append(Bytes& to, ByteView bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// Contents must already fill a multiple of four bytes, as glTF asks; nothing is padded here.
void appendChunk(Bytes& file, std::uint32_t type, ByteView contents) {
    append(file, bytesOf(std::array{std::uint32_t(contents.size()), type}));
    append(file, contents);
}

}  // namespace

std::string json(int number) { return std::to_string(number); }

std::string json(std::span<const float> numbers) {
    std::vector<std::string> items;
    for (const float number : numbers) {
        // to_chars gives the shortest text that reads back as the same float, whatever the locale.
        // JSON has no infinity or NaN, so numbers have to be finite.
        char text[32];
        items.emplace_back(text, std::to_chars(text, std::end(text), number).ptr);
    }
    return json(items);
}

std::string json(const std::vector<std::string>& items) {
    std::string text = "[";
    for (const std::string& item : items) text.append(text.size() > 1 ? "," : "").append(item);
    return text + "]";
}

// Nothing is escaped, so the text must hold no quotes, backslashes or control characters.
std::string quoted(const std::string& text) { return '"' + text + '"'; }

std::string Glb::add(const std::string& list, const std::string& members) {
    std::vector<std::string>& objects = lists_[list];
    objects.push_back('{' + members + '}');
    return json(int(objects.size()) - 1);
}

std::string Glb::addView(ByteView bytes) {
    const int offset = int(buffer_.size());
    append(buffer_, bytes);
    // Padding keeps the next view aligned for floats and indices. Five bytes take up eight, while
    // byteLength still says five.
    buffer_.resize((buffer_.size() + 3) / 4 * 4);
    return add("bufferViews",
               R"("buffer":0,"byteOffset":)" + json(offset) + R"(,"byteLength":)" + json(int(bytes.size())));
}

// `count` is of single numbers: 24 floats of width 3 make 8 elements of VEC3. `more` is spliced in
// as it is, so it starts with a comma unless empty.
std::string Glb::addAccessor(ByteView bytes, int componentType, std::size_t count, int width, const std::string& more) {
    const std::string type = width == 1 ? "SCALAR" : width == 16 ? "MAT4" : "VEC" + json(width);
    return add("accessors", R"("bufferView":)" + addView(bytes) + R"(,"componentType":)" + json(componentType) +
                                R"(,"count":)" + json(int(count) / width) + R"(,"type":)" + quoted(type) + more);
}

std::string Glb::addFloats(const std::vector<float>& values, int width, bool withRange) {
    std::string range;
    if (withRange) {
        // The range starts from the first element, so there has to be one.
        std::vector<float> low(values.begin(), values.begin() + width), high = low;
        for (std::size_t i = 0; i < values.size(); ++i) {
            low[i % width] = std::min(low[i % width], values[i]);
            high[i % width] = std::max(high[i % width], values[i]);
        }
        range = R"(,"min":)" + json(low) + R"(,"max":)" + json(high);
    }
    return addAccessor(bytesOf(values), kFloat, values.size(), width, range);
}

std::string Glb::addQuads(const Bytes& values, bool normalised) {
    return addAccessor(values, kUnsignedByte, values.size(), 4, normalised ? R"(,"normalized":true)" : "");
}

std::string Glb::addIndices(const std::vector<std::uint32_t>& values) {
    return addAccessor(bytesOf(values), kUnsignedInt, values.size(), 1, "");
}

Bytes Glb::finish() {
    if (!buffer_.empty()) add("buffers", R"("byteLength":)" + json(int(buffer_.size())));
    std::string text = R"({"asset":{"version":"2.0","generator":"dorrel-mkdisc"})";
    if (lists_.contains("scenes")) text += R"(,"scene":0)";
    for (const auto& [name, objects] : lists_) text += ',' + quoted(name) + ':' + json(objects);
    text += '}';
    // glTF wants this chunk padded with spaces, not zeros.
    text.resize((text.size() + 3) / 4 * 4, ' ');

    Bytes chunks;
    appendChunk(chunks, kJsonChunk, bytesOf(text));
    if (!buffer_.empty()) appendChunk(chunks, kBufferChunk, buffer_);
    Bytes file;
    append(file, bytesOf(std::array<std::uint32_t, 3>{kMagic, 2, std::uint32_t(chunks.size() + 12)}));
    append(file, chunks);
    return file;
}

}  // namespace mkdisc
