// Everything that object code asks about the level's geometry.
#pragma once

#include "world/collision/intersections.h"
#include "world/collision/lines.h"
#include "world/collision/shapes.h"
#include "world/collision/spheres.h"
