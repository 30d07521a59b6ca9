#pragma once

#include <string>

#include "tests/support/platform/PhoneTest.h"

namespace wb::test {

/// A signed-in player, `me`, on the sandbox's phone, and a stranger, `other`.
class FriendsTest : public PhoneTest {
protected:
    using Screen = platform::UserinterfaceType;
    using Message = platform::ServerMessageType;

    void SetUp() override;

    /// Makes that account `me`, and waits until the notice of its SMS has left the screen.
    void SignInAs(const sandbox::NewAccount& account);

    void ShowProfile(const std::string& accountId);

    /// Taps it and waits for what follows.
    void Choose(std::string_view path);
    void ChooseText(std::string_view text);

    /// `kind` is "friend", "request", "like" or "block", from the first player to the second, as the server has it.
    void Relate(const std::string& from, const std::string& kind, const std::string& to);
    bool AreRelated(const std::string& from, const std::string& kind, const std::string& to);
    void MakeFriends(const std::string& one, const std::string& another);

    std::string me, other;
};

}  // namespace wb::test
