// What a camera sees, fixed for the length of one update.
#pragma once

#include <array>
#include <optional>

#include "platform/engine/camera.h"

// From some space to OpenGL's clip space, a row for each of x, y, z and 1.
using ClipMatrix = std::array<float, 16>;

class View {
public:
    explicit View(const RwCamera& source);

    bool sees(const RwSphere& sphere) const;
    bool sees(const RwBBox& box) const;

    // The result's w is the distance in front of the camera.
    ClipMatrix toClip(const RwMatrix& toWorld) const;

    const RwCamera* camera;
    RwMatrix placement;
    float fogPlane;
    float farPlane;

private:
    struct Plane {
        RwV3d normal;  // points inward
        float offset;
    };

    RwMatrix toCamera_;
    RwV2d window_;
    float nearPlane_;
    std::array<Plane, 6> frustum_;
};

// Set during a camera update, and only when drawing reaches the screen.
inline std::optional<View> currentView;
