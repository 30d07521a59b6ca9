#include "platform/screens/challenges/battlezone/BattleZoneNewFeesUI.h"

#include <cstdint>

#include "engine/text/Text.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "platform/ui/payloads/ChallengePayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(BattleZoneNewFeesUI);

void BattleZoneNewFeesUI::Bind(ui::View& view) {
    mCells = ui::Rows<BattleZoneFeesItem>(view.Item("fees"));
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"));
    mLoadingPanel = view.Item("loading");
    mNoFees = view.Item("empty");
    mStart = view.Item("start");
    view.Button("start").OnClick(this, &BattleZoneNewFeesUI::OnClickStart);
    for (const char* name : {"back", "cancel"}) view.Button(name).OnClick(this, &BattleZoneNewFeesUI::OnClickClose);
}

void BattleZoneNewFeesUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const AdvanceGameDetails game = inData.Or<BZFeesData>().GameDetails().value_or(AdvanceGameDetails());
    GetView().Label("game").SetText(game.GameName());
    mGameIcon.Load(game.GameIconLink(), game.GameIconHash(), RemotePicture::Cache::eKept);

    // The last choice stands until the new list brings a token fee: start offers it again meanwhile.
    mCells.HideAll();
    mStart->SetVisible(mChallengeDetials.has_value());
    mNoFees->Hide();
    mLoadingPanel->Show();
    SDK().Challenges().GetAllChallengesByCategories(ChallengeType::eBattleZone1v1,
                                                    WhileShown(&BattleZoneNewFeesUI::OnChallenges));
}

void BattleZoneNewFeesUI::OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply) {
    mLoadingPanel->Hide();
    if (IsOk(inStatus, inReply)) {
        for (const ChallengeDetails& challenge : inReply->Challenges()) {
            // The token list is the one shown: a token fee with a whole part. Cash and free fees stay hidden.
            const bool isTokenFee = challenge.EntryType() == VirtualCurrency::eRallToken &&
                                    static_cast<std::int64_t>(challenge.EntryCount()) != 0;
            if (!isTokenFee) continue;
            const int index = mCells.Count();
            mCells.Next().Initialize(index, challenge, WhileShown(&BattleZoneNewFeesUI::SetChallengeSelectedValue));
        }
    }
    mNoFees->SetVisible(mCells.Count() == 0);
    if (mCells.Count() > 0) SetChallengeSelectedValue(0, mCells[0].ChallengeDet());
}

void BattleZoneNewFeesUI::SetChallengeSelectedValue(int index, const ChallengeDetails& inDetails) {
    mChallengeDetials = inDetails;
    for (BattleZoneFeesItem* cell : mCells) cell->EnableSelectedButton(cell->Index() == index);
    if (const auto caption = BattleZoneStartText(inDetails)) GetView().Label("start/fee").SetText(*caption);
    mStart->Show();
}

void BattleZoneNewFeesUI::OnClickStart() {
    if (!mChallengeDetials) return;
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI, EntryChallengeUIData{*mChallengeDetials});
}

void BattleZoneNewFeesUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (fromUI == UserinterfaceType::eEntryConfirmationChallengeUI && inData.As<ChallengeDetails>()) CloseWith(inData);
}

}  // namespace wb::platform
