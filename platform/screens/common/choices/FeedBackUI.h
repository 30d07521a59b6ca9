#pragma once

#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// Asks the player, after a contest, whether they liked the game.
class FeedBackUI : public SDKUserInterface {
public:
    FeedBackUI() : SDKUserInterface(UserinterfaceType::eFeedBack, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override { OnClose(); }
    void OnClickRatingButton(int inIndex);
    void Choose(std::optional<int> inChoice);
    void OnClickSubmit();
    void OnClose();

    std::array<Handle<ui::Button>, 2> mFeedBackSpriteDetails;  // the first is "not liked"
    std::optional<int> mChoice;
    bool mIsGivenFeedBack = false;
    RemotePicture mGamePicture;
    Handle<ui::Label> mDescription;
    Handle<ui::Field> mComment;
    Handle<ui::Button> mSubmitButton;
};

}  // namespace wb::platform
