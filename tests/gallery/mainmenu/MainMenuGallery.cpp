/*
 * Photographs the tabs of the platform's main menu for several kinds of account. Each test first
 * puts the account, server or phone into the wanted state, and ShootTab then opens the platform
 * afresh and goes to the tab. Because every picture starts from a new opening, a change made
 * between two shots shows up in the second.
 */
#include "tests/support/menu/MainMenuTest.h"

namespace wb::test {
namespace {

class MainMenuGallery : public MainMenuTest {
protected:
    // The trip to the tab is handed over as a callback, so it can be repeated for each language.
    // An empty button means that the tab is photographed as it opens, with no further tap.
    void ShootTab(const std::string& name, const std::string& tab, const std::string& button = {}) {
        ShootInBothLanguages(name, [&] {
            OpenPlatform();
            GoTo(tab);
            if (!button.empty()) Tap(button);
            Rest();
        });
    }
};

TEST_F(MainMenuGallery, Home) {
    SignInRegular();
    ShootTab("MainMenuTournaments", "home");
    ShootTab("MainMenuTournaments.challenges", "home", "MainMenuTournaments/challengesTab");
    ShootTab("MainMenuTournaments.leagues", "home", "MainMenuTournaments/leaguesTab");
}

TEST_F(MainMenuGallery, Beginner) {
    SignInRegular();
    SignIn();
    ShootTab("MainMenuTournaments.locked", "home");
    ShootTab("MainMenuMyGames.empty", "myGames");
    ShootTab("MainMenuProfile.new", "profile");
}

TEST_F(MainMenuGallery, MyGames) {
    SignInRegular();
    // Registers the player for one tournament of each series. Rows come in descending rowid order,
    // so At(0) is the one inserted last; each series needs at least one row.
    for (const char* series : {"free", "cash"}) {
        const json::Value open =
            server.Query(std::string("SELECT id FROM tournaments WHERE series = '") + series + "' ORDER BY rowid DESC");
        server.Ask(account, platform::ServerMessageType::eRegisterForTournament,
                   json::Value::Object({{"tid", open.At(0)["id"]}}));
    }
    ShootTab("MainMenuMyGames", "myGames");
    ShootTab("MainMenuMyGames.challenges", "myGames", "MainMenuMyGames/challengesTab");

    using enum platform::ChallengeState;
    // The rows cover three different cases: a match with two scores, a refund with no second seat,
    // and a match whose second seat quit.
    ServeHistory({HistoryRow(eWon, Seat{.score = 920}, Seat{.score = 1204}), HistoryRow(eRefund, Seat{}, std::nullopt),
                  HistoryRow(eWon, Seat{.score = 77}, Seat{platform::PlayerChallengeStatus::eQuit})});
    ShootTab("ChallengeHistoryScrollItem", "myGames", "MainMenuMyGames/challengesTab");
}

TEST_F(MainMenuGallery, Social) {
    SignInRegular();
    // The numbers come both with and without the country prefix, and one name is in Devanagari, so
    // the list shows mixed contact data.
    phone.contacts = {{"+919000000003", "Didi"}, {"9000000007", "Rohan (office)"}, {"9000000011", "राहुल"}};
    ShootTab("MainMenuSocial", "social");
    ShootTab("MainMenuSocial.friends", "social", "friendsTab");
    ShootTab("MainMenuSocial.requests", "social", "requestsTab");
    // Set last, since the earlier social pictures are meant to be taken before access is blocked.
    phone.permission = platform::PermissionStatus::ePermissionBlocked;
    ShootTab("MainMenuSocial.blocked", "social", "contactsTab");
}

// The wallet is photographed before the account is filled in. The update copies picture and hash
// together from a single avatar account, so the two stay a matching pair. The birthday is 24 * 365
// = 8760 days back, a few days short of 24 calendar years because leap days are not counted.
TEST_F(MainMenuGallery, WalletAndProfile) {
    SignInRegular();
    ShootTab("MainMenuWallet", "wallet");
    // A face, a place, a birthday and a few words, as a player who has filled them in.
    server.Query(fmt::format(R"(UPDATE accounts
                                SET (picture, pic_hash) = (SELECT picture, pic_hash FROM accounts
                                                           WHERE picture LIKE 'avatar-%' AND gender = 2 LIMIT 1),
                                    gender = 2, city = 'Pune', state = 'Maharashtra', dob = '{}', pro = 1,
                                    about = 'Canal racer since the first monsoon. Catch me on the leaderboard!'
                                WHERE id = '{}')",
                             server.Now() - 24LL * 365 * 86'400, account));
    ShootTab("MainMenuProfile", "profile");
    ShootTab("FavouriteGamesPanelUI", "profile", "MainMenuProfile/seeAll");
}

}  // namespace
}  // namespace wb::test
