/*
 * Drives the tournament screens against a sandbox server. Starting the client puts the rows page
 * in the main menu's place and records the races that start; set-up then signs a player in and
 * shows the list. Some helpers speak to the server directly and others go through the client,
 * which must settle before an answer can be read.
 */
#include "tests/support/tournaments/TournamentTest.h"

#include "platform/client/core/account/SessionClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"

namespace wb::test {

using namespace platform;

WB_REGISTER_COMPONENT(TournamentRowsPage);

void TournamentRowsPage::OnInitialize(UserinterfaceType, const Payload&) {
    GetView().Item("rows").RemoveChildren();
}

void TournamentRowsPage::AddRow(const TournamentBasicDetails& tournament) {
    GetView().Item("rows").Add<TournamentScrollItem>().Initialize(tournament, Host().GameDetail());
}

void TournamentRowsPage::AddHistoryRow(const TournamentHistoryDetail& record) {
    // Passing itself as the list lets the row report back through FileRow and OnRowChangedSection.
    GetView().Item("rows").Add<TournamentHistoryScrollItem>().Initialize(record, nullptr, this);
}

void TournamentTest::StartClient() {
    PlatformTest::StartClient();
    Stack().Registry().m_PredefinedPZUIs["eMainMenu"] = "TournamentRowsPage";
    Host().OnStartGameEvent.Add(this, [this](int) { races.push_back(Host().ActiveTournament()->Id()); });
}

void TournamentTest::SetUp() {
    PlatformTest::SetUp();
    player = SignIn({.name = "Asha", .wallet = kWallet});
    ShowList();
}

std::string TournamentTest::Seeded(std::string_view series) {
    const json::Value rows = server.Query(fmt::format("SELECT id FROM tournaments WHERE series = '{}'", series));
    return rows.Items().back()["id"].AsString();
}

void TournamentTest::Enter(const std::string& id, int score) {
    const json::Value body = json::Value::Object({{"tid", id}, {"score", score}});
    // A failed assertion leaves this method, so no score is sent for a player who was not
    // registered.
    ASSERT_EQ(server.Ask(player, ServerMessageType::eRegisterForTournament, body)["status"].AsInt(), 200);
    if (score >= 0) server.Ask(player, ServerMessageType::eSetLeaderboardNew, body);
}

TournamentBasicDetails TournamentTest::Details(const std::string& id) {
    Answer<TournamentsDetails> answer;
    SDK().TournamentLists().GetTournamentDetails(id, answer);
    Settle();
    // Throws when the answer holds no tournament.
    return answer->Tournaments().at(0);
}

TournamentHistoryDetail TournamentTest::History(const std::string& id) {
    Answer<TournamentHistoryDetail> answer;
    Host().GetTournamentHistoryForID(id, answer);
    Settle();
    return answer.reply.value();
}

TournamentRowsPage& TournamentTest::ShowList() {
    Stack().LeavePlatform();
    Show(UserinterfaceType::eMainMenu);
    // The cast throws if another screen is on top.
    return dynamic_cast<TournamentRowsPage&>(*Stack().CurrentUI());
}

void TournamentTest::ShowDetails(const std::string& id) {
    Show(UserinterfaceType::eTournamentDetailsUI, DataHolder{id, *Host().GameDetail()});
}

void TournamentTest::FinishRace(const std::string& id, int score) {
    // Fetched while the platform is still open, before the game takes over.
    const TournamentBasicDetails tournament = Details(id);
    Stack().LeavePlatform();
    Host().SetActiveTournament(&tournament);
    Host().SubmitScore({.inScore = score, .inTimeTaken = 42});
    Frames(2);
}

void TournamentTest::SkipTime(int seconds) {
    server.Advance(seconds);
    // Comes after the server's clock has moved, so that the client picks up the new time.
    SDK().Session().RefreshTokenAndTime();
    Settle();
}

}  // namespace wb::test
