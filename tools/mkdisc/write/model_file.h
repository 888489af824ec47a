// Models, worlds, clips and dictionaries in the form that docs/content.md describes.
#pragma once

#include "mkdisc/kit/motion.h"
#include "mkdisc/write/surfaces.h"
#include "platform/bytes.h"

namespace mkdisc {

Bytes encodeModel(const kit::Mesh& mesh, Shading shading);
Bytes encodeModel(const kit::Rig& rig);
Bytes encodeClip(const kit::Rig& rig, const kit::Motion& motion, float seconds);
Bytes encodeEmptyDictionary();

}  // namespace mkdisc
