/*
 * Offers the entry fees of one-on-one battles and leads from the chosen one to the entry
 * confirmation. Initialize stores the game and the callbacks and sends the request, OnChallenges
 * turns the answer into rows, and a tap on a row stores its challenge id and changes the caption.
 * Start then looks that id up among the challenges of the answer. The game's name and picture come
 * separately, through DownloadIconPic.
 */
#include "platform/screens/common/battlezone/BattleZoneFeesSelectionUI.h"

#include <algorithm>

#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/ChallengePayloads.h"

namespace wb::platform {

void BattleZoneFeesSelectionUI::Bind(ui::View& view) {
    mFeesList = ui::Rows<BattleZoneFeesItem>(view.Item("fees"));
    mLoadingPanel = view.Item("loading");
    // The picture and the fee request share this one overlay.
    mGameImage.Bind(view.Image("gameIcon"), mLoadingPanel.Get());
    view.Button("start").OnClick(this, &BattleZoneFeesSelectionUI::OnClickStart);
    view.Button("cancel").OnClick(this, &BattleZoneFeesSelectionUI::OnClickCancel);
}

void BattleZoneFeesSelectionUI::Initialize(const std::string& inGameId, Cancelled inCancelButtonCallBack,
                                           Started inStartCallBack) {
    // Emptied before the request, so ChallengeDetials() gives an empty list until an answer
    // arrives, and also after a failed one.
    mChallengeDetials.clear();
    mCancelButtonCallBack = std::move(inCancelButtonCallBack);
    mStartCallBack = std::move(inStartCallBack);
    mGameID = inGameId;
    RootWidget().Show();
    mIsActive = true;
    GetView().Label("entryFeeDesc").SetText(GetLocalizedString("bz_entry_desc"));
    GetView().Label("cancel").SetText(GetLocalizedString("bz_entry_cancel"));
    EnableLoading(true);
    SDK().Challenges().GetAllChallengesByCategories(ChallengeType::eBattleZone1v1,
                                                    {this, &BattleZoneFeesSelectionUI::OnChallenges});
}

void BattleZoneFeesSelectionUI::OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply) {
    // Comes before the status check, so that a failed request does not leave the overlay up.
    EnableLoading(false);
    if (!IsOk(inStatus, inReply)) return;
    mFeesList.Restart();
    for (const ChallengeDetails& challenge : inReply->Challenges()) {
        // Taken before the push, so it equals the challenge's position in mChallengeDetials: 0 for
        // the first, 1 for the second.
        const int index = static_cast<int>(mChallengeDetials.size());
        mChallengeDetials.push_back(challenge);
        BattleZoneFeesItem& button = mFeesList.Next();
        button.Initialize(index, challenge, Guard(this, &BattleZoneFeesSelectionUI::SetChallengeSelectedValue));
        button.EnableSelectedButton(index == 0);
    }
}

void BattleZoneFeesSelectionUI::Reset() {
    mGameImage.Show();
    for (BattleZoneFeesItem* button : mFeesList) button->Reset();
    mFeesList.Restart();
}

void BattleZoneFeesSelectionUI::DownloadIconPic(const std::string& inPicHash, const std::string& inPicURL,
                                                const std::string& inGameName) {
    GetView().Label("gameName").SetText(inGameName);
    mGameImage.Load(inPicURL, inPicHash, RemotePicture::Cache::eKept);  // the overlay shows until it is there
}

void BattleZoneFeesSelectionUI::SetChallengeSelectedValue(int index, const ChallengeDetails& inDetails) {
    mChallengeId = inDetails.ChallengeTemplateID();
    // The tapped row has already marked itself; this pass takes the mark off the former choice.
    for (BattleZoneFeesItem* button : mFeesList) button->EnableSelectedButton(button->Index() == index);
    if (const auto caption = BattleZoneStartText(inDetails)) GetView().Label("start/fee").SetText(*caption);
}

void BattleZoneFeesSelectionUI::OnClickStart() {
    // Runs before the lookup and whether or not a challenge is found, so the callback must not
    // count on the confirmation screen.
    if (mStartCallBack) mStartCallBack(mGameID);
    const auto chosen = std::ranges::find(mChallengeDetials, mChallengeId, &ChallengeDetails::ChallengeTemplateID);
    if (chosen != mChallengeDetials.end())
        Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI, EntryChallengeUIData{*chosen});
}

void BattleZoneFeesSelectionUI::OnClickCancel() {
    // The panel does not hide itself; that is up to the callback.
    if (mCancelButtonCallBack) mCancelButtonCallBack();
}

void BattleZoneFeesSelectionUI::EnableLoading(bool enable) {
    mLoadingPanel->SetVisible(enable);
}

}  // namespace wb::platform
