/*
 * Turns a listed player into a request for a screen: the chat with that player, their profile, or
 * the note for an official account. Each function fills a payload and passes it to the host's
 * DisplayUI, and none of them keeps state. The chat takes its room id from the two account ids.
 */
#include "platform/screens/common/PlayerLinks.h"

#include <algorithm>

#include "engine/text/Text.h"

#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {

std::string PersonalRoomId(const std::string& inOneId, const std::string& inOtherId) {
    // With "b7" and "a3" the comparison is not negative, so the second id goes first and gives
    // "a3_b7"; swapping the arguments gives the same text.
    return text::CompareCultureAware(inOneId, inOtherId) < 0 ? inOneId + '_' + inOtherId : inOtherId + '_' + inOneId;
}

void OpenPersonalChat(const ListedPlayer& inPlayer, ChatPurpose inPurpose, std::string inFromUI, bool inIsOnline,
                      std::optional<std::string> inBlockerId) {
    // A missing blocker id becomes kCheckIfIBlocked, while "" is passed on as it is, so "not
    // known" and "nobody" stay apart.
    Host().DisplayUI(UserinterfaceType::ePersonalChatUI,
                     ChatThreadInfo{.mSenderId = inPlayer.AccountId(),
                                    .mSenderName = inPlayer.Name(),
                                    .mProfilePicUrl = inPlayer.PicUrl(),
                                    .mProfilePicHash = inPlayer.PicHash(),
                                    .mProVersionUser = inPlayer.ProVersionUser(),
                                    .mRoomID = PersonalRoomId(SDK().AccountId(), inPlayer.AccountId()),
                                    .mBlockerAccountID = inBlockerId.value_or(kCheckIfIBlocked),
                                    .mShouldOpenMoreGamesPanel = inPurpose == ChatPurpose::eBattle,
                                    .mIsOnline = inIsOnline,
                                    .mFromUI = std::move(inFromUI)});
}

bool OpenPlayerProfile(const ListedPlayer& inPlayer) {
    if (inPlayer.AccountId().empty() || inPlayer.AccountId() == SDK().AccountId()) return false;
    // A screen opens here as well, yet the result is false, so a caller must not read false as
    // "nothing was shown".
    if (inPlayer.Official()) {
        Host().DisplayUI(UserinterfaceType::eOfficialsUI, OfficialUIData{inPlayer.Name()});
        return false;
    }
    Host().DisplayUI(UserinterfaceType::eFriendsProfile, FriendsAccountDetails{inPlayer.AccountId()});
    return true;
}

}  // namespace wb::platform
