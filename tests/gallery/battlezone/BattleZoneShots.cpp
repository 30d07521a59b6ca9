/*
 * Takes pictures of the battle zone's game list, its fees and the timer of a challenge that was
 * sent. The first two screens are opened directly with payloads built here, while the timer is
 * reached by sending a challenge through the chat.
 */
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "tests/support/challenges/BattleZoneTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

using BattleZoneShots = test::BattleZoneTest;

TEST_F(BattleZoneShots, GamesAndFees) {
    const BattleZoneAllGamesUIData players{
        .mProfileDetails = {ProfileDetails{.mChallengeWonCount = 12},
                            ProfileDetails{.mChallengeWonCount = 9, .mName = kRivalName}},
        .mChatThreadInfo = {.mSenderName = kRivalName, .mIsOnline = true}};
    ShootInBothLanguages("BattleZoneAllGamesUI", [&] { Show(eBattleZoneAllGamesUI, players); });
    ShootInBothLanguages("BattleZoneNewFeesUI",
                         [&] { Show(eBattleZoneNewFeesUI, BZFeesData{*Host().GetGameDetails(SDK().GameID())}); });
}

TEST_F(BattleZoneShots, Timer) {
    // Runs again in each language and for both names, so no picture relies on a challenge left by
    // another.
    const auto send = [this] {
        OpenChat();
        SendChallenge();
        Wait(2);
    };
    ShootInBothLanguages("BattleZoneTimerUI", send);
    ShootInBothLanguages("BattleZoneTimerUI.cancel", [&] {
        send();
        Back();
    });
}

}  // namespace
}  // namespace wb::platform
