/*
 * Walks the legacy leaderboard and challenge pages and photographs each one in the Game theme. The
 * tests prepare friends, records and server state first, then reach the pages by following buttons
 * or opening them by state.
 */
#include "tests/game/legacy/LegacyPagesTest.h"

namespace wb::game {
namespace {

class LegacyShots : public test::LegacyPagesTest {
protected:
    // Hides the base overload, so the call has to be qualified to reach the version that takes a
    // theme.
    void Shoot(std::string_view name) { MenuTest::Shoot(name, ui::Theme::Game); }
};

TEST_F(LegacyShots, WithoutASocialNetwork) {
    Follow("UIMainMenu/leaderboard");
    Shoot("LeaderBoardFriends");
    Follow("daily");
    Shoot("LeaderBoardDaily");
    Follow("global");
    Shoot("LeaderBoardGlobal");
    Open(MS_FACEBOOKCHALLENGE_PAGE);
    Shoot("FacebookFriendChallenge-LogIn");
    Open(MS_FACEBOOKLOGINALART);
    Shoot("FacebookLoginAlert");
    Open(MS_SENDCHALLANGEFRIENDALART);
    Shoot("sendchallengefrdAlart");
}

TEST_F(LegacyShots, AcceptingAChallenge) {
    ConnectFacebook().friends = {
        {"Diya", "Diya", 0}, {"Kabir", "Kabir", 0}, {"Mahmood Khan", "Mahmood Khan", 0}, {"Tara", "Tara", 0}};
    // The two records run in opposite directions, one from the player and one to the player.
    AddRecord("me", "Kabir", R"("gState": 1, "gWon": 1)");
    AddRecord("Diya", "me",
              R"("gState": 1, "cScore": 18650, "gWon": 2, "gLost": 3, "gLastGame": 2, "gLastGameOScore": 9)");
    OpenChallenges();
    Shoot("FacebookFriendChallenge");
    Tap("send/history");
    RunFor(0.5);
    Shoot("FacebookHistoryAlert");
    Tap("historyAlert/ok");
    Follow("accept/play");
    Shoot("FacebookSendChallenge");
    // This result is above the 18650 stored as cScore in the record that was accepted.
    ShowResult(21400);
    Shoot("FacebookSendChallengeResultPage");
}

TEST_F(LegacyShots, SendingAChallenge) {
    ConnectFacebook();
    OpenChallenges();
    Follow("send/play");
    ShowResult(0);
    Shoot("FacebookResultAlert");
    // The server goes offline only now, after the result is shown, so that it is the confirmation
    // that fails to get through.
    server.SetOffline(true);
    Follow("confirmation/yes");
    Shoot("FacebookSendChallengeResultPage-NotSent");
}

}  // namespace
}  // namespace wb::game
