// Audio memory, where the voices' samples live, and the queue that copies data into it.
#pragma once

#include <cstdint>
#include <span>

constexpr std::uint32_t kAudioMemorySize = 16 << 20;
constexpr std::uint32_t kAudioMemoryReserved = 0x4000;  // the console's own, at the bottom

// `stack` gets one entry for each block that ARAlloc() hands out. Returns the first address after the reserved area.
std::uint32_t ARInit(std::span<std::uint32_t> stack);
std::uint32_t ARGetBaseAddress();
std::uint32_t ARGetSize();
std::uint32_t ARAlloc(std::uint32_t length);  // 0 when there is no room

enum class ARQDirection { MainToAudio };
enum class ARQPriority { Low, High };

struct ARQRequest {
    std::uint32_t owner = 0;
    std::uint32_t destination = 0;
    std::uint32_t length = 0;
};

using ARQCallback = void (*)(ARQRequest& request);

void ARQInit();

// The copy is done, and the callback has run, by the time this returns.
void ARQPostRequest(ARQRequest& request, std::uint32_t owner, ARQDirection direction, ARQPriority priority,
                    const void* source, std::uint32_t destination, std::uint32_t length, ARQCallback callback);
