#pragma once

#include <optional>

#include "engine/ui/Rows.h"
#include "game/legacy/challenges/ChallengeHistory.h"
#include "game/legacy/challenges/ChallengeWidgets.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

class FacebookFriendChallenge;
class FacebookHistoryAlert;

/// A friend to challenge, or a challenge received. A tap selects it and opens the race page.
class ChallengeFriendGridCell final : public ChallengeFriend {
public:
    ChallengeFriendGridCell() { m_pictureSize = 84; }
    void ShowSendEntry(const ChallengeData& entry, ChallengeHistory history, FacebookHistoryAlert& historyAlert);
    /// `index` is the entry's place in the manager's accept list.
    void ShowAcceptEntry(const ChallengeData& entry, int index);
    void SetFbFriendChallangeRef(FacebookFriendChallenge& page);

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
    Handle<FacebookFriendChallenge> m_fbFriendChallangeRef;
};

/// The friends that the player can challenge, beside the challenges that wait for the player.
class FacebookFriendChallenge final : public UIPageBase {
public:
    void OnEnter() override;
    /// Empties both lists, as the page does whenever it is left.
    void ClearAllPanels();
    bool isShowingHistoryPage() const;

private:
    /// Binds a `ChallengeList`. Heights are how far the list is scrolled on to later rows.
    struct List {
        void Bind(const ui::View& view);
        /// After its cells were built.
        void UpdatePanel();
        /// Which arrows show, from where the list stands.
        void UpdateArrows(float bothShowAbove);
        /// Moves the list by one row; false when it may not go that way.
        bool Step(float rows);
        /// Carries on the list's movement; true when an arrow's step ends in this frame.
        bool MoveOn();
        void OnDragEnded();

        ui::Rows<ChallengeFriendGridCell> cells;
        Handle<ui::ScrollView> scrollView;
        Handle<ui::Button> buttonUp;
        Handle<ui::Button> buttonDown;
        Handle<ui::Widget> loading;
        bool needsRebuild = false;
        int totalElement = 0;  // rows less 4
        float initialPosY = 0;
        bool centresOnChild = false;
        std::optional<float> springTarget;
        bool isStepping = false;  // the movement is an arrow's step
    };

    void OnStart() override;
    void RegisterButtons(ui::View& view) override;
    void OnFrame() override;
    /// Answered in the page's own frame, after its lists.
    void OnBackKey() override {}
    void CloseHistoryOrLeave();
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
    void UpdateSendRequestPanel();
    void UpdateAcceptRequestPanel();
    void OnClickendChallengebuttonUp();
    void OnClickmsendChallengebuttonDown();
    void OnClickacceptChallengebuttonUp();
    void OnClickacceptChallengebuttonDown();
    void StepPanel(List& list, float rows);
    void EnableClickButton() { flag = false; }

    List m_sendingList;
    List m_acceptingList;
    Handle<ui::Widget> m_noChallangesRecived;
    Handle<ui::Widget> m_facebookLogInAlertGO;
    Handle<ui::Widget> m_unreachableNotice;
    Handle<FacebookHistoryAlert> m_historyPageRef;
    Handle<ChallangeModeProfile> m_totals;
    bool flag = false;  // an arrow's step is moving a list, which holds the arrows of both
};

}  // namespace wb::game
