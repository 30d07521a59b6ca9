#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

struct ChatThreadInfo;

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

}  // namespace wb::platform
