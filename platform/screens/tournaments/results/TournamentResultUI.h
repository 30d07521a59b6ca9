#pragma once

#include "platform/screens/tournaments/results/TournamentStandingUI.h"

namespace wb::platform {

/// What the player sees after a tournament race, whose score it submits, or from a push notification.
class TournamentResultUI : public TournamentStandingUI {
public:
    TournamentResultUI() : TournamentStandingUI(UserinterfaceType::eTournamentResultUI) {}

private:
    enum class Submission { eDue, eUnderWay, eDone };

    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void RequestRows() override;
    bool IsWaitingForServer() const override;

    void OpenFromNotification(const std::string& inTournamentId);
    void SubmitScoreToServer();
    void OnScoreSubmitted(RequestStatus inStatus, const TournamentLeaderboard* inReply);
    void OnSessionStatus(bool inExpired);
    static void ReportRank(const TournamentResultUIData& inRace, const LeaderboardElement& inEntry);
    Routine WaitAndDisplayFeedBackUI();

    Submission mSubmission = Submission::eDone;
};

/// The standing in a running tournament when no race has just been played.
class TournamentResultUIFromHistory : public TournamentStandingUI {
public:
    TournamentResultUIFromHistory() : TournamentStandingUI(UserinterfaceType::eTournamentResultUIFromHistory) {}

private:
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
};

}  // namespace wb::platform
