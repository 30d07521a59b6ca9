/*
 * Prepares what a main-menu test starts from: a signed-in player, stored preferences and the
 * server's answers, and moves between tabs by taps. Signing in comes first, because it fills
 * `account`, the id under which HistoryRow enters the player's own seat. The rows that it builds
 * go to ServeHistory, which has the server reply with them.
 */
#include "tests/support/menu/MainMenuTest.h"

#include "engine/storage/Preferences.h"

namespace wb::test {

void MainMenuTest::SignInRegular() {
    storage::prefs::SetInt("pz_battlezone", 1);
    storage::prefs::SetInt("dontpromo", 1);
    account = SignIn({.name = "Asha Verma",
                      .wallet = {.bonus = 15, .deposit = 250, .winnings = 1082.456, .tokens = 640, .tickets = 7},
                      .welcomed = true});
}

void MainMenuTest::GoTo(const std::string& tab) {
    Tap("MainMenu/nav/" + tab);
    Rest();
}

// A seat without a value is left out of `players`, so a row can lack either side or both.
json::Value MainMenuTest::HistoryRow(platform::ChallengeState state, std::optional<Seat> own,
                                     std::optional<Seat> opponent) const {
    json::Value players = json::Value::Object({});
    const auto add = [&players](const std::string& id, const Seat& seat) {
        players.Set(id, json::Value::Object({{"account_id", id},
                                             {"name", "<b>Kabir"},
                                             {"state", static_cast<int>(seat.status)},
                                             {"score", seat.score},
                                             {"pro", seat.pro},
                                             {"time", seat.time}}));
    };
    if (own) add(account, *own);
    if (opponent) add("rival", *opponent);
    return json::Value::Object({{"id", "duel-25"}, {"g_status", static_cast<int>(state)}, {"players", players}});
}

void MainMenuTest::ServeHistory(const json::Array& rows) {
    const auto reply = json::Value::Object({{"status", 200}, {"history", rows}, {"count", std::ssize(rows)}});
    server.Inject(sandbox::Fault::Reply(reply),
                  {.message = platform::ServerMessageType::eChallengesHistory, .times = sandbox::FaultTarget::kAlways});
}

platform::SDKSettings& MainMenuTest::Settings() {
    // The accessor hands the settings out read-only. The cast reaches the client's own object, so
    // a change made here is seen by it and not lost on a copy.
    return const_cast<platform::SDKSettings&>(Manager().MirvoSDKSettings());
}

}  // namespace wb::test
