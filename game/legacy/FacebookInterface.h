#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "game/legacy/SharedService.h"

namespace wb::game {

struct FacebookUser {
    FacebookUser(std::string id, std::string name, std::int64_t score);
    FacebookUser(std::string id, std::string name, std::string mailID, std::string firstName, std::string lastName,
                 std::string locale, float timezone, bool gender, std::int64_t score);

    std::string m_id;
    std::string m_name;
    std::string m_mailID;
    std::string m_firstName;
    std::string m_lastName;
    std::string m_locale;
    float m_timezone = 0;
    std::int64_t m_score = 0;
    bool m_gender = false;
};

/// The way to Facebook. No social network is connected: requests are accepted and never answered, and nobody is ever
/// logged in. A subclass that connects one becomes the shared instance when it is added to an object.
class FacebookInterface : public SharedService<FacebookInterface> {
public:
    /// `login` answers with a bool, and `getFriendsScore` with `FriendLists`.
    using Completion = std::function<void(const std::any&)>;
    using ShareCompletion = std::function<void(bool isPosted)>;
    /// Lists of friends by name, "allFriends" among them.
    using FriendLists = std::map<std::string, std::vector<FacebookUser>>;

    static constexpr char kObjectName[] = "FacebookInterface";
    static constexpr int m_loginBonus = 750;  // coins

    virtual bool isSessionValid() const { return false; }
    /// True where a social network stands behind it. Without one nothing that waits for an answer should wait.
    virtual bool AnswersRequests() const { return false; }
    const std::optional<FacebookUser>& loggedInUser() const { return m_loggedInUser; }
    const std::optional<FacebookUser>& getCurrentUser() const { return m_loggedInUser; }
    bool m_IsLoggedIn() const { return m_isLoggedIn; }
    void SetIsLoggedIn(bool isLoggedIn) { m_isLoggedIn = isLoggedIn; }
    bool IsLoginResponsePending() const { return m_isLoginResponsePending; }
    void logout() { m_isLoggedIn = false; }

    virtual void login(Completion) {}
    virtual void getMyDetails(Completion) {}
    virtual void getFriendsScore(Completion) {}
    virtual void submitMyScore(std::int64_t /*score*/, Completion) {}
    virtual void ShareMessageOnUserWall(const std::string& /*message*/, ShareCompletion) {}
    virtual void PostMessage(const std::string& /*message*/, Completion) {}
    virtual void InviteFriends(Completion) {}
    void FBInviteFriends(const Completion&) {}
    void getFriends(const Completion&) {}
    void AskForRightPermission(const Completion&) {}
    void tellAFriend(const Completion&) {}
    void postScoreOnWall(std::int64_t /*score*/, const Completion&) {}
    void postScoreOnWallWithGameMode(std::int64_t /*score*/, int /*gameMode*/, const Completion&) {}
    void postBeatMessageOnWall(const std::string& /*friendName*/, const Completion&) {}
    Routine postScoreWithScreenShot(int /*score*/) { co_await EndOfFrame(); }
    void stopRequests() {}

    /// The friends in an answer of `getFriendsScore`; null when it has none.
    static const std::vector<FacebookUser>* AllFriendsIn(const std::any& answer);
    static FacebookUser getDefaultFbUser();
    static std::string FormattedStringOfGameMode(int gameMode);

    // For the network's plug-in to call.
    void ShareSucceededEvent(const std::string& /*postId*/) { ReportShare(true); }
    void ShareFailedEvent(const std::string& /*error*/) { ReportShare(false); }
    void SharedialogSucceededEvent(const std::string& resultsUrl) { ReportShare(!resultsUrl.empty()); }
    void SharedialogFailedEvent(const std::string& /*error*/) { ReportShare(false); }
    void sessionOpenedEvent() { m_isLoginResponsePending = false; }
    void loginFailedEvent(const std::string& /*error*/) { m_isLoginResponsePending = false; }
    void graphRequestCompletedEvent(const json::Value& /*result*/) {}
    void graphRequestFailed(const std::string& /*error*/) {}
    void completionHandler(const std::string& error, const json::Value& result);
    void responseHandler(int /*type*/, const json::Value& /*data*/, const std::string& /*error*/, const Completion&) {}
    void onError(int /*type*/, const Completion&) {}
    void parseScoreListResponse(const json::Array&) {}
    void parseFriendsListResponse(const json::Array&) {}
    void parseCurrentLoggedInUserDetails(const json::Value&) {}

protected:
    std::optional<FacebookUser> m_loggedInUser;
    ShareCompletion m_shareEvent;

private:
    void ReportShare(bool isPosted) const;

    bool m_isLoggedIn = false;
    bool m_isLoginResponsePending = true;
};

}  // namespace wb::game
