#include "platform/screens/social/profiles/RemoveFriendUI.h"

#include "platform/screens/common/SlidingPopup.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(RemoveFriendUI);

void RemoveFriendUI::Bind(ui::View& view) {
    view.Button("confirm").OnClick(this, &RemoveFriendUI::OnClickUnFriendButton);
    view.Button("cancel").OnClick(this, &RemoveFriendUI::CloseDialogue);
    view.Button("outside").OnClick(this, &RemoveFriendUI::CloseDialogue);
}

void RemoveFriendUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mData = inData.Or(mData);
    const ui::View view = GetView();
    view.Label("question").SetText(mData.Desc());
    view.Label("confirm").SetText(mData.YesText());
    view.Label("cancel").SetText(mData.NoText());
    view.Root().Set("flipped", mData.FlipSprites());
}

void RemoveFriendUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    RaiseSheet(GetView().Item("panel"), std::move(inDisplayCompleteCallback));
}

void RemoveFriendUI::OnClickUnFriendButton() {
    PlayTap();
    CloseWith(RemoveFriendFeedbackData{mData.ID()});
}

void RemoveFriendUI::CloseDialogue() {
    PlayTap();
    CloseWith();
}

}  // namespace wb::platform
