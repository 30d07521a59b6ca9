/*
 * Plays a timed tapping game in step with the tournament platform. A start request from the
 * platform is only noted; StartGame runs when the overlay closes, and RunTimer then counts down in
 * each frame until EndGame submits the score and its pattern. The practice button starts a game
 * without a request, and outside tournament and challenge mode the end leads straight back to the
 * menu. Two flags, one for a waiting request and one for a running game, connect the callbacks
 * with the frames.
 */
#include "app/sample/SampleTest.h"

#include "app/launcher/NativeSide.h"
#include "app/sample/SampleNotifications.h"
#include "app/sample/SampleTools.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "platform/engagement/analytics/SampleAnalyticEventLogger.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::app {
namespace {

using platform::Host;

constexpr int kPatternStepSeconds = 3;

}  // namespace

WB_REGISTER_COMPONENT(SampleTest);

void SampleTest::StartRun() {
    // Comes before the scene, whose OnStart initializes the platform.
    StartNativeSide();
    Template("Scenes/Sample").Instantiate();
}

void SampleTest::Configure(Fields& field) {
    field("m_MaxGameTime", m_MaxGameTime);
}

void SampleTest::Bind(ui::View& view) {
    m_GameMainMenu = view.Item("menu");
    m_GameGamePlay = view.Item("game");
    m_TimeBar = view.Bar("time");
    m_ScorePlayText = view.Label("score");
    m_ScoreText = view.Label("lastScore");
    mOpponentScoreText = view.Label("opponentScore");
    view.Button("open").OnClick(this, &SampleTest::OnClickOpenSDKUI);
    view.Button("practice").OnClick(this, &SampleTest::StartGame);
    view.Button("clickMe").OnClick(this, &SampleTest::OnClickClickMe);
    view.Button("end").OnClick(this, &SampleTest::OnClickEnd);
    view.Attach<SampleTools>("tools");
}

void SampleTest::OnStart() {
    platform::VelquinMirvoSDK& host = Host();
    host.Initialize({.mProductId = kProductId,
                     .mAppSecret = storage::settings::Text("platform.appSecret"),
                     .mStoreVersion = std::string(platform::VelquinRallSDKManager::SDKVersion()),
                     .mServerAddress = storage::settings::Text("platform.serverAddress"),
                     .mServerType = platform::OrvistanServer::eDevelopement,
                     .mLocalNotificationScheduler = std::make_shared<SampleLocalNotificationScheduler>(),
                     .mPushNotificationReceiver = std::make_shared<SamplePushNotificationReceiver>()});
    host.RegisterForMirvoSDKEvents(std::make_shared<platform::SampleAnalyticEventLogger>());
    host.OnSDKOverlayClosed.Add(this, &SampleTest::OnOverlayClosed);
    host.OnStartGameEvent.Add(this, [this](int /*pattern*/) { mCanStartGame = true; });
    ShowGame(false);
    host.PhotonChallenge().PhotonOpponentleft.Add(this, [](platform::ConnectionStatusEventArg inEvent) {
        if (inEvent.Status) log::Warning("Player Left");
    });
}

void SampleTest::OnFrame() {
    ShowOpponentScore();
    RunTimer();
}

void SampleTest::OnOverlayClosed() {
    // StartGame clears the flag, so closing the overlay a second time does not restart the game.
    if (mCanStartGame) {
        StartGame();
    } else if (!mIsGameStarted) {  // a notification may have opened the platform over a game
        ShowGame(false);
    }
}

void SampleTest::OnClickOpenSDKUI() {
    Host().Open();
}

void SampleTest::StartGame() {
    mOpponentScoreText->SetText("0");
    mCanStartGame = false;
    mIsGameStarted = true;
    mRemainingGameTime = m_MaxGameTime;
    mScore = 0;
    // The pattern and both of its clocks restart together, so that the time stamps of a new game
    // begin at 3 again.
    recordedScore.clear();
    mTimespend = 0;
    mTimeElapsed = 0;
    ShowScore();
    ShowGame(true);
}

void SampleTest::OnClickClickMe() {
    ++mScore;
    ShowScore();
    SendLiveScore();
}

void SampleTest::OnClickEnd() {
    mRemainingGameTime = 0;
    m_TimeBar->SetFill(0);
    EndGame();
}

void SampleTest::RunTimer() {
    // Between games the bar is full, which also replaces the 0 that OnClickEnd sets.
    if (!mIsGameStarted) return m_TimeBar->SetFill(1);
    mTimeElapsed += Time::UnscaledDelta();
    mRemainingGameTime -= Time::UnscaledDelta();
    // Strictly more than the step: with frames of 0.5 s the first point is taken at 3.5 s and
    // stamped 3.
    if (mTimeElapsed > kPatternStepSeconds) {
        mTimeElapsed = 0;
        mTimespend += kPatternStepSeconds;
        recordedScore.push_back({mTimespend, mScore});
        SendLiveScore();
    }
    m_TimeBar->SetFill(mRemainingGameTime / m_MaxGameTime);
    // The button and the timer both end a game through EndGame.
    if (mRemainingGameTime <= 0) EndGame();
}

void SampleTest::EndGame() {
    // Cleared first, so that RunTimer does not end the same game again in the next frame.
    mIsGameStarted = false;
    if (!Host().IsInTournamentMode() && !Host().IsInChallengeMode()) return ShowGame(false);
    // The view stays as it is after a submission; OnOverlayClosed later goes back to the menu,
    // because no game is running. With a limit of 100 s and 0.5 s left, the time taken is 99.5 s.
    Host().SubmitScore(
        {.inScore = mScore, .inTimeTaken = m_MaxGameTime - mRemainingGameTime, .inPlayPattern = recordedScore});
}

void SampleTest::ShowGame(bool inPlaying) {
    m_GameMainMenu->SetVisible(!inPlaying);
    m_GameGamePlay->SetVisible(inPlaying);
}

void SampleTest::ShowScore() {
    m_ScorePlayText->SetText(std::to_string(mScore));
    m_ScoreText->SetText(std::to_string(mScore));
}

bool SampleTest::IsSynchronousGamePlay() const {
    return Host().PhotonChallenge().IsSynchronousGamePlay();
}

std::int64_t SampleTest::ChallengeOpponentCurrentScore(float /*inTime*/) const {
    return IsSynchronousGamePlay() ? static_cast<std::int64_t>(Host().PhotonChallenge().GetOpponentsScore()) : 0;
}

void SampleTest::ShowOpponentScore() {
    if (!mOpponentScoreText) return;
    // Settled before the score is asked for, because ChallengeOpponentCurrentScore answers 0 here,
    // which would look like a real score.
    if (!IsSynchronousGamePlay()) return mOpponentScoreText->SetText("-");
    const std::int64_t score = ChallengeOpponentCurrentScore(mRemainingGameTime);
    // A score of -1 shows as a dash, while 0 is shown as a number.
    mOpponentScoreText->SetText(score == -1 ? "-" : std::to_string(score));
}

void SampleTest::SendLiveScore() const {
    // Called on each tap and at each recorded point, so the score is also sent while the player
    // does not tap.
    if (Host().IsInChallengeMode()) Host().PhotonChallenge().SetPlayerScore(static_cast<double>(mScore), false);
}

}  // namespace wb::app
