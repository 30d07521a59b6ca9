#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/ui/Controls.h"

namespace wb {

enum class PathType { Linear, CatmullRom };

/// Flies a picture across a screen:
///     auto& coin = view.Attach<ItemAnimator>("coin");
///     const Vec3 from = coin.PositionOver(avatar), to = coin.PositionOver(pool);
///     coin.Owner().SetPosition(from);
///     coin.MoveComponent(from, to, ...);
class ItemAnimator : public Component {
public:
    void SetImage(const ui::Picture& inSprite) { mImage->SetPicture(inSprite); }

    /// The position at which this item is centred on `anchor`, which must be laid out: hide it by its alpha.
    Vec3 PositionOver(const ui::Widget& anchor) const;

    /// Waits unseen for `inDelay` seconds, flies for `inTime`, hides and then calls back. With `shouldCurve` the middle
    /// of its path is pushed sideways by `inCurveOffset`. It flies from where it stands: place it at `startPos` first.
    void MoveComponent(Vec3 startPos, Vec3 endPos, float inDelay, std::function<void()> inCallback, float inTime,
                       bool inverseCurve, bool shouldCurve, PathType inPathType, int inCurveOffset, tween::Ease ease);

private:
    void OnBuild() override { mImage = Owner().GetInChildren<ui::Image>(Search::All); }

    Handle<ui::Image> mImage;
};

}  // namespace wb
