#pragma once

namespace wb::platform {

/// The things that the manager has its families do. The manager knows when and in which order; the family that knows
/// how subscribes in its constructor: `On(ClientStep::eGetQuests).Add(this, &QuestsClient::UpdateQuestDetails)`.
enum class ClientStep {
    eInitialize,  ///< The set-up is known; nothing is loaded yet.
    eLoadFiles,   ///< At start-up, once the account and the language are known.
    eSaveFiles,   ///< On the way to the background, on quitting and before the language changes.
    eFrame,       ///< Every frame, after the queue has been served.

    // Requests. Start-up, the return to the foreground and a sign-in each run some of these.
    eRefreshToken,
    eGetSavedData,
    eGetSettings,
    eGetGameDetails,
    eGetQuests,
    eGetBalance,
    eSendCommonDetails,
    eGetProfile,
    eGetAllGames,
    eGetFriends,
    eVerifyPendingPayments,

    eSendPushToken,    ///< A session token or an account id has arrived.
    eStartEngagement,  ///< At start-up with an account, and when one signs in.
    eReportResume,     ///< The last step of a return to the foreground.
    eCancelNotifications,
    eScheduleNotifications,

    eCount
};

}  // namespace wb::platform
