// What a cutscene can ask of the talking characters through "act_set_var:" (g_setMe). A clip's number asks for the
// hand-out at the end of that clip.
#pragma once

inline constexpr int kCueNone = -1;
inline constexpr int kCueOfferUpgrade = 555;
inline constexpr int kCueUpgradeOpen = 556;
inline constexpr int kCueHoldTalkers = 696;  // those who wait for the hero stand quite still
inline constexpr int kCueFadeIn = 8521;
