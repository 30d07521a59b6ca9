#pragma once

#include "engine/core/Math.h"
#include "engine/render/Listed.h"

namespace wb::render {

/// Shows the world from its object, looking along the object's forward. Of several, the one enabled last is the main
/// camera and the only one drawn; without one nothing is drawn.
///     { "type": "Camera", "fieldOfView": 60, "nearClip": 0.3 }
/// How far it sees is set by the sky's haze and the quality level.
class Camera : public Listed<Camera> {
public:
    static Camera* Main() { return Current(); }

    /// Vertical, in degrees.
    void SetFieldOfView(float degrees);

    /// The picture's size in the window's points; 1280x720 while nothing is drawn.
    static Vec2 ScreenSize();

    /// x and y run from (0, 0) at the bottom left to (1, 1), or to ScreenSize(); z is metres in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// From the camera's own space to clip space.
    glm::mat4 Projection(float farClip) const;

    void Configure(Fields& field) override;

private:
    void OnBuild() override;
    void OnEnabled() override;

    /// Half the picture's width and height at one metre.
    Vec2 HalfExtent() const;

    float mFieldOfView = 60;
    float mNearClip = 0.3f;
};

}  // namespace wb::render
