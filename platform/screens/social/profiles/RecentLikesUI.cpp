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
    mList->Refill(mRecentLikeHandler.get());
    Follow(mRecentLikeHandler->OnPageAnswered, &RecentLikesUI::OnPageAnswered);
    mRecentLikeHandler->APICall();
}

void RecentLikesUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    mRecentLikeHandler->DropAbandoned();
    for (Object* cell : mList->Cells()) cell->Get<RecentLikerElement>()->DropAbandoned();
    if (!mRecentLikeHandler->IsProcessing()) mLoading->Hide();
}

void RecentLikesUI::OnPageAnswered(bool inSucceeded) {
    mLoading->Hide();
    if (!inSucceeded) return;
    mNoLikesText->SetVisible(mRecentLikeHandler->TotalLikersCount() == 0);
    mList->SetTotalCount(mRecentLikeHandler->TotalLikersCount());
    mList->RefreshCells();
}

}  // namespace wb::platform
