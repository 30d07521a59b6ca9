/*
 * Asks whether the player likes the current game, takes an optional comment and sends both. Choose
 * keeps the choice, the marks on the two buttons and the submit button in step. Submitting and
 * "not now" both leave through OnClose, where mIsGivenFeedBack decides whether a dismissal is
 * reported.
 */
#include "platform/screens/common/choices/FeedBackUI.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(FeedBackUI);

void FeedBackUI::Bind(ui::View& view) {
    // The order carries meaning: index 0 is the bad rating, and OnClickSubmit tests for it.
    mFeedBackSpriteDetails = {view.Button("bad").OnClick(this, [this] { OnClickRatingButton(0); }),
                              view.Button("good").OnClick(this, [this] { OnClickRatingButton(1); })};
    mGamePicture.Bind(view.Image("picture"), &view.Item("loading"));
    mDescription = view.Label("description");
    mComment = view.Field("comment");
    mSubmitButton = view.Button("submit").OnClick(this, &FeedBackUI::OnClickSubmit);
    view.Button("notNow").OnClick(this, &FeedBackUI::OnClose);
}

void FeedBackUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const auto game = inData.Or<FeedBackGameDetails>();
    mGamePicture.Load(game.GameImageURL(), game.GameImageHash(), RemotePicture::Cache::eKept);
    mDescription->SetText(text::Format("{0}\n{1}?", GetLocalizedString("raet_desc"), game.GameName()));
    mComment->SetText("");
    mComment->SetCharacterLimit(SDK().MirvoSDKSettings().MaxCharLimitForFeedBack());
    mIsGivenFeedBack = false;
    Choose(std::nullopt);
}

void FeedBackUI::OnClickRatingButton(int inIndex) {
    PlayTap();
    // A second tap on the marked button takes the choice back: with 1 chosen, tapping 1 leaves
    // none and disables submit.
    Choose(mChoice == inIndex ? std::nullopt : std::optional(inIndex));
}

void FeedBackUI::Choose(std::optional<int> inChoice) {
    mChoice = inChoice;
    // An empty choice equals no index, so both buttons lose their mark.
    for (int i = 0; i < std::ssize(mFeedBackSpriteDetails); ++i) mFeedBackSpriteDetails[i]->SetSelected(mChoice == i);
    mSubmitButton->SetInteractable(mChoice.has_value());
}

void FeedBackUI::OnClickSubmit() {
    PlayTap();
    // An empty choice would count as liked here; Choose rules that out by enabling submit only
    // with a choice.
    const bool isLiked = mChoice != 0;
    const std::string comment = TrimZeroWidth(mComment->Text());
    Events().OnFeedBackGiven(SDK().GameID(), isLiked, comment);
    // Must be set before OnClose, which would otherwise report "not now" as well.
    mIsGivenFeedBack = true;
    // The handler captures nothing of the dialog, so the reply may arrive after it has closed.
    Host().ReviewGame(isLiked, comment, [](RequestStatus status, const ServerBasicData* reply) {
        if (IsOk(status, reply))
            SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString("feedback_sent"), ToastType::eShortTime);
    });
    OnClose();
}

void FeedBackUI::OnClose() {
    PlayBack();
    if (!mIsGivenFeedBack) Events().OnNotNowClicked(SDK().GameID());
    CloseWith();
}

}  // namespace wb::platform
