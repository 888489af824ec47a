/*
 * Hands out audio memory in stack order and copies samples into it by DMA. AM2Init must come
 * first: it sets base and budget, then pushes zeros, which become block 0 if they fit. A push
 * records its address, lowers the free count and waits for the transfer; no block is released
 * singly.
 */
#include "frame/audio/sample_memory.h"

#include <array>

#include "platform/console/audio_memory.h"
#include "platform/console/os.h"

namespace {

constexpr std::uint32_t kMaxBlocks = 511;

// Where each block starts. The entry after the last block is the next free address.
std::array<std::uint32_t, kMaxBlocks + 1> __AM2StackPointer{};
std::array<std::uint32_t, kMaxBlocks + 1> __AM2ReadInfo{};  // the addresses handed out
std::uint32_t __AM2StackLocation = 0;
std::uint32_t __AM2FreeBytes = 0;

constexpr std::array<std::uint8_t, 256> __AM2ZeroBuffer{};

ARQRequest __AM2_arq_handle;
bool __AM2_arq_poll_flag = false;

void upload(const void* source, std::uint32_t address, std::uint32_t length) {
    // The transfer reads main memory and not the CPU's cache, so the samples must be written back
    // first.
    DCStoreRange(source, length);
    __AM2_arq_poll_flag = false;
    ARQPostRequest(__AM2_arq_handle, 0, ARQDirection::MainToAudio, ARQPriority::High, source, address, length,
                   [](ARQRequest&) { __AM2_arq_poll_flag = true; });
    while (!__AM2_arq_poll_flag) continue;
}

}  // namespace

void AM2Init(std::uint32_t base, std::uint32_t size) {
    __AM2StackLocation = 0;
    __AM2StackPointer[0] = base;
    __AM2FreeBytes = size;
    AM2PushData(__AM2ZeroBuffer.data(), __AM2ZeroBuffer.size());
}

std::uint32_t AM2PushData(const void* source, std::uint32_t length) {
    // In 64 bits, because rounding a length near 2^32 would wrap to a tiny block. 100 bytes become
    // 128, and all 128 are read from `source`.
    const std::uint64_t rounded =
        (std::uint64_t{length} + kAudioBlockAlignment - 1) / kAudioBlockAlignment * kAudioBlockAlignment;
    if (rounded > __AM2FreeBytes || __AM2StackLocation >= kMaxBlocks) return 0;

    const auto size = static_cast<std::uint32_t>(rounded);
    const std::uint32_t address = __AM2ReadInfo[__AM2StackLocation] = __AM2StackPointer[__AM2StackLocation];
    __AM2StackPointer[++__AM2StackLocation] = address + size;
    __AM2FreeBytes -= size;
    upload(source, address, size);
    return address;
}

std::uint32_t AM2GetZeroBuffer() { return __AM2StackPointer[0]; }
