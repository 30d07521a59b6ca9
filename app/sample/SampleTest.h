#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/View.h"
#include "platform/client/features/GamePlayInfo.h"

namespace wb::app {

/// All that a host of the platform has to do, around a minimal game: a countdown in which every tap is a point.
class SampleTest final : public ui::Controller {
public:
    static constexpr char kProductId[] = "com.Velquin.rallapp_pro";

    /// Begins a run with the sample's scene.
    static void StartRun();

    void Configure(Fields& field) override;

private:
    std::optional<ui::Theme> ViewTheme() const override { return ui::Theme::Game; }
    void Bind(ui::View& view) override;
    void OnStart() override;
    void OnFrame() override;

    void OnOverlayClosed();
    void OnClickOpenSDKUI();
    void StartGame();
    void OnClickClickMe();
    void OnClickEnd();
    void RunTimer();
    void EndGame();

    void ShowGame(bool inPlaying);
    void ShowScore();
    void ShowOpponentScore();
    bool IsSynchronousGamePlay() const;
    /// The time is not used.
    std::int64_t ChallengeOpponentCurrentScore(float inTime) const;
    void SendLiveScore() const;

    Handle<ui::Widget> m_GameMainMenu;
    Handle<ui::Widget> m_GameGamePlay;
    Handle<ui::Bar> m_TimeBar;
    Handle<ui::Label> m_ScorePlayText;
    Handle<ui::Label> m_ScoreText;
    Handle<ui::Label> mOpponentScoreText;
    float m_MaxGameTime = 100;  // seconds, as the other times are

    bool mCanStartGame = false;  // the platform has asked for a game, which waits for its screens to close
    bool mIsGameStarted = false;
    float mRemainingGameTime = 0;
    std::int64_t mScore = 0;
    std::vector<platform::ScoreTimeHolder> recordedScore;
    std::int64_t mTimespend = 0;  // the time stamp of the last point of the pattern
    float mTimeElapsed = 0;       // since that point
};

}  // namespace wb::app
