#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/PersonalChatRecords.h"

namespace wb::ui {
class Widget;
}

namespace wb::platform {

/// What the battle zone may ask of the personal chat in which it lives.
class IPersonalChat {
public:
    /// Empty when the chat was opened without a conversation.
    virtual const ChatThreadInfo& ChatThreadData() const = 0;

    /// Loads the conversation afresh.
    virtual void ReInitialize(const ChatThreadInfo& inThread) = 0;
    virtual void EnableLoading(bool inEnable) = 0;

    /// Puts a challenge card into the conversation.
    virtual void SendChallengeMessage(const std::string& inChallengeTemplateID, const std::string& inChallengeRoomID,
                                      const ChallengeDetails& inChallengeDetails, const std::string& inGameID) = 0;

    /// Asks for newer messages, and then for the state of the open cards.
    virtual void Poll() = 0;

    /// Whether a text came before the card with that id; with no id, before the newest message.
    virtual bool isAlreadyMessaged(const std::string& inMessageId) const = 0;

protected:
    ~IPersonalChat() = default;
};

/// What the personal chat asks of the panel that sends a challenge and waits for the other player.
///
/// The chat adds the registered controller "BattleZoneTimerUI" to a hidden object in a `Slot` as wide as the page and
/// as high as the panel's `implicitHeight`, in place of its games. It hides that object again when it is done with it.
class IBattleZoneTimer {
public:
    /// Once, when the chat has made the panel. `inOverlays` is a `Slot` over the whole chat, for the cancel question.
    virtual void UseOverlays(ui::Widget& inOverlays) = 0;

    /// The chat is being opened: forgets a completed cancel.
    virtual void OnInitialize() = 0;
    virtual void Initialize(std::function<void()> inTimerFinishCallback, const std::string& inGameId,
                            const ChallengeDetails& inDetails, IPersonalChat& inPersonalChatUI,
                            std::function<void()> inCancelChallengeCallback) = 0;
    virtual void OnResume() = 0;

    virtual bool TimerRunning() const = 0;
    virtual bool CanClose() const = 0;
    virtual bool CancelPanelActive() const = 0;
    virtual void ShowCancelPanel(bool inShow) = 0;

protected:
    ~IBattleZoneTimer() = default;
};

/// One of the two players of a battle zone.
struct ProfileDetails {
    std::string mPicHash;
    std::string mPicURL;
    std::int64_t mChallengeWonCount = 0;  // against the other
    std::string mName;
    std::string mSenderAccountId;

    const std::string& PicHash() const { return mPicHash; }
    const std::string& PicURL() const { return mPicURL; }
    std::int64_t ChallengeWonCount() const { return mChallengeWonCount; }
    const std::string& Name() const { return mName; }
    const std::string& SenderAccountId() const { return mSenderAccountId; }
};

/// Opens the battle zone's list of games. It closes with a `ChallengeDetails`, or else with a bool: true when it was
/// opened directly, which closes the chat too.
struct BattleZoneAllGamesUIData {
    /// This player and the opponent. The first is empty when the chat opened the list directly.
    using Players = std::array<std::optional<platform::ProfileDetails>, 2>;

    Players mProfileDetails;
    Handle<IPersonalChat> mPersonalChatUI;
    ChatThreadInfo mChatThreadInfo;

    const Players& ProfileDetails() const { return mProfileDetails; }
    IPersonalChat* PersonalChatUIInstance() const { return mPersonalChatUI; }
    const ChatThreadInfo& ChatThreadData() const { return mChatThreadInfo; }
};

/// Opens the battle zone's choice of fees. It closes with a `ChallengeDetails`, or with nothing.
struct BZFeesData {
    std::optional<AdvanceGameDetails> mGameDetails;  // empty when the catalogue lacks the game
    platform::ChatThreadInfo mChatThreadData;

    const std::optional<AdvanceGameDetails>& GameDetails() const { return mGameDetails; }
    const platform::ChatThreadInfo& ChatThreadInfo() const { return mChatThreadData; }
};

}  // namespace wb::platform
