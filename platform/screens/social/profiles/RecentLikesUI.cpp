#include "platform/screens/social/profiles/RecentLikesUI.h"

#include "platform/screens/social/profiles/RecentLikerElement.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(RecentLikesUI);

void RecentLikesUI::Bind(ui::View& view) {
    mList = view.List("list").SetCell<RecentLikerElement>();
    mLoading = view.Item("busy");
    mNoLikesText = view.Item("empty");
    view.Button("back").OnClick(this, &RecentLikesUI::OnBackButtonPressed);
}

void RecentLikesUI::OnInitialize(UserinterfaceType, const Payload&) {
    mNoLikesText->Hide();
    mLoading->Show();
    mList->ClearCells();
    mRecentLikeHandler = std::make_unique<RecentLikeHandler>();
    Follow(mRecentLikeHandler->OnTotalLikerCountChange, &RecentLikesUI::OnTotalLikerCountChange);
    Follow(mRecentLikeHandler->OnPageAnswered, &RecentLikesUI::OnPageAnswered);
    mRecentLikeHandler->APICall();
}

void RecentLikesUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    mRecentLikeHandler->DropAbandoned();
    for (Object* cell : mList->Cells()) cell->Get<RecentLikerElement>()->DropAbandoned();
    if (!mRecentLikeHandler->IsProcessing()) mLoading->Hide();
}

void RecentLikesUI::OnPageAnswered(bool inSucceeded, int inFirst) {
    mLoading->Hide();
    if (!inSucceeded) return;
    // A later page fills every row in sight that it reaches, those that waited for it and those shown already. The
    // rows beyond it ask for the next page at once: a list scrolled to its end would otherwise wait there for good.
    if (inFirst > 0) {
        mRecentLikeHandler->RefillLoaded(*mList);
        return mList->RefreshCells(mRecentLikeHandler->LoadedCount());
    }
    mList->SetTotalCount(mRecentLikeHandler->TotalLikersCount());
    mNoLikesText->SetVisible(mRecentLikeHandler->TotalLikersCount() == 0);
    mList->Refill(mRecentLikeHandler.get());
}

}  // namespace wb::platform
