// Transparency for palettised sprites, worked out from their colours. Other textures, and null, are left alone.
#pragma once

#include "platform/engine/fwd.h"

void colDarkTrans(RwTexture* texture);   // the darker, the more transparent
void colBlackTrans(RwTexture* texture);  // black is transparent
void colZeroTrans(RwTexture* texture);   // the first palette entry is transparent
