#pragma once

#include "engine/ui/Rows.h"
#include "game/legacy/challenges/ChallengeHistory.h"
#include "game/legacy/challenges/ChallengeWidgets.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

class FacebookHistoryAlert;
class ScrollStepper;

/// A friend to challenge, or a challenge received. A tap selects it and opens the race page.
class ChallengeFriendGridCell final : public ChallengeFriend {
public:
    void ShowSendEntry(const ChallengeData& entry, ChallengeHistory history, FacebookHistoryAlert& historyAlert);
    /// `index` is the entry's place in the manager's accept list.
    void ShowAcceptEntry(const ChallengeData& entry, int index);

private:
    void Bind(ui::View& view) override;
    void Show(const ChallengeData& entry, eChallengeMode side);
    bool IsSentAndWaiting() const;
    void OnClick();
    void OnSelected();
    void OnHistoryClick();

    ChallengeData m_profile;
    eChallengeMode m_challangeMode = eChallengeMode::eChallengeMode_UnKnown;
    int m_challangeAcceptIndex = 0;
    ChallengeHistory m_history;
    Handle<FacebookHistoryAlert> m_historyPageRef;
};

/// The friends that the player can challenge, beside the challenges that wait for the player.
class FacebookFriendChallenge final : public UIPageBase {
public:
    void OnEnter() override;

private:
    /// Binds a `ChallengeList`.
    struct List {
        void Bind(const ui::View& view);
        /// After its cells were built.
        void UpdatePanel();

        ui::Rows<ChallengeFriendGridCell> cells;
        Handle<ui::ScrollView> scrollView;
        Handle<ScrollStepper> arrows;
        Handle<ui::Widget> loading;
        bool needsRebuild = false;
    };

    void OnStart() override;
    void RegisterButtons(ui::View& view) override;
    void OnFrame() override;
    void OnBackKey() override;
    void OnBackButtonClick() override { RequestPageOnBackButton(); }
    void RequestPageOnBackButton();
    bool IsCurrent() const;

    void Load();
    void GetChallengeData();
    void OnChallangeFriendDataFetch();
    void OnReceiveAcceptRequestDataFetch();
    void OnFBLoginFailed();
    /// Stops the loading looks of a fetch that nothing will answer, and says so.
    void GiveUpWaiting(const std::string& text);
    void UpdateSendingListView();
    void UpdateAcceptingListView();
    void ClearAllPanels();

    List m_sendingList;
    List m_acceptingList;
    Handle<ui::Widget> m_noChallangesRecived;
    Handle<ui::Widget> m_facebookLogInAlertGO;
    Handle<ui::Widget> m_unreachableNotice;
    Handle<FacebookHistoryAlert> m_historyPageRef;
    Handle<ChallangeModeProfile> m_totals;
};

}  // namespace wb::game
