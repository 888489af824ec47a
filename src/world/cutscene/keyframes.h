// The keyframe data of a placed object, which moves it to the cutscene timeline. Times are in seconds, ascending.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/vector.h"

struct Instance;

// The exporter's curve type and its numbers are kept, but every channel is played back in straight lines.
enum class KeyType : std::uint8_t { Tcb, Bezier, Linear, Unknown };
inline constexpr std::string_view animkeyTypeNames[] = {"ak_type_tcb", "ak_type_bezier", "ak_type_linear"};

struct PosKey {
    KeyType keyType = KeyType::Unknown;
    float time = 0.0f;
    RwV3d pos;
    std::array<float, 6> bezier{};
    std::array<float, 5> tcb{};
};

struct RotKey {
    KeyType keyType = KeyType::Unknown;
    float time = 0.0f;
    RwV3d rot;  // degrees about X, Y and Z
    std::array<float, 5> tcb{};
};

struct ScaleKey {
    KeyType keyType = KeyType::Unknown;
    float time = 0.0f;
    RwV3d scale;
    std::array<float, 4> axis{};
    std::array<float, 6> bezier{};
    std::array<float, 5> tcb{};
};

struct FovKey {
    float time = 0.0f;
    float fov = 0.0f;
};

struct PosTrack {
    float time = 0.0f;
    RwV3d pos;
};

struct RotTrack {
    float time = 0.0f;
    RwV3d rot;
};

struct ScaleTrack {
    float time = 0.0f;
    RwV3d scale;
    std::array<float, 4> axis{};
};

// One channel. It is made at its full size, with cleared elements, and then filled in order.
template <typename Element>
struct TomKeyArray {
    explicit TomKeyArray(int size) : items(size > 0 ? size : 0) {}

    int count() const { return static_cast<int>(items.size()); }

    // The element that the script writes next; null once the array is full.
    Element* next() { return fill < count() ? &items[fill] : nullptr; }

    std::vector<Element> items;
    int fill = 0;
};

struct TomAnim {
    // Keys win over tracks. `posKeys.emplace(n)` makes or replaces a channel.
    std::optional<TomKeyArray<PosKey>> posKeys;
    std::optional<TomKeyArray<RotKey>> rotKeys;
    std::optional<TomKeyArray<ScaleKey>> scaleKeys;
    std::optional<TomKeyArray<FovKey>> fovKeys;
    std::optional<TomKeyArray<PosTrack>> posTracks;
    std::optional<TomKeyArray<RotTrack>> rotTracks;
    std::optional<TomKeyArray<ScaleTrack>> scaleTracks;

    // Each channel's first element within the playing label; -1 when it has none there.
    int curPosKey = 0;
    int curRotKey = 0;
    int curScaleKey = 0;
    int curFovKey = 0;
    int curPosTrack = 0;
    int curRotTrack = 0;
    int curScaleTrack = 0;
};

// The object's `tomAnim`, made empty if it has none; and freeing it, if it has one.
TomAnim& tomAnim_create(Instance* self);
void tomAnim_destroy(Instance* self);

inline void tomAnim_clear(TomAnim& anim) { anim = {}; }
void tomAnim_release(TomAnim& anim);

// Poses the object for the timeline's present time and runs the act lines that are due. False when that ended the
// playback.
bool tomAnim_updateObj(Instance* self);

// One channel each. True when it moved the object, false when it holds a value or is absent.
bool posKeys_update(Instance* self);
bool rotKeys_update(Instance* self);
bool scaleKeys_update(Instance* self);
bool fovKeys_update(Instance* self);
bool posTracks_update(Instance* self);
bool rotTracks_update(Instance* self);
bool scaleTracks_update(Instance* self);
