#include "engine/render/detail/Sheets.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WakeTrail.h"
#include "engine/render/detail/Buffers.h"
#include "engine/render/detail/Textures.h"

namespace wb::render::detail {
namespace {

constexpr int kMeridians = 24;
constexpr float kPanoramaDegrees = 34;  // how high above the horizon the clouds reach
constexpr float kWakeLift = 0.02f;      // metres above the water

// Particles fade out between these distances in metres, rather than fill the picture as they pass the camera.
constexpr float kFadedDistance = 1.2f;
constexpr float kClearDistance = 3.5f;

void AddQuad(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    surface.indices.insert(surface.indices.end(), {a, b, c, a, c, d});
}

/// Turns (radius, height, texture height) points about y.
Surface Revolve(std::span<const Vec3> profile) {
    Surface surface;
    for (const Vec3& point : profile) {
        for (int meridian = 0; meridian <= kMeridians; ++meridian) {
            const float turn = static_cast<float>(meridian) / kMeridians;
            const Vec3 position = AngleAxis(360 * static_cast<float>(meridian % kMeridians) / kMeridians, kUp) *
                                  Vec3(0, point.y, point.x);
            const std::uint32_t at = surface.AddVertex({position, {turn, point.z, 0}});
            if (at > kMeridians && meridian > 0) AddQuad(surface, at, at - 1, at - kMeridians - 2, at - kMeridians - 1);
        }
    }
    return surface;
}

Vec4 ColorAt(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return Vec4(1);
    const float place = share * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return ToVector(Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place)));
}

/// A particle's square without the corners where its sprite has nothing, a sixth of its pixels: near the eye the
/// spray's particles overlap many times over, and every pixel that they cover is blended. Far and small, a particle
/// costs more in its four extra triangles than in those pixels, and stays a square. Both go round the same way.
constexpr float kCut = kSpriteReach - 1;
constexpr std::array kOctagon{Vec2(-1, -kCut), Vec2(-1, kCut), Vec2(-kCut, 1), Vec2(kCut, 1),
                              Vec2(1, kCut),   Vec2(1, -kCut), Vec2(kCut, -1), Vec2(-kCut, -1)};
constexpr std::array kSquare{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};
constexpr float kLeastCutRadius = 0.05f;  // of the distance: some 30 pixels in a picture 720 high

class QuadMaker {
public:
    QuadMaker(const Object& camera, float viewDistance)
        : mEye(camera.Position()), mRight(camera.Right()), mUp(camera.Up()), mViewDistance(viewDistance) {}

    void Add(const ParticleEffect& effect, Surface& quads) const {
        const ParticleStyle& style = effect.Style();
        const Object& owner = effect.Owner();
        // Particles that are not attached are in world space already.
        const std::optional<glm::mat4> toWorld =
            style.attached ? std::optional(PoseMatrix(owner.Position(), owner.Rotation(), owner.Scale()))
                           : std::nullopt;
        const float scale = owner.Scale().x;
        const Vec4 effectTint = ToVector(effect.Tint());
        for (const ParticleEffect::Particle& particle : effect.Particles()) {
            const float share = particle.age / particle.lifetime;
            const Vec3 center = (toWorld ? Vec3(*toWorld * Vec4(particle.position, 1)) : particle.position) - mEye;
            const float distance = glm::length(center);
            Vec4 color = ColorAt(style.colors, share) * ToVector(particle.tint) * effectTint;
            color.a *= Visibility(distance);
            if (color.a < 0.01f) continue;

            const float radius = particle.size * Lerp(1.f, style.growth, share) * scale / 2;
            const auto [across, along] = Axes(style, particle, toWorld, center, radius);
            const auto first = static_cast<std::uint32_t>(quads.vertices.size());
            const std::span<const Vec2> outline =
                radius > kLeastCutRadius * distance ? std::span<const Vec2>(kOctagon) : kSquare;
            for (const Vec2& corner : outline) {
                const Vec3 inSprites((static_cast<float>(style.sprite) + 0.5f + corner.x / 2) / kSpriteSlots,
                                     0.5f + corner.y / 2, style.flat ? 1 : 0);
                quads.vertices.push_back(
                    {center + across * corner.x + along * corner.y, inSprites, color, 0, style.glow});
            }
            for (std::uint32_t corner = 2; corner < outline.size(); ++corner)
                quads.indices.insert(quads.indices.end(), {first, first + corner - 1, first + corner});
        }
    }

private:
    float Visibility(float distance) const {
        return InverseLerp(kFadedDistance, kClearDistance, distance) *
               InverseLerp(mViewDistance, mViewDistance / 2, distance);
    }

    /// From a particle's centre to its side and to its end.
    std::pair<Vec3, Vec3> Axes(const ParticleStyle& style, const ParticleEffect::Particle& particle,
                               const std::optional<glm::mat4>& toWorld, Vec3 center, float radius) const {
        if (style.stretch > 0) {
            const Vec3 velocity = toWorld ? Vec3(*toWorld * Vec4(particle.velocity, 0)) : particle.velocity;
            const Vec3 across = Normalized(glm::cross(velocity, center));
            return {across * radius, Normalized(glm::cross(center, across)) * radius + velocity * (style.stretch / 2)};
        }
        const Vec3 right = style.flat ? kRight : mRight, up = style.flat ? kForward : mUp;
        // Most particles never turn.
        const float degrees = particle.angle;
        const float cosine = degrees == 0 ? radius : std::cos(glm::radians(degrees)) * radius;
        const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees)) * radius;
        return {right * cosine + up * sine, up * cosine - right * sine};
    }

    Vec3 mEye, mRight, mUp;
    float mViewDistance;
};

}  // namespace

Surface SkyDome() {
    std::vector<Vec3> profile;
    for (float degrees : {-90.f, 0.f, 3.f, 7.f, 12.f, 18.f, 25.f, kPanoramaDegrees, 55.f, 90.f}) {
        profile.emplace_back(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)),
                             degrees / kPanoramaDegrees);
    }
    return Revolve(profile);
}

Surface WaterDisc() {
    // One huge triangle would interpolate too coarsely near the eye.
    return Revolve(std::array{Vec3(0), Vec3(0.02f, 0, 0), Vec3(1, 0, 0)});
}

void ParticleQuads(const Camera& camera, float density, float viewDistance, Surface& quads) {
    std::vector<ParticleEffect*> effects = ParticleEffect::AllRunning();
    // By whole metres, so that the layers of one effect keep their order.
    std::ranges::stable_sort(effects, std::greater(), [&](const ParticleEffect* effect) {
        return std::floor(glm::distance(effect->Owner().Position(), camera.Owner().Position()));
    });
    const QuadMaker maker(camera.Owner(), viewDistance);
    quads.vertices.clear();
    quads.indices.clear();
    for (ParticleEffect* effect : effects) {
        effect->Simulate(density);
        maker.Add(*effect, quads);
    }
}

void WakeRibbons(Vec3 eye, float waterLevel, Surface& ribbons) {
    ribbons.vertices.clear();
    ribbons.indices.clear();
    const double now = Time::Now();
    for (WakeTrail* wake : WakeTrail::AllRunning()) {
        wake->Follow(waterLevel);
        float lastStrength = 0;
        for (const WakeTrail::Point& point : wake->Points()) {
            const auto seconds = static_cast<float>(now - point.time);
            const float age = Clamp01(seconds / wake->lifetime);
            const float halfWidth = (wake->width + wake->widening * seconds * (1 - age / 2)) / 2;
            // Three vertices across, so that the middle stays straight where the ribbon widens.
            const auto left = static_cast<std::uint32_t>(ribbons.vertices.size());
            for (float side : {-1.f, 0.f, 1.f}) {
                const Vec3 position = point.position + point.right * (side * halfWidth) + kUp * kWakeLift - eye;
                ribbons.vertices.push_back({position, {side, age, 0}, Vec4(point.strength)});
            }
            if (&point != &wake->Points().front() && std::max(point.strength, lastStrength) > 0.01f) {
                AddQuad(ribbons, left - 3, left, left + 1, left - 2);
                AddQuad(ribbons, left - 1, left - 2, left + 1, left + 2);
            }
            lastStrength = point.strength;
        }
    }
}

}  // namespace wb::render::detail
