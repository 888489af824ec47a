// A best-fit allocator over one stretch of memory. Blocks lie end to end, each behind an 8-byte header that links it to
// both neighbours, so freeing merges at once and needs no footer. Payloads and their sizes are multiples of 8.
#pragma once

#include <cstddef>
#include <cstdint>

class BestFitPool {
public:
    static constexpr std::uint32_t kHeaderSize = 8;

    // Zeroes `memory`, which is 8-byte aligned, and makes it one free block. Two headers' worth of `size` is overhead.
    void reset(void* memory, std::uint32_t size);

    // From the smallest free block that is large enough, the first among equals. Null when there is none.
    void* allocate(std::size_t size);
    void release(void* payload);

    // The room behind a payload, which may be a little more than was asked for.
    std::size_t capacity(const void* payload) const;

    std::size_t freeBytes() const;

    // False when the header in front of `payload` names no next block: it was overwritten, or never was a header.
    bool isLinked(const void* payload) const;

private:
    // A block is known by the offset of its payload, so that 0 can mean none. Bit 0 of a link is the in-use tag.
    using Block = std::uint32_t;
    struct Header {
        std::uint32_t next;      // tagged when this block is in use; 0 in the sentinel at the end
        std::uint32_t previous;  // tagged when that block is in use; 0 in the first block
    };

    Header& header(Block block) const;
    Block blockOf(const void* payload) const;
    Block next(Block block) const;
    bool isFree(Block block) const;
    std::uint32_t payloadSize(Block block) const;
    Block bestFit(std::uint32_t size) const;
    void link(Block block, Block following, bool inUse);

    std::byte* base_ = nullptr;
    std::uint32_t size_ = 0;
};
