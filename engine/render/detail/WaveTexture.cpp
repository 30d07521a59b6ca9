/*
 * Computes a square texture that repeats without a seam, texel by texel. A fixed set of sine waves
 * is made once and summed at each texel for slope and height; the slope then shifts the place
 * where the foam web is sampled, so the foam bends with the waves.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/Scatter.h"
#include "engine/render/detail/Textures.h"

namespace wb::render::detail {
namespace {

constexpr int kSize = 256;
constexpr int kWaveCount = 28;
constexpr int kFoamCells = 9;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

struct Wave {
    Vec2 frequency;  // whole numbers, so that it tiles
    float phase;
};

std::vector<Wave> MakeWaves() {
    std::vector<Wave> waves;
    for (std::uint32_t i = 0; i < kWaveCount; ++i) {
        // The length grows from 2 to about 13 crests. From 2 upwards, rounding cannot bring both
        // parts to 0, and SumWaves divides by the length.
        const float crests = 2 * std::pow(7.f, static_cast<float>(i) / kWaveCount);
        const float heading = static_cast<float>(i) * 2.39996f;  // the golden angle spreads them evenly
        waves.push_back({glm::round(crests * Vec2(std::cos(heading), std::sin(heading))), Scatter(i) * kFullTurn});
    }
    return waves;
}

/// Slope and height, each roughly within ±1.
Vec3 SumWaves(const std::vector<Wave>& waves, Vec2 at) {
    Vec3 sum(0);
    for (const Wave& wave : waves) {
        const float crests = glm::length(wave.frequency);
        const float angle = kFullTurn * glm::dot(wave.frequency, at) + wave.phase;
        sum += Vec3(wave.frequency / crests * std::cos(angle) * 0.3f, std::sin(angle) * 0.8f / crests) /
               std::pow(crests, 0.25f);
    }
    return sum;
}

/// 1 on the borders between scattered cells, falling to 0 inside them.
float FoamWeb(Vec2 at) {
    const Vec2 point = at * static_cast<float>(kFoamCells);
    float nearest = 9, second = 9;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Vec2 cell = glm::floor(point) + Vec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const glm::uvec2 wrapped(glm::mod(cell, Vec2(kFoamCells)));
        // The wrapped cell picks the seed, so opposite edges see the same points; doubling it
        // leaves each cell two numbers of its own.
        const std::uint32_t seed = 2 * (wrapped.x * kFoamCells + wrapped.y);
        const float distance = glm::distance(point, cell + Vec2(Scatter(seed), Scatter(seed + 1)));
        // The second must be updated before the nearest: with 2 and 5 known, a distance of 1 first
        // moves 2 into second place.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return std::pow(nearest / second, 2.f);
}

}  // namespace

QImage WaveTexture() {
    const std::vector<Wave> waves = MakeWaves();
    QImage image(kSize, kSize, QImage::Format_RGBA8888);
    for (int y = 0; y < kSize; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kSize; ++x) {
            const Vec2 at = Vec2(x, y) / static_cast<float>(kSize);
            const Vec3 wave = SumWaves(waves, at);
            // Signed values are packed around the middle: 0 becomes 0.5, stored as 127.
            const Vec4 texel(wave * 0.4f + 0.5f, FoamWeb(at + Vec2(wave) * 0.016f));
            for (int channel = 0; channel < 4; ++channel)
                row[4 * x + channel] = static_cast<uchar>(255 * Clamp01(texel[channel]));
        }
    }
    return image;
}

}  // namespace wb::render::detail
