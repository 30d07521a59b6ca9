#pragma once

#include "game/legacy/ChallengeFriendManager.h"
#include "tests/game/legacy/LegacyTest.h"
#include "tests/support/app/MenuTest.h"

namespace wb::test {

/// Begins on the main menu, with the sandbox's game server and no social network.
class LegacyPagesTest : public MenuTest {
protected:
    AnsweringFacebook& ConnectFacebook() {
        auto& facebook = Spawn<AnsweringFacebook>();
        facebook.Owner().KeepAcrossScenes();
        return facebook;
    }

    /// Puts a challenge on the server. `members` follow the names of the two players, which are also their ids.
    void AddRecord(std::string_view challenger, std::string_view opponent, std::string_view members) {
        game::ServerInterface::SharedInstance().FCCreateRecord(
            json::Parse(fmt::format(R"({{"pName": "{0}", "pFBID": "{0}", "oName": "{1}", "oFBID": "{1}", {2}}})",
                                    challenger, opponent, members)),
            {});
        RunFor(1);
    }

    void OpenChallenges() {
        Follow("UIMainMenu/challenge");
        RunFor(2);
    }

    /// As a challenge race does when it ends, but in the same scene.
    void ShowResult(int score) {
        game::ChallengeFriendManager::SharedInstance().SetMyScore(score);
        Open(MS_FACEBOOKSENTCHALLENGERESULT_PAGE);
    }
};

}  // namespace wb::test
