/*
 * Builds and refills the two tables that the header's inline draws step through. randInit must run
 * before the first draw, since the cursors are null until it calls randSeed.
 */
#include "frame/random.h"

#include <span>

#include "frame/memory.h"
#include "platform/console/os.h"
#include "platform/engine/random.h"

bool randInit(int count) {
    auto* block = static_cast<std::byte*>(_rwDolphinHeapCalloc(count, sizeof(float) + sizeof(std::int32_t)));
    if (!block) OSPanic("random.cpp", __LINE__, "no memory for the random tables");
    randSize = count;
    randStart = reinterpret_cast<float*>(block);
    randEnd = randStart + (count - 1);
    randIntStart = reinterpret_cast<std::int32_t*>(randEnd + 1);
    randIntEnd = randIntStart + (count - 1);
    randSeed(1);
    return true;
}

void randSeed(int seed) {
    constexpr float kDrawRange = 2147483648.0f;
    RpRandomSeed(static_cast<std::uint32_t>(seed));
    // The largest draws round up to 2^31 as floats, which is how an entry becomes exactly 1.
    for (float& entry : std::span(randStart, randEnd + 1)) entry = static_cast<float>(RpRandom()) / kDrawRange;
    for (std::int32_t& entry : std::span(randIntStart, randIntEnd + 1)) entry = static_cast<std::int32_t>(RpRandom());
    randIndex = randStart;
    randIntIndex = randIntStart;
}

RwV3d RwV3dCreateRandPointInSph(float radius) {
    // A statement of its own, so the three direction draws come before the radius draw.
    const RwV3d direction = unit(randVectorPM());
    return direction * (radius * randOneNew());
}
