// How the engine makes its objects: carved, many to a block, from the game's memory functions. The game's pool is
// searched block by block, so a level's thousands of bone frames must not be a block each.
#pragma once

#include <new>

#include "platform/engine/memory.h"

// Null means the C library's.
void setMemoryFunctions(const RwMemoryFunctions* functions);

class FreeList {
public:
    explicit constexpr FreeList(std::size_t objectSize) : objectSize_((objectSize + 7) / 8 * 8) {}

    // Null when there is no memory for another block.
    void* take();
    void give(void* object);

    static void purgeAll();

private:
    struct Block;
    struct Cell;

    bool grow();
    void purge();

    std::size_t objectSize_;
    Block* blocks_ = nullptr;
    Cell* free_ = nullptr;
    FreeList* nextList_ = nullptr;
    bool listed_ = false;
};

template <class T>
inline constinit FreeList freeListOf{sizeof(T)};

template <class T>
T* createObject() {
    static_assert(alignof(T) <= 8);
    void* memory = freeListOf<T>.take();
    return memory ? new (memory) T() : nullptr;
}

template <class T>
void destroyObject(T* object) {
    if (!object) return;
    object->~T();
    freeListOf<T>.give(object);
}
