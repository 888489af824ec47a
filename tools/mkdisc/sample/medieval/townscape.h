// Scenery that the village, the woods and the snowy town share. Each piece stands on y = 0 and faces +z.
#pragma once

#include "mkdisc/kit.h"

// Two storeys, half-timbered, with lit windows: 1.15 wide, 1 deep and 1.6 high.
kit::Mesh townhouse(kit::Colour walls, const kit::Paint& tiles);

// A board with a word on both faces, centred on the origin. The word also names its picture.
kit::Mesh signboard(std::string_view word, kit::Colour colour, float width);

// The stone arch round a portal, whose middle is 0.45 above the ground.
kit::Mesh portalArch(std::string_view word, kit::Colour colour);

kit::Mesh marketStall(kit::Colour awning, kit::Colour wares);

// The stones and logs of a fire, and its light.
kit::Mesh campfire();

// A road on level ground at height y, through the (x, z) points.
kit::Mesh lane(const kit::Outline& through, float y, float width, const kit::Paint& paint);
