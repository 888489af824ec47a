// The arena is a range of addresses and a heap is a share of its size. The blocks themselves come from the host's
// allocator, where the sanitizers can watch over each of them.

#include <sys/mman.h>

#include <new>
#include <unordered_map>
#include <vector>

#include "platform/console/os.h"

namespace {

constexpr std::align_val_t kAlignment{kHeapAlignment};

struct Heap {
    std::size_t freeBytes = 0;
    std::unordered_map<void*, std::size_t> blocks;  // what each one costs
};

// Starts with one heap as large as the arena, already current, so that allocations work before
// OSInitAlloc() has been called.
struct Memory {
    // Reserves addresses without access. The arena's bounds can be compared and subtracted, but
    // reading or writing through them faults.
    std::byte* lo = static_cast<std::byte*>(mmap(nullptr, kArenaSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    std::byte* hi = lo + kArenaSize;
    std::vector<Heap> heaps{Heap{kArenaSize}};
    std::size_t maxHeaps = 1;
    OSHeapHandle current = 0;
};

// Never destroyed: the game's globals may hand blocks back while the process exits.
Memory& memory() {
    static Memory& instance = *new Memory;
    return instance;
}

// Null for a handle that is negative or past the last heap. Allocation then returns null and
// OSCheckHeap() 0, while OSFreeToHeap() panics.
Heap* findHeap(OSHeapHandle heap) {
    return heap >= 0 && heap < std::ssize(memory().heaps) ? &memory().heaps[heap] : nullptr;
}

}  // namespace

std::byte* OSGetArenaLo() { return memory().lo; }
std::byte* OSGetArenaHi() { return memory().hi; }
void OSSetArenaLo(std::byte* lo) { memory().lo = lo; }
void OSSetArenaHi(std::byte* hi) { memory().hi = hi; }

// Frees the blocks of every heap, so older pointers and handles are void afterwards. `lo` comes
// back unchanged because the bookkeeping takes no room in the arena. No heap is current until
// OSSetCurrentHeap() is called.
std::byte* OSInitAlloc(std::byte* lo, std::byte* /*hi*/, int maxHeaps) {
    for (const Heap& heap : memory().heaps) {
        for (const auto& [block, cost] : heap.blocks) operator delete(block, kAlignment);
    }
    memory().heaps.clear();
    memory().maxHeaps = maxHeaps;
    memory().current = kNoHeap;
    return lo;
}

OSHeapHandle OSCreateHeap(std::byte* start, std::byte* end) {
    auto& heaps = memory().heaps;
    if (end <= start || heaps.size() >= memory().maxHeaps) return kNoHeap;
    // Only the size of the range is kept, and the new heap's index becomes its handle.
    heaps.push_back({static_cast<std::size_t>(end - start)});
    return static_cast<OSHeapHandle>(heaps.size() - 1);
}

OSHeapHandle OSSetCurrentHeap(OSHeapHandle heap) {
    const OSHeapHandle before = memory().current;
    memory().current = heap;
    return before;
}

OSHeapHandle OSGetCurrentHeap() { return memory().current; }

void* OSAllocFromHeap(OSHeapHandle handle, std::size_t size) {
    Heap* heap = findHeap(handle);
    // Refusing large sizes before the rounding keeps the sum below from overflowing.
    if (!heap || size >= heap->freeBytes) return nullptr;
    // Always more than `size`: 0 bytes cost one unit of kHeapAlignment, and exactly one unit costs
    // two. The heap can therefore be full although the sizes asked for add up to less.
    const std::size_t cost = (size / kHeapAlignment + 1) * kHeapAlignment;
    void* block = cost <= heap->freeBytes ? operator new(size, kAlignment, std::nothrow) : nullptr;
    if (!block) return nullptr;
    heap->blocks.emplace(block, cost);
    heap->freeBytes -= cost;
    return block;
}

void OSFreeToHeap(OSHeapHandle handle, void* block) {
    if (!block) return;
    Heap* heap = findHeap(handle);
    // A block must go back to the heap it came from. A second free ends here too, since the first
    // one removed its entry.
    if (!heap || !heap->blocks.contains(block)) OSPanic("heaps", __LINE__, "freed a block that is not in this heap");
    // Gives back the cost recorded at allocation, not the size asked for, so the count returns to
    // exactly what it was.
    heap->freeBytes += heap->blocks.extract(block).mapped();
    operator delete(block, kAlignment);
}

std::size_t OSCheckHeap(OSHeapHandle handle) {
    const Heap* heap = findHeap(handle);
    return heap ? heap->freeBytes : 0;
}
