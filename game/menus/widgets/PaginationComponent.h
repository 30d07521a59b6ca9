#pragma once

#include <vector>

#include "engine/ui/Pager.h"

namespace wb::game {

/// On a row whose named children are the kit's `PageDot`s: lights the one of the pager's page.
///     view.Attach<PaginationComponent>("dots", view.Pager("winners")).SetUp(count);
class PaginationComponent final : public Component {
public:
    static constexpr int kMaxDots = 5;

    explicit PaginationComponent(ui::Pager& pager) : mHorizonatlScrollComp(pager) {}

    void SetUp(int inCount);
    void OnPageChanged(int inPage);

private:
    Handle<ui::Pager> mHorizonatlScrollComp;
    std::vector<Handle<ui::Widget>> mPageIndicators;
};

}  // namespace wb::game
