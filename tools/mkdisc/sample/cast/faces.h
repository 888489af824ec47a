// What the two witches have in common: a painted face, and the way they talk.
#pragma once

#include "mkdisc/kit.h"

// A head of radius 1 around the origin, with the picture cast on its front half from straight ahead.
kit::Mesh paintedHead(const kit::Paint& face, kit::Colour skin, int sides = 14);

// Rosy cheeks, and eyes of the given colour, open or shut.
kit::Image kindFace(kit::Colour skin, kit::Colour iris, kit::Colour brows, bool eyesOpen);

// Into a pose, held for most of the clip, and out again.
kit::Motion strike(const std::string& limb, const kit::Vec& angles);

// A mouth and a head that are busy with so many syllables.
kit::Motion chatter(int syllables);
