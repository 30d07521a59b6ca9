#pragma once

#include <mutex>

#include "game/legacy/FacebookInterface.h"
#include "sandbox/server/Server.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {

/// A social network that answers at once, with the player "me" and the friends "ann" and "bob".
struct AnsweringFacebook : game::FacebookInterface {
    AnsweringFacebook() { m_loggedInUser.emplace("me", "Me", 0); }

    bool isSessionValid() const override { return true; }
    bool AnswersRequests() const override { return true; }
    void getMyDetails(Completion completion) override { completion({}); }
    void submitMyScore(std::int64_t, Completion completion) override { completion({}); }
    void getFriendsScore(Completion completion) override { completion(FriendLists{{"allFriends", friends}}); }
    void PostMessage(const std::string& message, Completion completion) override {
        shared = message;
        completion({});
    }
    void ShareMessageOnUserWall(const std::string& message, ShareCompletion completion) override {
        shared = message;
        completion(true);
    }

    std::vector<game::FacebookUser> friends{{"ann", "Ann", 0}, {"me", "Me", 0}, {"bob", "Bob", 0}, {"ann", "Ann", 0}};
    std::string shared;
};

/// A game server that says what it is told to.
class ScriptedServerTest : public UiTest {
protected:
    ScriptedServerTest() {
        settings.Set("legacy.serverAddress", server.PlainUrl() + "/scripted");
        settings.Set("legacy.probeAddress", server.PlainUrl() + "/");
        server.AddRoute("/scripted/tessaly/clientside_php/common.php", [this](const sandbox::HttpRequest& request) {
            const std::lock_guard lock(mMutex);
            mLast = request;
            return mReply;
        });
    }

    void ReplyWith(std::string body, int status = 200) {
        const std::lock_guard lock(mMutex);
        mReply = {.status = status, .body = std::move(body)};
    }

    /// `members` follow the status in a successful reply.
    void Succeed(const std::string& members) { ReplyWith(R"({"message_data": {"status": 301, )" + members + "}}"); }

    /// A form field of the last request.
    std::string Sent(const std::string& field) {
        const std::lock_guard lock(mMutex);
        return mLast.Field(field);
    }

    json::Value SentPayload() { return json::Parse(Sent("data"))["message_data"]; }

private:
    std::mutex mMutex;
    sandbox::HttpRequest mLast;
    sandbox::HttpResponse mReply;

protected:
    sandbox::Server server{sandbox::ServerOptions::ForTests()};  // last, because its threads use the others
};

}  // namespace wb::test
