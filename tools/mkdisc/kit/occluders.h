// Answers "is anything in the way?" for the light baker: a tree of boxes over a mesh's triangles.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace kit {

class Occluders {
public:
    explicit Occluders(const Mesh& mesh);  // what glows casts no shadow

    bool block(const Vec& from, const Vec& stretch) const;

private:
    struct Face {
        Vec corner;
        Vec first;
        Vec second;

        bool crosses(const Vec& from, const Vec& stretch) const;
    };

    // In depth-first order. Only leaves have faces.
    struct Node {
        Bounds bounds;
        int next = 0;  // the first node that is not below this one
        int firstFace = 0;
        int faceCount = 0;
    };

    void build(int first, int count);

    std::vector<Face> faces_;
    std::vector<Node> nodes_;
};

}  // namespace kit
