/*
 * Keeps audio memory in one array. ARAlloc() hands it out from the bottom up, and ARQPostRequest()
 * copies into it at once.
 */
#include "platform/console/audio_memory.h"

#include <cstring>

#include "platform/console/os.h"
#include "platform/console/sound/sample_reader.h"

namespace {

std::uint8_t memory[kAudioMemorySize];
std::uint32_t nextFree = kAudioMemoryReserved;
std::span<std::uint32_t> unusedStack;

}  // namespace

std::span<const std::uint8_t> audioMemory() { return memory; }

std::uint32_t ARInit(std::span<std::uint32_t> stack) {
    unusedStack = stack;
    return nextFree = kAudioMemoryReserved;
}

std::uint32_t ARGetBaseAddress() { return kAudioMemoryReserved; }
std::uint32_t ARGetSize() { return kAudioMemorySize; }

std::uint32_t ARAlloc(std::uint32_t length) {
    // Comparing with what is left avoids overflow. Address 0 lies in the reserved area, so it can
    // safely mean failure.
    if (unusedStack.empty() || length > kAudioMemorySize - nextFree) return 0;
    unusedStack.front() = length;
    unusedStack = unusedStack.subspan(1);
    nextFree += length;
    return nextFree - length;
}

void ARQInit() {}

void ARQPostRequest(ARQRequest& request, std::uint32_t owner, ARQDirection /*direction*/, ARQPriority /*priority*/,
                    const void* source, std::uint32_t destination, std::uint32_t length, ARQCallback callback) {
    // Summed in 64 bits, so that a destination near the top of the 32-bit range cannot wrap past
    // the test.
    if (std::uint64_t{destination} + length > kAudioMemorySize) {
        OSPanic("audio_memory", __LINE__, "a transfer runs past the end of audio memory");
    }
    // Filled in before the callback, which receives this request.
    request = {owner, destination, length};
    if (length > 0) std::memcpy(memory + destination, source, length);
    if (callback) callback(request);
}
