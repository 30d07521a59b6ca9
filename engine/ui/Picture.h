#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace wb::ui {
namespace detail {
struct PictureData;
}

/// An image that never changes: cheap to copy, and empty by default. Needs no window.
class Picture {
public:
    /// `Decode` refuses anything larger, before it allocates.
    static constexpr std::size_t kMaxBytes = 32 << 20;
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 40'000'000;

    Picture() = default;

    /// The drawing "resources/icons/<name>.svg", sharp at any size. Logs an error and is empty when there is none.
    static Picture Named(std::string_view name);

    /// A white glyph of the Material icon font, such as "send"; an image's colour tints it. Only for showing.
    static Picture Glyph(std::string_view name);

    /// From JPEG or PNG bytes. Empty for any other format, damaged data or a picture over the limits.
    static Picture Decode(std::string_view bytes);

    static Picture Filled(int width, int height, Color color);

    explicit operator bool() const { return mData != nullptr; }

    /// The same named picture, or copies of one decoded picture.
    bool operator==(const Picture& other) const;

    /// Empty unless it is a drawing or a glyph.
    std::string Name() const;
    int Width() const;
    int Height() const;

    /// From the top left corner.
    Color Pixel(int x, int y) const;

    /// With bilinear filtering.
    Picture Resampled(int width, int height) const;

    /// No bytes for an empty picture.
    std::string EncodeJpeg(int quality = 75) const;
    std::string EncodePng() const;

private:
    friend struct detail::PictureData;
    std::shared_ptr<const detail::PictureData> mData;
};

}  // namespace wb::ui
