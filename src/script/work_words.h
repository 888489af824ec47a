// The few numbers that script commands write on an object without knowing its type, before or after its setup.
// The type reads them in place: `self->work[kTriggerId]`. Names that share a word are one and the same number.
// Everything else that an object remembers belongs in its typed record.
#pragma once

#include <array>
#include <cstdint>

enum class FloatWord : int {};
enum class IntWord : int {};

// "script_sound…:" configure a sound controller.
inline constexpr FloatWord kScriptSoundVolume{1};
inline constexpr FloatWord kScriptSoundFadeoff{2};
inline constexpr FloatWord kScriptSoundRange{3};
inline constexpr FloatWord kScriptSoundPitch{4};
inline constexpr FloatWord kScriptSoundMinRange{5};
inline constexpr FloatWord kScriptSoundVaryPitch{6};
inline constexpr IntWord kScriptSoundIndex{38};
inline constexpr IntWord kScriptSoundCount{39};

// "set_world_ambient:", "set_fog_color:", "set_fog_distance:" and "set_clip_distance:" configure a light-and-fog zone.
inline constexpr FloatWord kZoneAmbientRed{0};
inline constexpr FloatWord kZoneAmbientGreen{1};
inline constexpr FloatWord kZoneAmbientBlue{2};
inline constexpr FloatWord kZoneFogRed{3};
inline constexpr FloatWord kZoneFogGreen{4};
inline constexpr FloatWord kZoneFogBlue{5};
inline constexpr FloatWord kZoneFogDistance{6};
inline constexpr FloatWord kZoneViewDistance{7};

// "TriggerID:" and "ring_number:".
inline constexpr IntWord kTriggerId{37};
inline constexpr IntWord kRingNumber{37};
inline constexpr IntWord kDestLevel{37};  // of a portal

// "gargoyle_active:". Its flag is a bit of the word that "script_soundIndex:" writes, and never cleared.
inline constexpr FloatWord kGargoyleAggression{1};
inline constexpr FloatWord kGargoyleWakeRange{2};
inline constexpr FloatWord kGargoyleLeash{3};
inline constexpr IntWord kActiveBits{38};
inline constexpr std::int32_t kStartsActive = 0x1;

// A fire jet's rhythm. It has no command of its own: "set_world_ambient:" writes the same words.
inline constexpr FloatWord kJetRestSeconds{0};
inline constexpr FloatWord kJetBurnSeconds{1};

// "respawn:".
inline constexpr IntWord kRespawnFrames{39};

// "breakable:": how many pieces, then their catalogue indices, ended by a negative one.
inline constexpr IntWord kBlowUpCount{37};
inline constexpr int kMaxBlowUpPieces = 15;
constexpr IntWord blowUpPiece(int n) { return IntWord{38 + n}; }

class WorkWords {
public:
    float& operator[](FloatWord word) { return floats_[static_cast<int>(word)]; }
    float operator[](FloatWord word) const { return floats_[static_cast<int>(word)]; }
    std::int32_t& operator[](IntWord word) { return ints_[static_cast<int>(word) - kFirstIntWord]; }
    std::int32_t operator[](IntWord word) const { return ints_[static_cast<int>(word) - kFirstIntWord]; }

private:
    static constexpr int kFloatWords = 10;
    static constexpr int kFirstIntWord = 37;
    static constexpr int kIntWords = 18;

    std::array<float, kFloatWords> floats_{};
    std::array<std::int32_t, kIntWords> ints_{};
};
