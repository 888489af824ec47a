// The binary glTF container: lists of JSON objects, and one buffer.
#pragma once

#include <map>
#include <string>

#include "platform/bytes.h"

namespace mkdisc {

// Text for the JSON part.
std::string json(int number);
std::string json(std::span<const float> numbers);
std::string json(const std::vector<std::string>& items);
std::string quoted(const std::string& text);

class Glb {
public:
    // Appends an object with these members to a top-level list, and returns its index as text.
    std::string add(const std::string& list, const std::string& members);

    // Accessors, with `width` numbers to an element. Positions and key times have to state their range.
    std::string addFloats(const std::vector<float>& values, int width, bool withRange = false);
    std::string addQuads(const Bytes& values, bool normalised);
    std::string addIndices(const std::vector<std::uint32_t>& values);

    std::string addView(ByteView bytes);

    Bytes finish();

private:
    std::string addAccessor(ByteView bytes, int componentType, std::size_t count, int width, const std::string& more);

    std::map<std::string, std::vector<std::string>> lists_;
    Bytes buffer_;
};

}  // namespace mkdisc
