#include "common/widgets/ItemAnimator.h"

#include "engine/tween/Tween.h"

namespace wb {
namespace {

tween::Tween Fly(Object& item, Vec3 start, Vec3 middle, Vec3 end, PathType type, float seconds) {
    if (type == PathType::CatmullRom) return tween::Path(item, {start, middle, end}, seconds);
    return tween::Value(item, 0, 2, seconds, [=, &item](float legs) {
        item.SetPosition(legs < 1 ? tween::Mix(start, middle, legs) : tween::Mix(middle, end, legs - 1));
    });
}

}  // namespace

Vec3 ItemAnimator::PositionOver(const ui::Widget& anchor) const {
    const ui::Widget& item = *Owner().Get<ui::Widget>();
    const ui::Widget& parent = *Owner().Parent()->GetInParents<ui::Widget>();
    const float parentPixels = parent.ScreenRect().Size().x;
    const float unitsPerPixel = parentPixels > 0 ? parent.Size().x / parentPixels : 0;
    const Vec2 way = (anchor.ScreenRect().Center() - item.ScreenRect().Center()) * unitsPerPixel;
    return Owner().Parent()->PointToWorld(Vec3(item.Offset() + way, 0));
}

void ItemAnimator::MoveComponent(Vec3 startPos, Vec3 endPos, float inDelay, std::function<void()> inCallback,
                                 float inTime, bool inverseCurve, bool shouldCurve, PathType inPathType,
                                 int inCurveOffset, tween::Ease ease) {
    Vec3 middle = (startPos + endPos) * 0.5f;
    if (shouldCurve)
        middle.x += static_cast<float>(startPos.x > endPos.x && !inverseCurve ? inCurveOffset : -inCurveOffset);

    Owner().SetLocalScale(Vec3(0));
    Owner().SetActive(true);
    StartRoutine([=, this]() -> Routine {
        co_await WaitSeconds(inDelay);
        Owner().SetLocalScale(Vec3(1));
        Fly(Owner(), startPos, middle, endPos, inPathType, inTime).With(ease).OnComplete([this, inCallback] {
            Owner().SetActive(false);
            if (inCallback) inCallback();
        });
    });
}

}  // namespace wb
