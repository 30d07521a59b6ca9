#pragma once

#include "engine/ui/Rows.h"
#include "game/legacy/leaderboards/LeaderBoardInterface.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

/// One row of a leaderboard.
class LeaderBoardUserRankView final : public ui::Controller {
public:
    /// The server's names are in Base64.
    void DisplayThisUserRankData(const json::Value& entry, bool nameIsEncoded);
};

/// What the three pages share: the tabs, the rows of one list and the player's own row.
class LeaderBoard : public UIPageBase {
protected:
    using Kind = LeaderBoardInterface::LeaderBoardRequestType;

    void Init(eMenuStates id, std::string title, Kind kind);
    virtual const LeaderBoardInterface::List& Entries() const = 0;
    virtual void OnClickTab(eMenuStates page) { GoTo(page); }
    void OnClickFriend() { OnClickTab(MS_LEADERBOARDFRIEND); }
    void OnClickDailyButton() { OnClickTab(MS_LEADERBOARDDAILY); }
    void OnClickGlobal() { OnClickTab(MS_LEADERBOARDGLOBAL); }
    void OnClickAllTime() { OnClickTab(MS_LEADERBOARDGLOBAL); }  // the daily page's way to the global list
    void RegisterButtons(ui::View& view) override;
    void OnEnter() override;
    void OnFrame() override;

    static LeaderBoardInterface& Client() { return LeaderBoardInterface::SharedInstance(); }

private:
    std::string ViewName() const override { return "LeaderBoard"; }
    void OnBackButtonClick() override { GoTo(MS_MAIN_MENU); }
    void OnLoaded(Kind kind);
    void DisplayLeaderBoard(const json::Array& entries);
    void DisplayMyScore();

    Kind m_kind = Kind::Friends;
    ui::Rows<LeaderBoardUserRankView> m_gridElementList;
    Handle<LeaderBoardUserRankView> m_myScoreRankView;
    Handle<ui::Widget> m_colliderbg;
    bool b_leaderboardlist = false;  // the background has the height of the list since the page was entered
    Handle<ui::Widget> m_loading;
    Handle<ui::Widget> m_empty;
};

/// The way in to the leaderboards: entering it loads all three.
class LeaderBoardFriends final : public LeaderBoard {
public:
    void OnEnter() override;

private:
    void OnStart() override { Init(MS_LEADERBOARDFRIEND, "Friends", Kind::Friends); }
    const LeaderBoardInterface::List& Entries() const override { return Client().GetFrendsLeaderBoardList(); }
    void RegisterButtons(ui::View& view) override;
    void OnClickTab(eMenuStates page) override;
    void OnClickFbLoginBtn();
    void OnNetworkChecked(bool isReachable);
    void makeLeaderBoardRequest();
};

class LeaderBoardDaily final : public LeaderBoard {
    void OnStart() override { Init(MS_LEADERBOARDDAILY, "Daily", Kind::Daily); }
    const LeaderBoardInterface::List& Entries() const override { return Client().GetDailyLeaderBoardList(); }
};

class LeaderBoardGlobal final : public LeaderBoard {
    void OnStart() override { Init(MS_LEADERBOARDGLOBAL, "Global", Kind::Global); }
    const LeaderBoardInterface::List& Entries() const override { return Client().GetGlobalLeaderBoardList(); }
};

}  // namespace wb::game
