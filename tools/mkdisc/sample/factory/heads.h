// The biped's human head, with eyes, nose and ears of fewer sides. The round face, the hair and the hat, which make a
// person out, stay as they are.
#pragma once

#include "mkdisc/kit.h"

namespace factory {

// For a head of radius 1 centred on the origin, with the figure's hair and hat.
inline kit::Mesh plainHead(const kit::Figure& f) {
    using namespace kit;
    const Mesh eyes = (egg(0.21, 0.26, 0.12, 0xffffff, 5) + egg(0.12, 0.16, 0.08, f.eyes, 5).at(-0.02, -0.01, 0.08))
                          .turned(20)
                          .at(0.35, 0.1, 0.84)
                          .paired();
    Mesh head = sphere(1, f.skin) + sphere(0.16, f.skin, 5).at(0, -0.16, 0.98) + eyes +
                egg(0.12, 0.22, 0.14, f.skin, 4).at(0.96, -0.05, 0).paired() +
                hat(f.hat, f.hatPaint.isNone() ? f.shirt : f.hatPaint, f.trim);
    if (!f.hair.isNone()) head += dome(1.1, f.hair, 10).pitched(-52) + egg(0.9, 0.7, 0.6, f.hair, 6).at(0, -0.4, -0.5);
    return head;
}

// A biped of the figure, with that head where its own would be.
inline kit::Rig plainBiped(const kit::Figure& f) {
    constexpr float kHeadRadius = 0.15f;  // on a figure of height 1, whose neck the head sits a radius above
    const float radius = kHeadRadius * f.headSize * f.height;
    kit::Rig rig = kit::biped(f);
    return rig.replace("head", plainHead(f).scaled(radius).at(0, 0.95f * radius, 0.01f * f.height));
}

}  // namespace factory
