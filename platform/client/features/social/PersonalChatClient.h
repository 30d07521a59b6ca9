#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/client/features/social/SocialFamily.h"

namespace wb::platform {

/// Conversations between two players. A reply of status `eChatBlocked` is an answer too, and carries its messages.
/// While nobody is signed in the reading requests are not sent and never call back.
class PersonalChatClient : public SocialFamily {
public:
    using SocialFamily::SocialFamily;

    /// Asks for a page, counted from 1, and returns the copy kept from the last time, if any.
    std::optional<ChatThreadsServerInfo> GetAllPersonalChatThreads(int inPage, int inCount, bool inOnlyBots,
                                                                   Reply<ChatThreadsServerInfo> inCallback);
    std::optional<ChatMessagesServerInfo> GetPersonalMessagesForThread(int inPage, int inCount,
                                                                       const std::string& inRoomId,
                                                                       Reply<ChatMessagesServerInfo> inCallback);
    /// Asks for the messages after the given one. Copies are kept and returned only when none is given.
    std::optional<ChatMessagesServerInfo> GetPersonalMessagesForThread(int inPage, int inCount,
                                                                       const std::string& inRoomId,
                                                                       const std::string& inLastMessageId,
                                                                       Reply<ChatMessagesServerInfo> inCallback);
    /// Reads messages again, to learn what has become of challenge cards.
    void GetPersonalThreadMessagesForID(const std::string& inRoomId, std::vector<std::string> inMessageIds,
                                        Reply<ChatMessagesServerInfo> inCallback);

    /// The two challenge ids belong to a card, and are empty for a text.
    void SendPersonalMessageForThread(const std::string& inRoomId, const std::string& inText, ChatRoomType inRoomType,
                                      ChatMessageType inMessageType, const std::string& inReceiverId,
                                      const std::string& inReceiverPicUrl, const std::string& inReceiverName,
                                      bool inReceiverIsPro, const std::string& inChallengeTemplateId,
                                      const std::string& inChallengeRoomId, Reply<ServerBasicData> inCallback);

private:
    ChatMessagesRequestInfo PageRequest(int inPage, int inCount, const std::string& inRoomId) const;
    static CacheKey ThreadPageKey(const std::string& inRoomId, int inPage, int inCount);
};

}  // namespace wb::platform
