// Vorlak's animation set. Dialogue scripts name these clips by slot.
#pragma once

#include "hero/clip_set.h"

// Ties each animation slot to a clip file and bundles them for loading. The enum gives the slot
// numbers, the table names the file and play mode for each slot, and the set joins the table to
// its folder and slot count. Scripts depend on the numbers, so a clip inserted in the middle would
// shift every later slot; a new one belongs just before the count.
enum VorlakClip : int {
    kVorlakClipIdle,
    kVorlakClipBankRight,
    kVorlakClipDie,
    kVorlakClipFly,
    kVorlakClipGetHit,
    kVorlakClipBankLeft,
    kVorlakClipLaugh,
    kVorlakClipLook,
    kVorlakClipStrafeLeft,
    kVorlakClipStrafeRight,
    kVorlakClipTalk1,
    kVorlakClipTalk2,
    kVorlakClipTalk3,
    kVorlakClipTalk4,
    kVorlakClipTalk5,
    kVorlakClipLightning,
    kVorlakClipBreath,
    kVorlakClipGroundBeams,
    kVorlakClipThrow,
    kVorlakClipSpasm,
    kVorlakClipHover,
    kVorlakClipUpTalk,
    kVorlakClipCount,
};

// File names need not match the slot names: the laugh is in "laugh3" and the death in "newdie". A
// row without a play mode takes the default of CharacterClip.
inline constexpr CharacterClip kVorlakClipFiles[] = {
    {kVorlakClipIdle, "idle", ClipPlay::Loop},
    {kVorlakClipBankRight, "bankR"},
    {kVorlakClipDie, "newdie"},
    {kVorlakClipFly, "fly", ClipPlay::Loop},
    {kVorlakClipGetHit, "gethit"},
    {kVorlakClipBankLeft, "bankL"},
    {kVorlakClipLaugh, "laugh3"},
    {kVorlakClipLook, "look"},
    {kVorlakClipStrafeLeft, "strafeL", ClipPlay::Loop},
    {kVorlakClipStrafeRight, "strafeR", ClipPlay::Loop},
    {kVorlakClipTalk1, "talk1"},
    {kVorlakClipTalk2, "talk2"},
    {kVorlakClipTalk3, "talk3"},
    {kVorlakClipTalk4, "talk4"},
    {kVorlakClipTalk5, "talk5"},
    {kVorlakClipLightning, "lightng", ClipPlay::Loop},
    {kVorlakClipBreath, "breath", ClipPlay::Loop},
    {kVorlakClipGroundBeams, "grnbms", ClipPlay::Loop},
    {kVorlakClipThrow, "throw"},
    {kVorlakClipSpasm, "spasm"},
    {kVorlakClipHover, "hover", ClipPlay::Loop},
    {kVorlakClipUpTalk, "uptalk"},
};
inline constexpr CharacterClipSet kVorlakClipSet{"vorlak", "MODELS/BOSSES/VORLAK/", kVorlakClipCount, kVorlakClipFiles};
