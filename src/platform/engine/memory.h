// Where the engine's objects live. Bulk vertex, key and pixel data is outside, on the host's heap.
#pragma once

#include <cstddef>

struct RwMemoryFunctions {
    void* (*allocate)(std::size_t size) = nullptr;  // aligned to 8 bytes
    void (*free)(void* block) = nullptr;
    void* (*reallocate)(void* block, std::size_t size) = nullptr;
    void* (*allocateZeroed)(std::size_t count, std::size_t size) = nullptr;
};

// Through the functions given to RwEngineInit; before that, the C library's.
void* RwMalloc(std::size_t size);
void RwFree(void* block);

// Objects are carved from larger blocks. This gives back the blocks that have become empty.
void RwFreeListPurgeAllFreeLists();

// The resource arena: a budget for short-lived buffers such as open files.
void RwResourcesSetArenaSize(std::size_t size);
std::size_t RwResourcesGetArenaSize();
// Aligned to 32 bytes. Null when the arena has no room.
void* RwResourcesAllocate(std::size_t size);
void RwResourcesFree(void* entry);
// Frees every entry.
void RwResourcesEmptyArena();
