/*
 * Makes the console's whole arena into one OS heap and takes a fixed pool from it for the engine.
 * The d functions work inside that pool, so they need DolphinInitMemorySystem to have run; the
 * _rwDolphinHeap functions use whichever heap is current. The arena's bounds can be saved and put
 * back around a heap that is only borrowed.
 */
#include "frame/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "frame/best_fit_pool.h"
#include "platform/console/os.h"
#include "platform/engine/memory.h"

namespace {

constexpr std::uint32_t kEnginePoolSize = (16 << 20) + 2 * BestFitPool::kHeaderSize;

OSHeapHandle TheHeap = kNoHeap;
BestFitPool enginePool;

std::byte* gArenaLo = nullptr;
std::byte* gArenaHi = nullptr;

std::byte* alignDown(std::byte* address) {
    // Were kHeapAlignment 32, address 70 would give 64 here and 96 from alignUp; an aligned
    // address stays as it is.
    return address - reinterpret_cast<std::uintptr_t>(address) % kHeapAlignment;
}
std::byte* alignUp(std::byte* address) { return alignDown(address + kHeapAlignment - 1); }

void makeHeapOfArena() {
    std::byte* hi = OSGetArenaHi();
    std::byte* lo = OSInitAlloc(OSGetArenaLo(), hi, 1);
    OSSetArenaLo(lo);
    TheHeap = OSCreateHeap(alignUp(lo), alignDown(hi));
    OSSetCurrentHeap(TheHeap);
    // This leaves the arena empty, so nothing taken from it later can overlap the heap.
    OSSetArenaLo(hi);
}

void* allocateZeroed(void* (*allocate)(std::size_t), std::size_t count, std::size_t size) {
    std::size_t bytes = 0;
    // A product that overflows gives null instead of a short block: with a 32-bit size_t,
    // 0x40000000 times 8 would wrap to 0.
    void* block = __builtin_mul_overflow(count, size, &bytes) ? nullptr : allocate(bytes);
    if (block) std::memset(block, 0, bytes);
    return block;
}

}  // namespace

bool DolphinInitMemorySystem(RwMemoryFunctions& table) {
    makeHeapOfArena();
    void* dMem = OSAllocFromHeap(TheHeap, kEnginePoolSize);
    if (!dMem) OSPanic("dlmem", 266, "dMem");
    enginePool.reset(dMem, kEnginePoolSize);
    table = {dMalloc, dFree, dRealloc, dCalloc};
    return true;
}

void* dMalloc(std::size_t size) { return enginePool.allocate(size); }

std::size_t enginePoolFreeBytes() { return enginePool.freeBytes(); }

void dFree(void* payload) { enginePool.release(payload); }

// The contents always move, even when they shrink.
void* dRealloc(void* payload, std::size_t size) {
    if (!payload) return dMalloc(size);
    if (!enginePool.isLinked(payload)) OSPanic("dlmem", 449, "next");
    // Both blocks exist until the copy is done, so the pool needs room for the two together.
    // Growing from a capacity of 64 to 200 copies 64 bytes and leaves the other 136 unset.
    void* moved = dMalloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, payload, std::min(enginePool.capacity(payload), size));
    dFree(payload);
    return moved;
}

void* dCalloc(std::size_t count, std::size_t size) { return allocateZeroed(dMalloc, count, size); }

void* _rwDolphinHeapAlloc(std::size_t size) { return OSAllocFromHeap(OSGetCurrentHeap(), size); }

void* _rwDolphinHeapCalloc(std::size_t count, std::size_t size) {
    return allocateZeroed(_rwDolphinHeapAlloc, count, size);
}

void _rwDolphinHeapFree(void* block) {
    if (block) OSFreeToHeap(OSGetCurrentHeap(), block);
}

bool _rwDolphinHeapSave() {
    gArenaLo = OSGetArenaLo();
    gArenaHi = OSGetArenaHi();
    return true;
}

bool _rwDolphinHeapRestore() {
    OSSetArenaLo(gArenaLo);
    OSSetArenaHi(gArenaHi);
    return true;
}
