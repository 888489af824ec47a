// The colours and the light that the monster maker's halls, machines and creatures share.
#pragma once

#include "mkdisc/kit.h"

namespace works {

inline constexpr int kCopper = 0xc87c50, kVerdigris = 0x68a89c, kBrew = 0x90ff70;
inline constexpr int kTubeColours[] = {0xff5048, 0x58e060, 0x5090ff};
inline constexpr kit::Lighting kWorksLight{0x748894, 0x687870, 0x404030, {0.55, 0.7, 0.45}, 0, 1000};

}  // namespace works
