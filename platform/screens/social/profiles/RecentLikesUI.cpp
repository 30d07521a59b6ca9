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
    // A later page fills only the rows that waited for it: the others keep what the player did on them.
    if (inFirst > 0) return mList->RefreshCells(inFirst);
    mList->SetTotalCount(mRecentLikeHandler->TotalLikersCount());
    mNoLikesText->SetVisible(mRecentLikeHandler->TotalLikersCount() == 0);
    mList->Refill(mRecentLikeHandler.get());
}

}  // namespace wb::platform
