// A movie's picture is a baseline JPEG but for one thing: in its scan, a 0xFF is not followed by a stuffed zero.
#pragma once

#include "platform/bytes.h"

// Both give nothing when there is no scan or no end to it.
Bytes thpPictureToJpeg(ByteView picture);
Bytes jpegToThpPicture(ByteView jpeg);
