/*
 * Keeps a row of dots in step with a pager: setting up gathers the dots, shows one per page and
 * lights the first, and each page change moves the light.
 */
#include "game/menus/widgets/PaginationComponent.h"

namespace wb::game {

void PaginationComponent::SetUp(int inCount) {
    mPageIndicators.clear();
    for (int i = 0; i < std::min(kMaxDots, Owner().ChildCount()); ++i) {
        mPageIndicators.emplace_back(Owner().Child(i).Get<ui::Widget>())->SetVisible(i < inCount);
    }
    mHorizonatlScrollComp->PageChanged.Add(this, &PaginationComponent::OnPageChanged);
    OnPageChanged(0);
}

void PaginationComponent::OnPageChanged(int inPage) {
    // Beyond five pages the light wraps round, so page index 6 lights dot index 1.
    for (int i = 0; i < std::ssize(mPageIndicators); ++i) mPageIndicators[i]->SetSelected(i == inPage % kMaxDots);
}

}  // namespace wb::game
