#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/tournaments/rows/TournamentHistoryScrollItem.h"
#include "platform/screens/tournaments/rows/TournamentScrollItem.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// Lists tournament rows in the main menu's place, and notes what they ask of it.
class TournamentRowsPage : public platform::SDKUserInterface, public platform::ITournamentHistoryList {
public:
    TournamentRowsPage() : SDKUserInterface(platform::UserinterfaceType::eMainMenu) {}

    void AddRow(const platform::TournamentBasicDetails& tournament);
    void AddHistoryRow(const platform::TournamentHistoryDetail& record);

    std::vector<platform::HistorySection> filed;
    int sectionChanges = 0;

private:
    void OnInitialize(platform::UserinterfaceType, const platform::Payload&) override;
    void FileRow(platform::TournamentHistoryScrollItem& row) override { filed.push_back(row.Section()); }
    void OnRowChangedSection() override { ++sectionChanges; }
};

/// A signed-in player before an empty list of tournaments. The races that start are noted and never run.
class TournamentTest : public PlatformTest, public Tracked {
protected:
    static constexpr sandbox::Wallet kWallet{.bonus = 25, .deposit = 20, .winnings = 30, .tokens = 120, .tickets = 2};

    void SetUp() override;
    void StartClient() override;

    /// Opens a tournament on the server; see `Server::AddTournament`.
    std::string Add(std::string_view details) { return server.AddTournament(json::Parse(details)); }

    /// The id of the latest of one of the sandbox's own series.
    std::string Seeded(std::string_view series);

    /// Registers the player behind the client's back, with a score unless it is negative.
    void Enter(const std::string& id, int score = -1);

    platform::TournamentBasicDetails Details(const std::string& id);
    platform::TournamentHistoryDetail History(const std::string& id);

    /// Starts afresh with only the list open.
    TournamentRowsPage& ShowList();
    void ShowDetails(const std::string& id);

    /// As the game does when that tournament's race ends.
    void FinishRace(const std::string& id, int score);

    /// Moves the server's clock, and the client's with it.
    void SkipTime(int seconds);

    std::string player;
    std::vector<std::string> races;  // the active tournament at each start
};

}  // namespace wb::test
