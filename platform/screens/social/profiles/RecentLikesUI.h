#pragma once

#include <memory>

#include "platform/screens/social/profiles/RecentLikeHandler.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Those who like the player, the latest first.
class RecentLikesUI : public SDKUserInterface {
public:
    RecentLikesUI() : SDKUserInterface(UserinterfaceType::eRecentLikers) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}  // the screens below are left as they are
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnTotalLikerCountChange(int inCount) { mList->SetTotalCount(inCount); }
    void OnPageAnswered(bool inSucceeded, int inFirst);

    std::unique_ptr<RecentLikeHandler> mRecentLikeHandler;
    Handle<ui::RecyclingList> mList;
    Handle<ui::Widget> mLoading, mNoLikesText;
};

}  // namespace wb::platform
