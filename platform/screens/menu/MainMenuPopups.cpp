/*
 * Runs the main menu's chain of first pop-ups. ShowFirstPopup picks the opening one, and
 * ContinuePopups takes the result of each that closes and decides what follows. What links the
 * steps is the id that a pop-up hands back, a few stored preferences and mResumeCount, which ties
 * the coupon explainer to the app's resumes. The quest details are one step of the chain: they may
 * bring an upgrade reward, and otherwise lead on to the offer left by a deep link.
 */
#include <algorithm>

#include "engine/storage/Preferences.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/FriendRecords.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/client/features/wallet/CouponClient.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/screens/menu/MainMenu.h"
#include "platform/screens/menu/MainMenuMyGames.h"
#include "platform/screens/menu/MainMenuSocial.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/RewardPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {
namespace {

namespace prefs = storage::prefs;

// What the pop-ups are opened with, and hand back.
constexpr int kVersionUpgradeRewardId = 2;
constexpr int kInstallRewardId = 3;
constexpr int kPendingChallengesDialogId = 10;

constexpr char kIntroductionShownKey[] = "pz_battlezone";
constexpr char kOfferIdKey[] = "deep_link_data";

RewardItemData RewardItem(VirtualCurrency inCurrency, double inAmount) {
    return {inCurrency, inAmount, GetNameFromVirtualCurrency(inCurrency)};
}

}  // namespace

// Opens at most one pop-up, in order of priority. Those passed over are not lost: closing an
// install reward or a dialog leads on to the introduction or the quests.
void MainMenu::ShowFirstPopup() {
    if (!mUIData.InstallRewards().empty())
        ShowInstallRewards();
    else if (CanShowPendingChallengesAlert())
        ShowPendingChallengesAlert();
    else if (IsIntroductionDue())
        ShowBattleZoneIntroduction();
    else
        RequestQuests();
}

void MainMenu::ContinuePopups(UserinterfaceType inClosed, const Payload& inResult) {
    switch (inClosed) {
        case UserinterfaceType::eRewardUI:
            if (const auto* reward = inResult.As<RewardEarnedFeedback>()) OnRewardClosed(reward->ID());
            break;
        case UserinterfaceType::eSimpleDialogUI: OnDialogClosed(inResult); break;
        case UserinterfaceType::eFirstCouponCollection:
            // A result of another type counts as a default feedback object.
            if (inResult.Or<FirstCouponFeedbackData>().GoClicked()) {
                // The tab is brought into view without animation before its button action runs.
                // The scroll comes last, as it waits for the history that showing the tab loads.
                BringPanelToFocus(MainMenuPanel::eMyGames, false);
                OnClickGotoPanel(MainMenuPanel::eMyGames);
                mMyGames->GoToTournamentScrollItem();
            }
            // Follows whether or not the player chose to go. It is called without
            // IsIntroductionDue, so new users can meet the introduction by this way too.
            ShowBattleZoneIntroduction();
            break;
        case UserinterfaceType::ePlazoroIntro:
            // A result without a bool counts as a no, and a no opens nothing further from here.
            if (inResult.Or(false)) OnIntroductionAccepted();
            break;
        default: break;
    }
}

void MainMenu::ShowInstallRewards() {
    RewardUIData data{kInstallRewardId, GetLocalizedString("first_install_header"),
                      GetLocalizedString("first_install_reward_desc"), GetLocalizedString("ok")};
    for (const WonReward& reward : mUIData.InstallRewards())
        data.mRewards.push_back(RewardItem(reward.RewardType(), reward.Amount()));
    Events().OnInstallBonusImpression();
    Host().DisplayUI(UserinterfaceType::eRewardUI, data);
}

// The upgrade reward is reported to the wallet when its pop-up closes, not when it opens. Both
// rewards then go on to the offer and the coupon check.
void MainMenu::OnRewardClosed(int inRewardId) {
    if (inRewardId == kVersionUpgradeRewardId)
        SDK().Wallet().SendTransactionEvent(TransactionEvent::eQuestCompletion, QuestsType::eVersionUpgradeBonus, {});
    // The upgrade reward was itself opened by the quest details, so only the install reward still
    // has to ask for them.
    if (inRewardId == kInstallRewardId) RequestQuests();
    DisplaySpecialOfferUI();
    CheckForFirstCollectCoupons();
}

void MainMenu::DisplaySpecialOfferUI() {
    SDK().Referrals().GetSpecialOfferDetails(
        prefs::GetString(kOfferIdKey), WhileShown([](RequestStatus status, const SpecialOfferServerResponse* reply) {
            // Two requests can overlap: after an install reward one is sent directly and another
            // once the quest details arrive. The first success removes the key, and the later
            // reply finds none and stops, so the offer shows once.
            if (status != RequestStatus::eSuccess || !prefs::Has(kOfferIdKey)) return;
            // Removed on success even when the reply holds no offer. A failed request returns
            // above and keeps the key for another try.
            prefs::Remove(kOfferIdKey);
            if (reply && reply->OfferRewards()) Host().DisplayUI(UserinterfaceType::eSpecialOfferUI, *reply);
        }));
}

// Due until the stored flag is 1, and never for new users.
bool MainMenu::IsIntroductionDue() const {
    return prefs::GetInt(kIntroductionShownKey) != 1 && !mUIData.NewUser();
}

void MainMenu::ShowBattleZoneIntroduction() {
    // The flag is checked here as well, because the path from the coupon explainer comes without
    // any check of its own.
    if (SDK().MirvoSDKSettings().ShouldDisableBattleZone() || prefs::GetInt(kIntroductionShownKey) == 1) return;
    // Stored before the pop-up opens, so the introduction counts as shown whatever the answer.
    prefs::SetInt(kIntroductionShownKey, 1);
    Host().DisplayUI(UserinterfaceType::ePlazoroIntro);
}

void MainMenu::OnIntroductionAccepted() {
    // New users go straight to the friend zone, and the quests are not asked for on this path.
    if (mUIData.NewUser()) return Host().DisplayUI(UserinterfaceType::eFriendZoneUI);
    RequestQuests();
    GotoPanelQuietly(MainMenuPanel::eSocial);
    // Muted just around the call, because the screen and not the player presses this tab. The
    // volume afterwards is 0.5, whatever it was before.
    mSocial->SetVolumeSFX(0);
    mSocial->OnClickFriendsTabInvoke();
    mSocial->SetVolumeSFX(0.5f);
}

void MainMenu::CheckForFirstCollectCoupons() {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    // Without a profile, or with a coupon already claimed, the explainer has no use and the server
    // is not asked.
    if (!profile || profile->CouponClaimCount() >= 1) {
        if (IsIntroductionDue()) ShowBattleZoneIntroduction();
        return;
    }
    SDK().Coupons().FirstCouponClaimed(WhileShown([this](RequestStatus status, const FirstCouponClaimResponse* reply) {
        // Opens at most once per resume count. After showing at count 4, another check at 4 falls
        // through to the introduction, while one at 5 may show it again; the initial -1 matches no
        // real count.
        if (IsOk(status, reply) && !reply->Claimed() && mResumeCount != SDK().TotalNumberOfTimeResumed()) {
            mResumeCount = SDK().TotalNumberOfTimeResumed();
            Host().DisplayUI(UserinterfaceType::eFirstCouponCollection);
        } else if (IsIntroductionDue()) {
            ShowBattleZoneIntroduction();
        }
    }));
}

bool MainMenu::CanShowPendingChallengesAlert() const {
    const int frequency = SDK().MirvoSDKSettings().PendingChallengesResumeFrequency();  // none above 0: never
    // The test for a frequency above 0 has to stand before the remainder, which would otherwise
    // divide by zero. With a frequency of 3 the alert may come at resume counts 0, 3 and 6.
    return Host().UserWalletInfo().ActiveReceivedChallenges() >= 1 && frequency > 0 &&
           SDK().TotalNumberOfTimeResumed() % frequency == 0;
}

void MainMenu::ShowPendingChallengesAlert() {
    const int count = Host().UserWalletInfo().ActiveReceivedChallenges();
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{.mId = kPendingChallengesDialogId,
                                        .mLocalizedHeader = GetLocalizedString("pending_chlng_header"),
                                        .mLocalizedDescription = FormatLocalized("pending_chlng_desc", count),
                                        .mLocalizedYesBtnText = GetLocalizedString("pending_chlng_ok"),
                                        .mLocalizedNoBtnText = GetLocalizedString("pending_chlng_cancel"),
                                        .mShowBothOptions = true});
}

// The request only waits its turn in the queue, behind the fresh balance that a resume asks for.
void MainMenu::RemindOfPendingChallenges() {
    if (!CanShowPendingChallengesAlert()) return;
    SDK().Players().GetLikerDetial(
        1, 1, WhileShown([this](RequestStatus status, const LikersResponse*) {
            // The reply's content is not used. Whether a dialog is open is checked only now, since
            // one may have opened while the request waited.
            if (status == RequestStatus::eSuccess && !Host().IsUIAlreadyOnDisplay(UserinterfaceType::eSimpleDialogUI))
                ShowPendingChallengesAlert();
        }));
}

// Any closed simple dialog carries the chain on. Only a yes to the pending-challenges alert, not
// given by the back button, opens the chat threads first.
void MainMenu::OnDialogClosed(const Payload& inResult) {
    const auto answer = inResult.Or<SimpleDialogFeedback>();
    if (answer.ID() == kPendingChallengesDialogId && answer.Agreed() && !answer.IsBackPressed()) {
        Host().GetUsersSocialDetails({});
        Host().DisplayUI(UserinterfaceType::eChatThreadUI);
    }
    if (IsIntroductionDue())
        ShowBattleZoneIntroduction();
    else
        RequestQuests();
}

void MainMenu::RequestQuests() {
    Host().GetQuestDetails();
    Follow(Host().OnQuestDetailUpdate, &MainMenu::OnQuestDetailsUpdate);
}

void MainMenu::OnQuestDetailsUpdate(const QuestsDetailServerInfo& inInfo) {
    // Dropped at the first answer, so that later quest updates do not start this step of the chain
    // again.
    Host().OnQuestDetailUpdate.Remove(this, &MainMenu::OnQuestDetailsUpdate);
    const bool isUpgradeUnclaimed = std::ranges::any_of(inInfo.Quests(), [](const QuestInfo& quest) {
        return quest.QuestType() == QuestsType::eVersionUpgradeBonus && !quest.Claimed();
    });
    // The order matters: the reward opens only for an unclaimed quest and with the menu on top. If
    // it does open, the offer waits, since OnRewardClosed asks for it.
    if (isUpgradeUnclaimed && IsOnTop() && ShowVersionUpgradeReward()) return;
    DisplaySpecialOfferUI();
}

// The game's version check has left in the preferences what it promised for this version.
bool MainMenu::ShowVersionUpgradeReward() {
    const auto currency = static_cast<VirtualCurrency>(prefs::GetInt("reward_currency"));
    const int count = prefs::GetInt("reward_count");
    if (count < 1 || currency == VirtualCurrency::eNone) return false;
    if (prefs::GetString("version_upgrade") != SDK().GameStoreVersion()) return false;
    Host().DisplayUI(UserinterfaceType::eRewardUI, RewardUIData{kVersionUpgradeRewardId,
                                                                GetLocalizedString("versn_upgd_reward_header"),
                                                                GetLocalizedString("versn_upgd_reward_desc"),
                                                                GetLocalizedString("claim"),
                                                                {RewardItem(currency, count)}});
    return true;
}

}  // namespace wb::platform
