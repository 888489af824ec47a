/*
 * Hands out memory in three ways: raw blocks through replaceable functions, fixed-size cells that
 * FreeList carves from such blocks, and entries of a budgeted arena. A FreeList asks for a block
 * only when it has no free cell, and returns blocks only in a purge. The arena uses operator new
 * directly, so the replaceable functions do not affect it. The shared state is plain globals
 * without locks.
 */
#include "platform/engine/memory.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/engine/free_list.h"

namespace {

constexpr RwMemoryFunctions kLibraryMemory{std::malloc, std::free, std::realloc, std::calloc};
constexpr std::size_t kObjectsPerBlock = 64;
constexpr std::align_val_t kArenaAlignment{32};

struct ArenaEntry {
    void* memory;
    std::size_t size;
};

RwMemoryFunctions memory = kLibraryMemory;
FreeList* freeLists = nullptr;

std::size_t arenaSize = 0;
std::size_t arenaUsed = 0;
std::vector<ArenaEntry> arenaEntries;

}  // namespace

// Change these only while no RwMalloc block is out, since RwFree uses the functions of the moment.
// FreeList blocks carry their own `free`.
void setMemoryFunctions(const RwMemoryFunctions* functions) { memory = functions ? *functions : kLibraryMemory; }

void* RwMalloc(std::size_t size) { return memory.allocate(size); }

void RwFree(void* block) {
    if (block) memory.free(block);
}

// Followed by its cells.
struct FreeList::Block {
    Block* next;
    void (*free)(void*);  // the memory functions may change while the block is in use
    std::size_t used;
};

// Followed by its object.
struct FreeList::Cell {
    Block* block;
    Cell* nextFree;
};

bool FreeList::grow() {
    const std::size_t stride = sizeof(Cell) + objectSize_;
    auto* bytes = static_cast<char*>(RwMalloc(sizeof(Block) + kObjectsPerBlock * stride));
    if (!bytes) return false;
    blocks_ = new (bytes) Block{blocks_, memory.free, 0};
    // Runs backwards so that the cell at the lowest address ends up first in the free list.
    for (std::size_t i = kObjectsPerBlock; i-- > 0;) {
        free_ = new (bytes + sizeof(Block) + i * stride) Cell{blocks_, free_};
    }
    // A list joins the global chain once, at its first block, and stays there even when purged
    // empty; joining twice would corrupt the chain.
    if (!listed_) {
        nextList_ = freeLists;
        freeLists = this;
        listed_ = true;
    }
    return true;
}

void* FreeList::take() {
    if (!free_ && !grow()) return nullptr;
    Cell* cell = free_;
    free_ = cell->nextFree;
    ++cell->block->used;
    ASAN_UNPOISON_MEMORY_REGION(cell + 1, objectSize_);
    return cell + 1;
}

// The object must come from this list's take(), because its header is found just before it. Only
// the object is poisoned; the header stays readable for the free list.
void FreeList::give(void* object) {
    ASAN_POISON_MEMORY_REGION(object, objectSize_);
    Cell* cell = static_cast<Cell*>(object) - 1;
    --cell->block->used;
    cell->nextFree = free_;
    free_ = cell;
}

void FreeList::purge() {
    // Free cells of empty blocks must be unlinked before the blocks go, or the free list would
    // point into freed memory.
    for (Cell** link = &free_; *link;) {
        Cell* cell = *link;
        if (cell->block->used > 0) {
            link = &cell->nextFree;
            continue;
        }
        ASAN_UNPOISON_MEMORY_REGION(cell + 1, objectSize_);
        *link = cell->nextFree;
    }
    for (Block** link = &blocks_; *link;) {
        Block* block = *link;
        if (block->used > 0) {
            link = &block->next;
            continue;
        }
        *link = block->next;
        block->free(block);
    }
}

void FreeList::purgeAll() {
    for (FreeList* list = freeLists; list; list = list->nextList_) list->purge();
}

void RwFreeListPurgeAllFreeLists() { FreeList::purgeAll(); }

void RwResourcesSetArenaSize(std::size_t size) { arenaSize = size; }

std::size_t RwResourcesGetArenaSize() { return arenaSize; }

void* RwResourcesAllocate(std::size_t size) {
    // The first test keeps the unsigned subtraction from wrapping. With a size of 100 and 60 used,
    // a request for 40 fits and one for 41 does not.
    if (size > arenaSize || arenaUsed > arenaSize - size) return nullptr;
    arenaUsed += size;
    return arenaEntries.emplace_back(ArenaEntry{::operator new(size, kArenaAlignment), size}).memory;
}

// A pointer that is not a current entry, null included, is ignored.
void RwResourcesFree(void* entry) {
    const auto found = std::ranges::find(arenaEntries, entry, &ArenaEntry::memory);
    if (found == arenaEntries.end()) return;
    arenaUsed -= found->size;
    ::operator delete(entry, kArenaAlignment);
    arenaEntries.erase(found);
}

void RwResourcesEmptyArena() {
    while (!arenaEntries.empty()) RwResourcesFree(arenaEntries.back().memory);
}
