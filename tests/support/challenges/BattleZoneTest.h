#pragma once

#include "platform/screens/common/PlayerLinks.h"
#include "tests/support/challenges/ChallengeTest.h"

namespace wb::test {

/// Both players have `kTokens`. The test must link platform_screens_social, for the chat.
class BattleZoneTest : public ChallengeTest {
protected:
    static constexpr double kTokens = 200;

    void SetUp() override {
        ChallengeTest::SetUp();
        for (const std::string& account : {me, rival}) server.Grant(account, {.tokens = kTokens});
    }

    void OpenChat(bool forBattle = false) {
        Show(platform::UserinterfaceType::ePersonalChatUI,
             platform::ChatThreadInfo{.mSenderId = rival,
                                      .mSenderName = kRivalName,
                                      .mRoomID = platform::PersonalRoomId(me, rival),
                                      .mShouldOpenMoreGamesPanel = forBattle});
    }

    /// From a game's tile to the running timer, for 10 tokens. Returns the challenge's room.
    std::string SendChallenge() {
        Tap("BattleZoneContentelement");
        Settle();
        Tap("BattleZoneNewFeesUI/start");
        Rest();
        Tap("EntryPanel/pay");
        Settle();
        RunFor(0.5);
        Settle();
        const json::Value rooms = server.Query("SELECT rid FROM matches ORDER BY rowid DESC");
        return rooms.Size() > 0 ? rooms.Items().front()["rid"].AsString() : "";
    }

    /// Answers the timer's requests as they come, so that none is overtaken by the clock.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            RunFor(1);
            Settle();
        }
    }
};

}  // namespace wb::test
