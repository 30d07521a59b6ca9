#pragma once

#include <optional>

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/screens/social/chat/messages/ChatEntry.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "platform/ui/widgets/Countdown.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct ChallengeNotificationDetails;

/// What the match screen is opened with when the player takes a card up.
ChallengeNotificationDetails ChallengeOfCard(const ChatMessage& inCard, const ChatThreadInfo& inThread);

/// The conversation that a challenge card lies in.
class IChallengeCardHost : public IPersonalChat {
public:
    /// The player is waiting for the answer to a challenge of their own.
    virtual bool IsTimerRunning() const = 0;

protected:
    ~IChallengeCardHost() = default;
};

/// A challenge in a conversation: its game, prize, expiry and state, and for the challenged player its two buttons.
class ChallengeCard : public ui::Controller {
public:
    explicit ChallengeCard(Handle<IChallengeCardHost> inPersonalChatUI)
        : mPersonalChatUI(std::move(inPersonalChatUI)) {}

    void Initialize(SharedChatEntry inEntry);
    /// Renders the card again while the conversation is in front and its outcome is open.
    void RefreshMessage();

    /// A text key, and one of the view's looks.
    struct Status {
        const char* mKey;
        const char* mLook;
    };

private:
    void Bind(ui::View& view) override;
    const ChatMessage& Message() const { return mEntry->mMessage; }
    ChallengeState State() const;
    TimeSpan RemainingTime() const;
    bool AwaitsAnswer() const;

    /// As `Initialize`, but it says "opp" of another player's timed-out card.
    void RefreshData();
    void Render(bool inIsRefresh);
    void ShowChallengeCardLoading(bool inShow);
    void ShowGame();
    void ShowExpiry();
    void UpdateChallengeCardStatus(Status inStatus, bool inHideButtons);
    void OnChallengeDetailsUpdate(const ChallengeDetails& inDetails);
    void OnClickAcceptChallengeButton();
    void OnClickDeclineChallenge();
    void ReportAnswer(bool inAccepted);

    Handle<IChallengeCardHost> mPersonalChatUI;
    Handle<ui::Button> mAccept;
    Handle<ui::Label> mExpiryText;
    Handle<ui::Label> mPrizePoolText;
    RemotePicture mGameIcon;
    Countdown mCountdown{Countdown::Carried{}};  // its part of a second runs on when the card is shown again
    SharedChatEntry mEntry;
    std::optional<ChallengeDetails> mChallengeDetails;
};

}  // namespace wb::platform
