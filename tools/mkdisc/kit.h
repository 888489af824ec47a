// All that a description of models, clips or a world needs. See docs/sample-disc.md.
#pragma once

#include "mkdisc/kit/biped.h"
#include "mkdisc/kit/disc.h"
#include "mkdisc/kit/places.h"
#include "mkdisc/kit/props.h"
#include "mkdisc/kit/shapes.h"
#include "mkdisc/kit/skeleton.h"
