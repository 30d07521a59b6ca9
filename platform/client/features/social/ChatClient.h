#pragma once

#include <optional>
#include <string>

#include "platform/client/features/social/ChatRecords.h"
#include "platform/client/features/social/SocialFamily.h"

namespace wb::platform {

using AnnouncementRequestInfo = BasicGameRequestData;

/// The global room, the tournaments' rooms and the announcements. Messages arrive only when they are asked for.
class ChatClient : public SocialFamily {
public:
    using SocialFamily::SocialFamily;

    const std::string& GlobalChatRoomId() const;

    /// Asks for a page, counted from 1, and returns the copy kept from the last time, if any.
    std::optional<ChatMessagesServerInfo> GetMessagesForTournament(const std::string& inRoomId, ChatRoomType inRoomType,
                                                                   int inCount, int inPage,
                                                                   Reply<ChatMessagesServerInfo> inCallback);
    /// Asks for the messages after the given one. Copies are kept and returned only when none is given.
    std::optional<ChatMessagesServerInfo> GetMessagesForTournament(const std::string& inRoomId, ChatRoomType inRoomType,
                                                                   int inCount, int inPage,
                                                                   const std::string& inLastMessageId,
                                                                   Reply<ChatMessagesServerInfo> inCallback);
    /// The answer is the reply's `Count`.
    void GetNewMessagesCountForTournament(const std::string& inRoomId, ChatRoomType inRoomType, int inCount, int inPage,
                                          const std::string& inLastMessageId, Reply<ChatMessagesServerInfo> inCallback);

    /// The text goes as it is. Under a chat ban nothing is sent and no callback comes.
    void SendChatMessage(const std::string& inRoomId, const std::string& inText, ChatRoomType inRoomType,
                         ChatMessageType inMessageType, bool inAsAdmin, Reply<ServerBasicData> inCallback);
    void ReportMessage(const std::string& inRoomId, bool inDelete, ChatRoomType inRoomType,
                       const std::string& inMessageId, Reply<ServerBasicData> inCallback);

    /// Does nothing, and never calls back, while nobody is signed in.
    void GetAllAnnouncements(Reply<AnnouncementServerInfo> inCallback);
    /// True too for a time that cannot be compared.
    bool IsUnReadAnnouncement(const std::string& inTimeStamp) const;
    void SetAnnouncementTimeStamp(const std::string& inTimeStamp);

private:
    ChatMessagesRequestInfo PageRequest(const std::string& inRoomId, ChatRoomType inRoomType, int inCount, int inPage,
                                        std::optional<std::string> inLastMessageId = std::nullopt) const;
    std::optional<ChatMessagesServerInfo> GetKeptPage(const char* inFolder, const ChatMessagesRequestInfo& inBody,
                                                      Reply<ChatMessagesServerInfo> inCallback);
};

}  // namespace wb::platform
