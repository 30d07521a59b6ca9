// The host's two hand-overs: from the game to the platform's screens, and from those to a race.

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/ui/host/MirvoSdkHud.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/host/VelquinMirvoSDK.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/stack/UserInterfaceSystem.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

// Raised with OnStartGameEvent when a challenge starts, in place of the contest's
// ChallengePatternId(), which CurrentPatternId() returns.
constexpr int kChallengePattern = 1;

// Lets a null pointer travel on as "none". Through it SetActiveTournament(nullptr) and
// SetActiveChallenge(nullptr, ...) clear what the contest holds.
template <class T>
std::optional<T> CopyOf(const T* inValue) {
    return inValue ? std::optional<T>(*inValue) : std::nullopt;
}

}  // namespace

// Turns the window over to the platform, waits one turn, then runs inShow. The function is taken
// by value because the routine goes on after its caller has returned, so a reference could be left
// dangling across the wait.
Routine VelquinMirvoSDK::TakeOver(std::function<void()> inShow) {
    ui::Window& window = ui::Window::Current();
    // Read before the switch to portrait below, because SDKUIClosed() gives this value back to the
    // window. Read afterwards, it would be portrait whatever the game used.
    mGameScreenOrientation = window.ScreenOrientation();
    const bool wasLandscape = mGameScreenOrientation == ui::Orientation::LandscapeLeft ||
                              mGameScreenOrientation == ui::Orientation::LandscapeRight;
    mUIisVisible = true;
    window.SetScreenOrientation(ui::Orientation::Portrait);
    // Ends whatever time scale the game left, such as 0 from a pause. SDKUIClosed() puts the
    // orientation back, but not the scale.
    Time::SetScale(1);

    // A game in either landscape orientation waits for the end of this frame; one in portrait,
    // which does not have to turn, waits for the next frame.
    const Wait turn = wasLandscape ? EndOfFrame() : NextFrame();
    co_await turn;
    // An SDKUIClosed() that ran during the wait has cleared the flag, so it is set again before
    // the screens appear.
    mUIisVisible = true;
    inShow();
}

void VelquinMirvoSDK::ShowSdkHud() {
    mSdkHud->Owner().SetActive(true);
}

void VelquinMirvoSDK::Open() {
    Open(nullptr);
}

// Brings up the main menu, or the registration screen for a player who is not logged in, and then
// runs inThen. An empty inThen, as Open() passes, is skipped.
void VelquinMirvoSDK::Open(std::function<void()> inThen) {
    StartRoutine(TakeOver([this, then = std::move(inThen)] {
        // Asked inside the routine, so the login state that counts is the one after the wait and
        // not the one at the call.
        const UserinterfaceType first = IsLoggedIn() ? eMainMenu : eRegistrationUI;
        // A first screen that is already up is not opened a second time, but inThen runs either
        // way.
        if (!IsUIAlreadyOnDisplay(first)) {
            ShowSdkHud();
            DisplayUI(first);
        }
        if (then) then();
    }));
}

// Builds the result screen's payload from the race and the active contest. Tournament mode is
// asked first, and in neither mode the score is dropped.
void VelquinMirvoSDK::SubmitScore(const RaceResult& inResult) {
    // Covers the wait inside TakeOver(), when the result screen is not up yet and
    // IsUIAlreadyOnDisplay() cannot see it. A second call in that time is ignored, so one race
    // does not open two results.
    if (mIsResultOnItsWay) return;
    if (IsInTournamentMode()) {
        // A tournament result on display keeps its place and the new score is ignored, whereas a
        // challenge result on display is closed and replaced.
        if (IsUIAlreadyOnDisplay(eTournamentResultUI)) return;
        ShowResult(eTournamentResultUI, TournamentResultUIData{.mID = ActiveTournament()->Id(),
                                                               .mTournamentDetails = *ActiveTournament(),
                                                               .mLatestScore = inResult.inScore,
                                                               .mSubmitScore = true,
                                                               .mTimeTaken = inResult.inTimeTaken,
                                                               .mLevelNo = inResult.inLevelNo,
                                                               .mScores = inResult.inPlayPattern,
                                                               .mGameStartTimestamp = inResult.inGameStartTimestamp,
                                                               .mGameEndTimestamp = inResult.inGameEndTimestamp});
    } else if (IsInChallengeMode()) {
        // Before the old result screen closes, which ends the active challenge.
        const ChallengeResultUIData result{.mChallengeInfo = *ActiveChallenge(),
                                           .mScore = inResult.inScore,
                                           .mShoulSubmitScore = true,
                                           .mTimeTakenInSecs = inResult.inTimeTaken,
                                           .mLevel = inResult.inLevelNo,
                                           .mPlayInfo = inResult.inPlayPattern,
                                           .mGameStartTimestamp = inResult.inGameStartTimestamp,
                                           .mGameEndTimestamp = inResult.inGameEndTimestamp,
                                           .mPlayerAborted = inResult.inPlayerAborted,
                                           .mOpponentBotScore = inResult.inBotOpponentScore};
        if (IsUIAlreadyOnDisplay(eChallengeResultUI)) Stack().OnClose();
        ShowResult(eChallengeResultUI, result);
    }
}

// Shows a result over a fresh main menu. The payload is captured by value, as the caller's copy is
// gone by the time the routine gets past its wait.
void VelquinMirvoSDK::ShowResult(UserinterfaceType inType, Payload inData) {
    mIsResultOnItsWay = true;
    StartRoutine(TakeOver([this, inType, inData] {
        mIsResultOnItsWay = false;
        ShowSdkHud();
        storage::prefs::SetInt("dontpromo", 1);
        // The menu goes on the stack before the result, so that the result lies on top and closing
        // it leads back to the menu.
        DisplayUI(eMainMenu);
        DisplayUI(inType, inData);
    }));
}

// Gives the window back to the game. Orientation and mUIisVisible are set before
// OnSDKOverlayClosed is raised, so its listeners already find the game's own orientation and a
// platform that counts as hidden. A start still waiting for its session check is failed first.
void VelquinMirvoSDK::SDKUIClosed() {
    AbandonStartGame();
    mSdkHud->Owner().SetActive(false);
    ui::Window::Current().SetScreenOrientation(mGameScreenOrientation);
    mUIisVisible = false;
    OnSDKOverlayClosed.Raise();
    ReportLastPlayedTournament();
}

// The function passed on runs after the session check has succeeded, so a start that fails reports
// no play. The pattern id is also read then, not at the call.
void VelquinMirvoSDK::StartGameEvent(StartAnswer inCallback) {
    StartGame(std::move(inCallback), [this] {
        ReportTournamentPlay();
        return CurrentPatternId();
    });
}

void VelquinMirvoSDK::StartChallengeGameEvent(StartAnswer inCallback) {
    StartGame(std::move(inCallback), [this] {
        ReportChallengePlay();
        return kChallengePattern;
    });
}

// Starts a race in two steps: it parks the callback in mStaringGame and asks whether the session
// is valid. On success inAnnounce reports the play and supplies the pattern id, the event goes
// out, and the callback hears eSuccess. Any other status ends in AbandonStartGame() and eFailed.
void VelquinMirvoSDK::StartGame(StartAnswer inCallback, std::function<int()> inAnnounce) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the later calls need no check.
    if (!inCallback) inCallback = [](RequestStatus) {};
    // One start at a time: the second caller hears eSuspended at once, while the first start goes
    // on undisturbed.
    if (mStaringGame) return inCallback(RequestStatus::eSuspended);
    mStaringGame = std::make_unique<PendingStart>();
    mStaringGame->mCallback = std::move(inCallback);

    const auto onChecked = [this, inAnnounce](RequestStatus status, const SessionValidityInfo*) {
        if (status != RequestStatus::eSuccess) return AbandonStartGame();
        // Taken out of the member before anyone is told. A listener that closes the platform then
        // finds nothing to abandon, so this callback cannot hear eFailed as well as eSuccess, and
        // a new start is possible again.
        const auto start = std::move(mStaringGame);
        OnStartGameEvent.Raise(inAnnounce());
        start->mCallback(RequestStatus::eSuccess);
    };
    // mStaringGame has to be filled before this call, since its address goes into the reply.
    SDK().Session().IsSessionValid({mStaringGame.get(), onChecked});
}

// Fails the pending start, if there is one. Moving it out first empties the member, so the
// callback runs once even if it leads back here, and the local keeps it alive during the call.
void VelquinMirvoSDK::AbandonStartGame() {
    if (const auto start = std::move(mStaringGame)) start->mCallback(RequestStatus::eFailed);
}

// The queue is cleared before the start is failed, so a request that the callback makes in answer
// comes after the clearing and is not swept away with the old ones.
void VelquinMirvoSDK::OnNetworkConnectionCancelled() {
    SDK().Queue().RemoveAPIsThatDoesntSupportAutoReConnection();
    AbandonStartGame();
}

void VelquinMirvoSDK::ReportTournamentPlay() {
    const TournamentBasicDetails* tournament = ActiveTournament();
    if (!tournament) return;
    const PlayerLocalSave& save = SDK().Campaigns().PlayerSaveDetail();
    // The player's save is consulted for targeted tournaments alone; for others the flag is false.
    const bool isFirstCash = tournament->Targetted() && save.IsFirstCashTournamentOrvistanPoweredCategories(
                                                            SDK().GameID(), tournament->Category());
    Events().OnTournamentPlay(tournament->Id(), isFirstCash, UserWalletInfo().CashWinning());
}

void VelquinMirvoSDK::ReportChallengePlay() {
    const ChallengeInfo* challenge = ActiveChallenge();
    if (!challenge) return;
    // Without a profile the report still goes out, with the referral codes of an empty one. A
    // missing room likewise counts as not synchronous.
    const PlayerProfileInfo profile = CopyOf(PlayerProfile()).value_or(PlayerProfileInfo());
    const IPhotonChallenge* room = SDK().Contest().PhotonChallenge();
    Events().OnChallengePlay(challenge->ChallengeDet().ChallengeTemplateID(), *challenge, profile.UsedReferralCode(),
                             profile.YoutuberRefCode(), room && room->IsSynchronousGamePlay(),
                             UserWalletInfo().CashWinning(),
                             SDK().MirvoSDKSettings().IsBotID(challenge->OpponentAccountId()));
}

// Sends nothing without an active tournament, so clearing it through SetActiveTournament(nullptr)
// stays silent.
void VelquinMirvoSDK::ReportLastPlayedTournament() {
    if (!ActiveTournament()) return;
    OrvistanEvents().SendLastPlayedGame(SDK().GameID());
    OrvistanEvents().SendLastPlayedTournament(SDK().GameID(), ActiveTournament()->Id());
}

const TournamentBasicDetails* VelquinMirvoSDK::ActiveTournament() const {
    return SDK().Contest().ActiveTournament();
}

const ChallengeInfo* VelquinMirvoSDK::ActiveChallenge() const {
    return SDK().Contest().ActiveChallenge();
}

void VelquinMirvoSDK::SetActiveTournament(const TournamentBasicDetails* inTournament) {
    SDK().Contest().SetActiveTournament(CopyOf(inTournament));
    ReportLastPlayedTournament();
}

void VelquinMirvoSDK::SetActiveChallenge(const ChallengeInfo* inChallenge, int inChallengePatternId,
                                         const std::string& inOpponentId) {
    SDK().Contest().SetActiveChallenge(CopyOf(inChallenge), inChallengePatternId, inOpponentId);
    // Read back from the contest, so that what is reported is what it now holds. After a null
    // there is normally nothing, and the method ends here.
    const ChallengeInfo* challenge = ActiveChallenge();
    if (!challenge) return;
    OrvistanEvents().SendLastPlayedGame(SDK().GameID());
    OrvistanEvents().SendLastPlayedChallenge(SDK().GameID(), challenge->ChallengeDet().ChallengeTemplateID(),
                                             challenge->RoomID());
}

// No tournament counts as expired, and so does less than one whole second: with 0.5 seconds left
// this is true, with 1 second it is false.
bool VelquinMirvoSDK::ActiveTournamentExpired() const {
    return !ActiveTournament() || ActiveTournament()->GetRemainingTime(SDK().CurrentTime()).TotalSeconds() < 1;
}

// Returns 0 outside both modes. Tournament mode must imply an active tournament, because the
// pointer is followed without a check.
int VelquinMirvoSDK::CurrentPatternId() const {
    if (IsInTournamentMode()) return ActiveTournament()->PatternId();
    return IsInChallengeMode() ? SDK().Contest().ChallengePatternId() : 0;
}

// Call this only while the contest has such a challenge. The pointer can be null, as the check in
// ReportChallengePlay() shows, and it is followed here unchecked.
IPhotonChallenge& VelquinMirvoSDK::PhotonChallenge() const {
    return *SDK().Contest().PhotonChallenge();
}

ISynchronousPhotonChallenge& VelquinMirvoSDK::SynchronousPhotonChallenge() const {
    return *SDK().Contest().SynchronousPhotonChallenge();
}

std::string_view VelquinMirvoSDK::GameVersionForPhotonSyncGamePlay() const {
    return SDK().Contest().GameVersionForPhotonSyncGamePlay();
}

bool VelquinMirvoSDK::IsInTournamentMode() const {
    return SDK().Contest().IsInTournamentMode();
}

bool VelquinMirvoSDK::IsInChallengeMode() const {
    return SDK().Contest().IsInChallengeMode();
}

}  // namespace wb::platform
