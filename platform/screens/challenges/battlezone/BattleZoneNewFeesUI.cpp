#include "platform/screens/challenges/battlezone/BattleZoneNewFeesUI.h"

#include <cstdint>

#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "platform/ui/payloads/ChallengePayloads.h"

namespace wb::platform {
namespace {

constexpr int kCashFees = 1;
constexpr int kTokenFees = 2;
constexpr int kFreeFees = 3;

/// Which list a fee goes to: a fee of cash or tokens with a whole part, else the free one (0.5 tokens too).
int ListOf(const ChallengeDetails& inDetails) {
    const bool whole = static_cast<std::int64_t>(inDetails.EntryCount()) != 0;
    if (whole && inDetails.EntryType() == VirtualCurrency::eCash) return kCashFees;
    if (whole && inDetails.EntryType() == VirtualCurrency::eRallToken) return kTokenFees;
    return kFreeFees;
}

}  // namespace

WB_REGISTER_COMPONENT(BattleZoneNewFeesUI);

void BattleZoneNewFeesUI::Bind(ui::View& view) {
    mLists = {&view.Item("cashFees"), &view.Item("fees"), &view.Item("freeFees")};
    mCells = ui::Rows<BattleZoneFeesItem>(*mLists[kTokenFees - 1]);
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"));
    mLoadingPanel = view.Item("loading");
    mNoFees = view.Item("empty");
    view.Button("start").OnClick(this, &BattleZoneNewFeesUI::OnClickStart);
    for (const char* name : {"back", "cancel"}) view.Button(name).OnClick(this, &BattleZoneNewFeesUI::OnClickClose);
}

void BattleZoneNewFeesUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mVolumeSFX = kTapVolume;
    mCells.HideAll();
    const AdvanceGameDetails game = inData.Or<BZFeesData>().GameDetails().value_or(AdvanceGameDetails());
    GetView().Label("game").SetText(game.GameName());
    mGameIcon.Load(game.GameIconLink(), game.GameIconHash(), RemotePicture::Cache::eKept);

    // The last choice stands until the new list brings a token fee: start offers it again meanwhile. Before any
    // choice the button has no fee to show, and does nothing.
    if (!mChallengeDetials) GetView().Label("start/fee").SetText(GetLocalizedString("bz_start"));
    mNoFees->Hide();
    mLoadingPanel->Show();
    SDK().Challenges().GetAllChallengesByCategories(ChallengeType::eBattleZone1v1,
                                                    WhileShown(&BattleZoneNewFeesUI::OnChallenges));
}

void BattleZoneNewFeesUI::OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply) {
    mLoadingPanel->Hide();
    if (!IsOk(inStatus, inReply)) return mNoFees->Show();
    // Button i stands for fee i of the answer, in whichever list that fee goes to.
    for (const ChallengeDetails& challenge : inReply->Challenges()) {
        const int index = mCells.Count();
        BattleZoneFeesItem& cell = mCells.Next();
        cell.RootWidget().MoveInto(*mLists[ListOf(challenge) - 1]);
        cell.Initialize(index, challenge, WhileShown(&BattleZoneNewFeesUI::SetChallengeSelectedValue));
    }
    // Friends play for tokens: the screen opens on that list, silently, and offers no way to the others.
    mVolumeSFX = 0;
    OnClickFeeType(kTokenFees);
    mVolumeSFX = kTapVolume;
}

void BattleZoneNewFeesUI::OnClickFeeType(int inFeeType) {
    if (mVolumeSFX > 0) Sounds().PlaySFX(SDKAudioClipType::eButtonTap, 0, false, mVolumeSFX);
    for (int list = kCashFees; list <= kFreeFees; ++list) mLists[list - 1]->SetVisible(list == inFeeType);

    const auto fits = [inFeeType](const ChallengeDetails& fee) {
        if (inFeeType == kCashFees) return fee.EntryType() == VirtualCurrency::eCash;
        if (inFeeType == kTokenFees) return fee.EntryType() == VirtualCurrency::eRallToken;
        return static_cast<std::int64_t>(fee.EntryCount()) == 0;
    };
    bool anyShown = false;
    for (int i = 0; i < mCells.Count(); ++i) {
        BattleZoneFeesItem& cell = mCells[i];
        if (!cell.Owner().IsActive()) continue;
        anyShown = true;
        if (fits(cell.ChallengeDet())) return SetChallengeSelectedValue(i, cell.ChallengeDet());
    }
    mNoFees->SetVisible(!anyShown);
}

void BattleZoneNewFeesUI::SetChallengeSelectedValue(int index, const ChallengeDetails& inDetails) {
    mChallengeDetials = inDetails;
    for (int i = 0; i < mCells.Count(); ++i) mCells[i].EnableSelectedButton(i == index);
    if (const auto caption = BattleZoneStartText(inDetails)) GetView().Label("start/fee").SetText(*caption);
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
