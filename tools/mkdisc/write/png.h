#pragma once

#include "mkdisc/kit/pattern.h"
#include "platform/bytes.h"

namespace mkdisc {

Bytes encodePng(const kit::Indexed& picture);
Bytes encodePng(const kit::Image& image);  // in full colour

}  // namespace mkdisc
