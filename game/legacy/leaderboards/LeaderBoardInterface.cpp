/*
 * Requests the friends, daily and global leaderboards together and keeps the latest answer to
 * each. Friends come from Facebook and are rebuilt into the same name, rank and score entries that
 * the server sends. Each handler stores its list and marks it as answered before raising
 * `OnLoaded`, so listeners can read both straight away.
 */
#include "game/legacy/leaderboards/LeaderBoardInterface.h"

#include "game/legacy/FacebookInterface.h"

namespace wb::game {
namespace {

json::Value Entry(const std::string& name, std::int64_t rank, std::int64_t score) {
    return json::Value::Object({{"name", name}, {"rank", rank}, {"score", score}});
}

json::Array getStandardisedFbUserList(const std::vector<FacebookUser>& users) {
    json::Array entries;
    // The rank is the place in the answer, starting at 1. Nothing is sorted here, and equal scores
    // get different ranks.
    for (const FacebookUser& user : users) entries.push_back(Entry(user.m_name, std::ssize(entries) + 1, user.m_score));
    return entries;
}

json::Value getDefaultUserDetails() {
    const auto& player = FacebookInterface::SharedInstance().loggedInUser();
    // Encoded because readers decode the own entry's name like any other from the server. The -1
    // values fill in for a rank and score that the answer did not bring.
    return Entry(ServerInterface::ConvertToBase64(player ? player->m_name : "You"), -1, -1);
}

// A failure gives an empty list, while a success without an array of scores gives none at all.
LeaderBoardInterface::List ScoresOf(const ServerResponse& response) {
    if (!response.IsSuccess()) return json::Array();
    const json::Value& scores = response.m_data["scores"];
    if (!scores.IsArray()) return std::nullopt;
    return scores.Items();
}

}  // namespace

WB_REGISTER_COMPONENT(LeaderBoardInterface);

void LeaderBoardInterface::GetLeaderBoard(const std::function<void(bool)>& completion) {
    MakeLeaderBoardServerRequest();
    if (completion) completion(true);
}

void LeaderBoardInterface::MakeLeaderBoardServerRequest() {
    FacebookInterface::SharedInstance().getFriendsScore(Guard(this, &LeaderBoardInterface::OnFriendsAnswer));
    ServerInterface& server = ServerInterface::SharedInstance();
    server.getDailyLeaderBoard(1, kMaxEntries, Guard(this, &LeaderBoardInterface::OnDailyAnswer));
    server.getLeaderBoard(1, kMaxEntries, Guard(this, &LeaderBoardInterface::OnGlobalAnswer));
}

void LeaderBoardInterface::OnFriendsAnswer(const std::any& answer) {
    const std::vector<FacebookUser>* friends = FacebookInterface::AllFriendsIn(answer);
    // An answer without a friends list changes nothing, so an earlier list stays.
    if (!friends) return;
    m_friendsLeaderBoardEntryList = getStandardisedFbUserList(*friends);
    m_hasAnswered[static_cast<int>(LeaderBoardRequestType::Friends)] = true;
    OnLoaded.Raise(LeaderBoardRequestType::Friends);
}

void LeaderBoardInterface::OnDailyAnswer(const ServerResponse& response) {
    m_dailyLeaderBoardEntryList = ScoresOf(response);
    m_hasAnswered[static_cast<int>(LeaderBoardRequestType::Daily)] = true;
    // A failure raises no event; it can be seen only through `HasAnswered` and the empty list.
    if (response.IsSuccess()) OnLoaded.Raise(LeaderBoardRequestType::Daily);
}

void LeaderBoardInterface::OnGlobalAnswer(const ServerResponse& response) {
    m_globalLeaderBoardEntryList = ScoresOf(response);
    m_hasAnswered[static_cast<int>(LeaderBoardRequestType::Global)] = true;
    if (!response.IsSuccess()) return;
    const json::Value* own = response.m_data.Find("myscore");
    // Set before the event, because the pages redraw the own row when they receive it.
    m_myScoreData = own ? *own : getDefaultUserDetails();
    OnLoaded.Raise(LeaderBoardRequestType::Global);
}

}  // namespace wb::game
