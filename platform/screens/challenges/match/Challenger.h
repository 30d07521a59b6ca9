/*
 * Carries an opponent's account ID, picture, name and pro flag from one record type to another.
 * Two overloads turn a chat thread or a profile into a player record, and SetChallenger() goes the
 * other way, writing a player into a received challenge as its thread.
 */
#pragma once

#include <string>

#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/client/features/social/PlayerRecords.h"
#include "platform/ui/payloads/ChallengePayloads.h"

/// The same opponent comes as a chat thread, as a player of a match or as a profile.
namespace wb::platform {

// ChallengeToPlay() uses this to take a battle-zone opponent's name and picture from the thread.
inline ChallengerDetailsServerResponse ChallengerOf(const ChatThreadInfo& inThread) {
    return ChallengerDetailsServerResponse({.mAccountId = inThread.SenderAccountId(),
                                            .mPicHash = inThread.ProfilePicHash(),
                                            .mPicUrl = inThread.SenderProfilePicURL(),
                                            .mName = inThread.SenderName(),
                                            .mProVersionUser = inThread.ProVersionUser()});
}

// The account ID is a parameter of its own, as nothing here reads one from the profile.
inline ChallengePlayer ChallengerOf(const FriendProfileInfo& inProfile, const std::string& inAccountId) {
    return {.mAccountId = inAccountId,
            .mPicHash = inProfile.PicHash(),
            .mPicUrl = inProfile.PicURL(),
            .mName = inProfile.Name(),
            .mProVersionUser = inProfile.ProVersionUser()};
}

/// Keeps the sender in the challenge's chat thread.
inline void SetChallenger(ChallengeNotificationDetails& inChallenge, const ChallengePlayer& inSender) {
    // Puts a new thread object in place of the old one, so a holder of the earlier pointer does
    // not see the change. The challenge's room and game IDs have to be set before this call.
    inChallenge.mChatThreadInfo =
        std::make_shared<ChatThreadInfo>(ChatThreadInfo{.mSenderId = inSender.AccountId(),
                                                        .mSenderName = inSender.Name(),
                                                        .mProfilePicUrl = inSender.PicUrl(),
                                                        .mProfilePicHash = inSender.PicHash(),
                                                        .mProVersionUser = inSender.ProVersionUser(),
                                                        .mRoomID = inChallenge.ChallengeRoomID(),
                                                        .mGameId = inChallenge.GameID()});
}

}  // namespace wb::platform
