#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/ui/payloads/SocialPayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// The chats of Asha, who is signed in. Ravi is another account on the same server, and the rooms start empty.
class ChatTest : public PlatformTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override;

    /// Straight into the server's table; to the global room unless another is given.
    void Post(const std::string& sender, const std::string& text, const std::string& room = "global");
    /// As that account's own client would.
    void Tell(const std::string& sender, const std::string& text);
    /// Ravi challenges Asha. Returns the match's room.
    std::string Challenge(const std::string& challengeId);
    void Befriend(const std::string& account);
    void Block(const std::string& blocker, const std::string& blocked);

    platform::ChatThreadInfo ThreadWith(const std::string& account, const std::string& name = "Ravi") const;
    platform::TournamentChatRoomData TournamentRoom(int startsIn, int lasts);

    void Send(const std::string& text);
    /// Lets one polling period pass.
    void AwaitPoll();
    /// The texts of the bubbles in sight, oldest first.
    Texts Bubbles();
    /// What the server holds for a room, oldest first.
    Texts Stored(const std::string& room = "global");

    /// Ravi writes "first", `open` opens the room, then its polls (of the kind `poll`) fail, are dropped and are slow
    /// while Ravi writes "second" and "last" and Asha sends "same", "other" and "same" within one second. Returns the
    /// bubbles in the end.
    Texts ThroughUnsteadyPolls(platform::ServerMessageType poll, const std::function<void(const std::string&)>& write,
                               const std::function<void()>& open);

    std::string asha;
    std::string ravi;
};

}  // namespace wb::test
