// The console's operating system: memory, time, the reset button and the ways a run can end.
//
// There is one thread. The console's callbacks run on it too, from inside the console's own calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

void OSInit();

// ---- Arena and heaps

constexpr std::size_t kArenaSize = 96 << 20;
constexpr std::size_t kHeapAlignment = 32;

// The arena is the memory that no heap has claimed yet.
std::byte* OSGetArenaLo();
std::byte* OSGetArenaHi();
void OSSetArenaLo(std::byte* lo);
void OSSetArenaHi(std::byte* hi);

using OSHeapHandle = int;
constexpr OSHeapHandle kNoHeap = -1;

// Drops every heap with all that it holds and makes room for `maxHeaps` new ones. Returns the new low bound.
// Until the first call, heap 0 spans the whole arena and is current.
std::byte* OSInitAlloc(std::byte* lo, std::byte* hi, int maxHeaps);
OSHeapHandle OSCreateHeap(std::byte* start, std::byte* end);
OSHeapHandle OSSetCurrentHeap(OSHeapHandle heap);  // returns the one before
OSHeapHandle OSGetCurrentHeap();
void* OSAllocFromHeap(OSHeapHandle heap, std::size_t size);  // aligned to kHeapAlignment; null when the heap is full
void OSFreeToHeap(OSHeapHandle heap, void* block);
std::size_t OSCheckHeap(OSHeapHandle heap);  // bytes still free

// ---- Time

using OSTime = std::int64_t;

constexpr OSTime kBusClock = 162'000'000;
constexpr OSTime kTicksPerSecond = kBusClock / 4;

struct OSCalendarTime {
    int second = 0;
    int minute = 0;
    int hour = 0;   // 0..23
    int day = 1;    // 1..31
    int month = 1;  // 1..12
    int year = 2000;
};

// Ticks since the year 2000 began, local time. Without a window it moves by one sixtieth of a second a retrace.
OSTime OSGetTime();
OSCalendarTime OSTicksToCalendarTime(OSTime ticks);

// ---- Settings

constexpr int kSoundModeMono = 0;
constexpr int kSoundModeStereo = 1;

int OSGetSoundMode();
void OSSetSoundMode(int mode);

// ---- Reset and fatal stop

bool OSGetResetButtonState();  // true while held

constexpr int kResetHot = 1;

// Starts the game afresh or, with `forceMenu`, leaves it for the system menu, which here is the desktop.
[[noreturn]] void OSResetSystem(int reset, std::uint32_t code, bool forceMenu);

// Prints the message with its source and exits with a failure status.
[[noreturn]] void OSPanic(std::string_view source, int line, std::string_view message);

// ---- Interrupts and caches
// Callbacks never cut in and the host's caches are coherent, so these only mark where it would matter.

inline bool OSDisableInterrupts() { return true; }
inline bool OSEnableInterrupts() { return true; }
inline void OSRestoreInterrupts(bool /*wereEnabled*/) {}
inline void DCStoreRange(const void* /*start*/, std::size_t /*size*/) {}
