#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/render/detail/Display.h"

namespace wb::render {

WB_REGISTER_COMPONENT(Camera);

void Camera::Configure(Fields& field) {
    field("fieldOfView", mFieldOfView);
    field("nearClip", mNearClip);
}

// A camera of a scene that is still being built shows nothing for a while yet.
void Camera::OnBuild() {
    if (!Owner().IsActive()) detail::PrepareDisplay();
}

void Camera::OnEnabled() {
    Listed::OnEnabled();
    detail::StartDisplay();
}

void Camera::SetFieldOfView(float degrees) {
    mFieldOfView = std::clamp(degrees, 1.f, 179.f);
}

Vec2 Camera::ScreenSize() {
    return detail::DisplaySize().value_or(Vec2(1280, 720));
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = ScreenSize();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(mFieldOfView) / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
    const Vec2 centered = local.z == 0 ? Vec2(0) : Vec2(local) / (HalfExtent() * local.z);
    return {(centered + 1.f) / 2.f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 centered = Vec2(point) * 2.f - 1.f;
    return Owner().Position() + Owner().DirectionToWorld({centered * HalfExtent() * point.z, point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(ScreenSize(), 1));
}

// This is the one place where the engine's left-handed space meets the graphics library: depth grows along +z.
glm::mat4 Camera::Projection(float farClip) const {
    const Vec2 half = HalfExtent();
    const float depth = farClip - mNearClip;
    return {Vec4(1 / half.x, 0, 0, 0), Vec4(0, 1 / half.y, 0, 0), Vec4(0, 0, (farClip + mNearClip) / depth, 1),
            Vec4(0, 0, -2 * farClip * mNearClip / depth, 0)};
}

}  // namespace wb::render
