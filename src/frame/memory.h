// Main memory: one console heap for the game's blocks, and inside it a 16 MB pool that is the engine's alone.
#pragma once

#include <cstddef>

struct RwMemoryFunctions;

// Makes the heap out of the whole arena, takes the pool from it and fills `table` with the four functions below.
bool DolphinInitMemorySystem(RwMemoryFunctions& table);

// The engine's pool. Null when it has no room; dRealloc then keeps the old block.
void* dMalloc(std::size_t size);
void dFree(void* payload);
void* dRealloc(void* payload, std::size_t size);
void* dCalloc(std::size_t count, std::size_t size);
std::size_t enginePoolFreeBytes();

// The console heap. Null when it has no room.
void* _rwDolphinHeapAlloc(std::size_t size);
void* _rwDolphinHeapCalloc(std::size_t count, std::size_t size);
void _rwDolphinHeapFree(void* block);

// Whatever is taken from the arena between these two is handed back. The start-up movies borrow it that way.
bool _rwDolphinHeapSave();
bool _rwDolphinHeapRestore();
