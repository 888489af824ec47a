/*
 * Paints a face on a ball and sets a body talking, for rigs that are put together elsewhere.
 * kindFace() draws the picture, paintedHead() lays it over the front half of a ball, and strike()
 * and chatter() return motions for callers to add to their own.
 */
#include "mkdisc/sample/cast/faces.h"

using namespace kit;

Mesh paintedHead(const Paint& face, Colour skin, int sides) {
    const Mesh ball = sphere(1, skin, sides);
    Mesh front = ball.where([](Vec p) { return p.z > 0; }).painted(face);
    for (Piece& piece : front.pieces) {
        // A vertex at x = 1 takes u = 0.99 and one at y = 1 takes v = 0.01, so the picture's
        // outermost edge stays out of use and its top goes to the top of the head.
        for (Vertex& vertex : piece.vertices) vertex.uv = {0.5f + 0.49f * vertex.pos.x, 0.5f - 0.49f * vertex.pos.y};
    }
    return front + ball.where([](Vec p) { return p.z <= 0; });
}

Image kindFace(Colour skin, Colour iris, Colour brows, bool eyesOpen) {
    Image face(128, 128, skin.shaded(0.94));
    for (const float side : {-1.0f, 1.0f}) {
        const float x = 0.5f + 0.18f * side;
        face.halo({x + 0.08f * side, 0.66}, 0.16, 0xf06868);
        face.stroke({{x - 0.06f * side, 0.35}, {x, 0.335}, {x + 0.07f * side, 0.36}}, 0.024, brows);
        if (eyesOpen) {
            face.dot({x, 0.48}, 0.082, kInk).dot({x, 0.488}, 0.076, 0xffffff).dot({x, 0.485}, 0.058, iris);
            face.dot({x, 0.485}, 0.032, kInk).dot({x - 0.022f, 0.46}, 0.018, 0xffffff);
        } else {
            face.stroke({{x - 0.07f, 0.48}, {x - 0.03f, 0.515}, {x + 0.03f, 0.515}, {x + 0.07f, 0.48}}, 0.022, kInk);
        }
    }
    return face.stroke({{0.39, 0.71}, {0.45, 0.75}, {0.55, 0.75}, {0.61, 0.71}}, 0.022, 0x983840);
}

Motion strike(const std::string& limb, const Vec& angles) { return turns(limb, {{0.2, angles}, {0.8, angles}}); }

Motion chatter(int syllables) {
    return idle() + turns("jaw", {{0.5, {13, 0, 0}}}).repeated(syllables) + swing("head", {4, 0, 2}, 3);
}
