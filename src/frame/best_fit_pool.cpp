/*
 * Carves one stretch of memory into blocks, found by walking the headers from the first block to a
 * sentinel at the end. allocate takes a block from bestFit and splits off what it does not need;
 * release joins a block with its free neighbours, so two free blocks never touch. Until reset has
 * run, allocate returns null.
 */
#include "frame/best_fit_pool.h"

#include <sanitizer/asan_interface.h>

#include <cstring>

namespace {

constexpr std::uint32_t kInUse = 1;
constexpr std::uint32_t kNoBlock = 0;
constexpr std::uint32_t kFirstBlock = BestFitPool::kHeaderSize;
constexpr std::uint32_t kUnit = 8;

}  // namespace

BestFitPool::Header& BestFitPool::header(Block block) const {
    return *reinterpret_cast<Header*>(base_ + block - kHeaderSize);
}

BestFitPool::Block BestFitPool::blockOf(const void* payload) const {
    return static_cast<Block>(static_cast<const std::byte*>(payload) - base_);
}

BestFitPool::Block BestFitPool::next(Block block) const { return header(block).next & ~kInUse; }

// The sentinel is never free.
bool BestFitPool::isFree(Block block) const { return next(block) != kNoBlock && (header(block).next & kInUse) == 0; }

std::uint32_t BestFitPool::payloadSize(Block block) const { return next(block) - block - kHeaderSize; }

void BestFitPool::link(Block block, Block following, bool inUse) {
    // The tag goes into both headers, so release can see that the block before is free without
    // visiting it. Offsets must be multiples of 8, the pool's size included, to keep bit 0 clear
    // for it.
    const std::uint32_t tag = inUse ? kInUse : 0;
    header(block).next = following | tag;
    header(following).previous = block | tag;
}

BestFitPool::Block BestFitPool::bestFit(std::uint32_t size) const {
    Block best = kNoBlock;
    for (Block block = kFirstBlock; next(block) != kNoBlock; block = next(block)) {
        if (!isFree(block) || payloadSize(block) < size) continue;
        if (payloadSize(block) == size) return block;
        if (best == kNoBlock || payloadSize(block) < payloadSize(best)) best = block;
    }
    return best;
}

// Free payloads are kept poisoned, so that the address sanitizer sees inside the pool.
void BestFitPool::reset(void* memory, std::uint32_t size) {
    base_ = static_cast<std::byte*>(memory);
    size_ = size;
    ASAN_UNPOISON_MEMORY_REGION(base_, size);
    // The zeros left in the first header's `previous` and the sentinel's `next` are what end the
    // chain.
    std::memset(base_, 0, size);
    link(kFirstBlock, size, false);
    ASAN_POISON_MEMORY_REGION(base_ + kFirstBlock, payloadSize(kFirstBlock));
}

void* BestFitPool::allocate(std::size_t size) {
    // Refused before the rounding and the cast to 32 bits, which a huge size would not survive.
    if (size >= size_) return nullptr;
    const auto wanted = static_cast<std::uint32_t>((size + kUnit - 1) / kUnit * kUnit);
    const Block block = bestFit(wanted);
    if (block == kNoBlock) return nullptr;

    Block following = next(block);
    // Splits only if the rest keeps a payload of its own; a surplus of 8 bytes or less stays with
    // the caller. Asking for 100 from a 1008-byte block at offset 8 takes 104, and the rest begins
    // at 120 with 896.
    if (payloadSize(block) > wanted + kHeaderSize) {
        const Block rest = block + wanted + kHeaderSize;
        ASAN_UNPOISON_MEMORY_REGION(base_ + rest - kHeaderSize, kHeaderSize);
        link(rest, following, false);
        following = rest;
    }
    link(block, following, true);
    ASAN_UNPOISON_MEMORY_REGION(base_ + block, payloadSize(block));
    return base_ + block;
}

void BestFitPool::release(void* payload) {
    if (!payload) return;
    Block block = blockOf(payload);
    Block following = next(block);
    // One step each way is enough, as a free block's own neighbours are in use. The sentinel
    // counts as not free, which stops the merge at the end.
    if (isFree(following)) following = next(following);
    // Measured before link, while the header still gives this block's own size.
    ASAN_POISON_MEMORY_REGION(payload, payloadSize(block));

    const std::uint32_t previous = header(block).previous;
    if (previous != kNoBlock && (previous & kInUse) == 0) block = previous;
    link(block, following, false);
}

std::size_t BestFitPool::capacity(const void* payload) const { return payloadSize(blockOf(payload)); }

std::size_t BestFitPool::freeBytes() const {
    std::size_t total = 0;
    for (Block block = kFirstBlock; base_ && next(block) != kNoBlock; block = next(block)) {
        if (isFree(block)) total += payloadSize(block);
    }
    return total;
}

bool BestFitPool::isLinked(const void* payload) const { return next(blockOf(payload)) != kNoBlock; }
