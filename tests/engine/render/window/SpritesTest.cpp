#include <cmath>

#include <QImage>

#include "engine/render/detail/Textures.h"
#include "tests/support/ui/UiTest.h"

namespace wb::render::detail {
namespace {

class Sprites : public test::UiTest {};

// Particles are drawn without their corners: a sprite painted into them would lose its tips.
TEST_F(Sprites, NothingIsPaintedWhereParticlesAreCut) {
    const QImage image = SpriteTexture();
    const double half = image.height() / 2.0;
    constexpr double kFiltered = 2;  // texels: linear filtering reaches one further each way
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == 0) continue;
            const int slot = x / image.height();
            const double reach = std::abs(x + 0.5 - (slot + 0.5) * image.height()) + std::abs(y + 0.5 - half);
            EXPECT_LE(reach + kFiltered, kSpriteReach * half) << "sprite " << slot << " at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace wb::render::detail
