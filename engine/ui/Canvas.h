#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Theme.h"

namespace wb::ui {
namespace detail {
class Node;
}

/// On the object of every view whose root is a Stage, Page, Popup or Sheet. It fills the window, or the widget above
/// it in the tree when there is one.
/// `SetEnabled(false)` stops its drawing and its input while the objects in it stay active and their hooks run on.
class Canvas : public Component {
public:
    explicit Canvas(detail::Node& stage) : mStage(stage) {}

    /// The higher is in front; of two equals, the one shown later.
    int SortOrder() const;
    void SetSortOrder(int order);

    /// When false it is drawn as usual but nothing in it can be tapped.
    bool TakesInput() const;
    void SetTakesInput(bool takesInput);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    detail::Node& mStage;
};

}  // namespace wb::ui
