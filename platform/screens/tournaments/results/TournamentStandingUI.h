#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Rows.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"

namespace wb::platform {

class MiniatureLeaderboardEntry;
class NewChatBadge;
class WalletStrip;

/// The player's rank among their neighbours in a running tournament, with the ways on from there.
/// The result after a race and the result from the history are both this.
class TournamentStandingUI : public SDKUserInterface {
protected:
    using SDKUserInterface::SDKUserInterface;

    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;

    /// Fills the screen from the record and asks for the rows.
    void UpdateUI();
    virtual void RequestRows();
    virtual bool IsWaitingForServer() const;

    void ShowRows(const TournamentLeaderboard* inReply);
    /// The row that `ShowRows` takes for the player's, if any.
    static std::optional<LeaderboardElement> OwnEntryOf(const TournamentLeaderboard* inReply);
    void EnableLoading(bool inEnable);

    /// Opens the promotion pop-up on every so-manieth display of this screen.
    void OfferPromotion(std::string_view inHeaderKey, std::string_view inDescriptionKey);

    std::optional<TournamentResultUIData> mTournamentResultData;
    std::optional<LeaderboardElement> mMyEntry;
    Handle<NewChatBadge> mNewChatBadge;

private:
    std::string ViewName() const override { return "TournamentStandingUI"; }
    void Bind(ui::View& view) override;
    void OnResume() override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override { OnClickClose(); }

    void GameDetailUpdate(const BasicGameDetails& inGame);
    TimeSpan RemainingTime() const;
    void StartCountdown();
    void ShowRemainingTime();
    void OnClickPlayAgain();
    void OnClickClose();
    void OnClickChat();
    void OnClickPrizeBreakup();
    void OnClickLeaderboard();

    ui::Rows<MiniatureLeaderboardEntry> mRows;
    // One beat a frame at most, and the fraction of a second kept from one display to the next.
    Countdown mCountdown{Countdown::Carried{.mOneSecondAFrame = true}};
    Handle<ui::Widget> mLoadingPanel;
    Handle<WalletStrip> mWallet;
    bool mPlayAgainClicked = false;
};

}  // namespace wb::platform
