#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "game/legacy/ServerInterface.h"

namespace wb::game {

/// Loads and keeps the three leaderboards. An entry is an object with "name", "rank" and "score".
class LeaderBoardInterface final : public SharedService<LeaderBoardInterface> {
public:
    enum class LeaderBoardRequestType { Friends, Daily, Global };
    /// Absent before its first answer, and empty after a failed one.
    using List = std::optional<json::Array>;

    static constexpr char kObjectName[] = "LeaderBoardInterface";
    static constexpr int kMaxEntries = 50;

    /// Asks for all three, and says true at once. Each list that arrives is announced by `OnLoaded`.
    void GetLeaderBoard(const std::function<void(bool)>& completion = {});

    const List& GetFrendsLeaderBoardList() const { return m_friendsLeaderBoardEntryList; }
    const List& GetDailyLeaderBoardList() const { return m_dailyLeaderBoardEntryList; }
    const List& GetGlobalLeaderBoardList() const { return m_globalLeaderBoardEntryList; }
    /// Whether that list has been answered for, successfully or not.
    bool HasAnswered(LeaderBoardRequestType kind) const { return m_hasAnswered[static_cast<int>(kind)]; }
    /// The player's own entry, which comes with the global list. Its name is in Base64.
    const json::Value& MyScoreData() const { return m_myScoreData; }

    Event<LeaderBoardRequestType> OnLoaded;

private:
    void MakeLeaderBoardServerRequest();
    void OnFriendsAnswer(const std::any& answer);
    void OnDailyAnswer(const ServerResponse& response);
    void OnGlobalAnswer(const ServerResponse& response);

    List m_friendsLeaderBoardEntryList;
    List m_dailyLeaderBoardEntryList;
    List m_globalLeaderBoardEntryList;
    json::Value m_myScoreData;
    std::array<bool, 3> m_hasAnswered{};
};

}  // namespace wb::game
