/*
 * Builds player records and gives the social network class its working parts: reading the friends
 * out of an answer, labelling a game mode, logging a result and passing on how a share ended. The
 * plug-in's share events in the header all end in `ReportShare`, which hands a bool to
 * `m_shareEvent`.
 */
#include "game/legacy/FacebookInterface.h"

#include "engine/log/Log.h"

namespace wb::game {

WB_REGISTER_COMPONENT(FacebookInterface);

FacebookUser::FacebookUser(std::string id, std::string name, std::int64_t score)
    : m_id(std::move(id)), m_name(std::move(name)), m_score(score) {}

FacebookUser::FacebookUser(std::string id, std::string name, std::string mailID, std::string firstName,
                           std::string lastName, std::string locale, float timezone, bool gender, std::int64_t score)
    : m_id(std::move(id)),
      m_name(std::move(name)),
      m_mailID(std::move(mailID)),
      m_firstName(std::move(firstName)),
      m_lastName(std::move(lastName)),
      m_locale(std::move(locale)),
      m_timezone(timezone),
      m_score(score),
      m_gender(gender) {}

const std::vector<FacebookUser>* FacebookInterface::AllFriendsIn(const std::any& answer) {
    // Given a pointer, `any_cast` returns null for an empty answer or another type instead of
    // throwing. The result points into `answer`, so it must not be used after that is gone.
    const auto* lists = std::any_cast<FriendLists>(&answer);
    return lists && lists->contains("allFriends") ? &lists->at("allFriends") : nullptr;
}

FacebookUser FacebookInterface::getDefaultFbUser() {
#ifdef NDEBUG
    constexpr char kUnknown[] = "";
#else
    constexpr char kUnknown[] = "-";
#endif
    return FacebookUser("-", "-", kUnknown, kUnknown, "", "", 0, true, 0);
}

std::string FacebookInterface::FormattedStringOfGameMode(int gameMode) {
    switch (gameMode) {
        case 0: return "(ENDLESS MODE)";
        case 1: return "(CHECKPOINT MODE)";
        case 2: return "(CHALLENGE MODE)";
        default: return "(UNDEFINED MODE)";
    }
}

void FacebookInterface::completionHandler(const std::string& error, const json::Value& result) {
    if (!error.empty()) return log::Error("{}", error);
    log::Info("session s from server");
    log::Info("{}", json::Write(result));
}

void FacebookInterface::ReportShare(bool isPosted) const {
    // Calling an empty `std::function` throws, and this class never fills `m_shareEvent` itself.
    if (m_shareEvent) m_shareEvent(isPosted);
}

}  // namespace wb::game
