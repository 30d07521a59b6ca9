#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/social/PersonalChatRecords.h"

namespace wb::platform {

/// Opens a challenge's result, after a race or from the history.
struct ChallengeResultUIData {
    ChallengeInfo mChallengeInfo;
    std::int64_t mScore = 0;
    bool mShoulSubmitScore = false;
    double mTimeTakenInSecs = 0;
    std::int64_t mLevel = 0;
    std::optional<ChallengeHistory> mHistory;
    ScorePoints mPlayInfo;
    std::int64_t mGameStartTimestamp = 0;
    std::int64_t mGameEndTimestamp = 0;
    bool mPlayerAborted = false;
    std::int64_t mOpponentBotScore = 0;

    const ChallengeInfo& Challenge_Info() const { return mChallengeInfo; }
    std::int64_t Score() const { return mScore; }
    bool ShouldSubmitScore() const { return mShoulSubmitScore; }
    double TimeTakenInSecs() const { return mTimeTakenInSecs; }
    std::int64_t Level() const { return mLevel; }
    const std::optional<ChallengeHistory>& Challenge_History() const { return mHistory; }
    const ScorePoints& PlayInfo() const { return mPlayInfo; }
    std::int64_t GameStartTimestamp() const { return mGameStartTimestamp; }
    std::int64_t GameEndTimestamp() const { return mGameEndTimestamp; }
    bool PlayerAborted() const { return mPlayerAborted; }
    std::int64_t OpponentBotScore() const { return mOpponentBotScore; }
};

/// A challenge that another player has sent: opens the match screen, or the notifier.
struct ChallengeNotificationDetails {
    std::string mChallengeTemplateID;
    std::string mChallengeRoomID;
    std::string mGameID;
    std::string mSenderAccountID;
    bool mFromInGameNotif = false;
    bool mFromPushNotif = false;
    ChallengeType mChallengeType{};
    std::shared_ptr<const ChatThreadInfo> mChatThreadInfo;  // when it was accepted in a conversation

    const std::string& ChallengeTemplateID() const { return mChallengeTemplateID; }
    const std::string& ChallengeRoomID() const { return mChallengeRoomID; }
    const std::string& GameID() const { return mGameID; }
    const std::string& SenderAccountID() const { return mSenderAccountID; }
    bool IsFromInGameNotif() const { return mFromInGameNotif; }
    bool IsFromPushNotif() const { return mFromPushNotif; }
    ChallengeType ChallengeTyp() const { return mChallengeType; }
};

/// Opens the match screen for two players whom the battle zone has paired already.
struct BattlezoneDetails {
    ChallengeDetails mChallengeDetails;
    ChatThreadInfo mChatThreadInfo;  // the opponent
    std::string mChallengeRoomID;
    bool mOpponentReady = false;
    int mPatternID = 0;

    const ChallengeDetails& ChallengeDet() const { return mChallengeDetails; }
    const ChatThreadInfo& ChatThreadDet() const { return mChatThreadInfo; }
    const std::string& ChallengeRoomID() const { return mChallengeRoomID; }
    bool OpponentReady() const { return mOpponentReady; }
    int PatternID() const { return mPatternID; }
};

/// Opens the entry confirmation of a challenge, which hands it back to the match screen when the player agrees.
struct EntryChallengeUIData {
    ChallengeDetails mChallengeDetails;
    bool mChallengeRoomFull = false;                    // the match screen is to look for a new match
    bool mIsCarromLikeGame = false;                     // played in real time
    std::optional<platform::ChatMessage> mChatMessage;  // the challenge card that this entry belongs to

    const ChallengeDetails& ChallengeDet() const { return mChallengeDetails; }
    bool RoomFull() const { return mChallengeRoomFull; }
    bool IsCarromLikeGame() const { return mIsCarromLikeGame; }
    const std::optional<platform::ChatMessage>& ChatMessage() const { return mChatMessage; }
};

}  // namespace wb::platform
