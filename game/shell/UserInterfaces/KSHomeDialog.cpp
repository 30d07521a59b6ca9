/*
 * Runs the home screen with its practice and contest buttons, contest card, winners strip and
 * banner. On creation it probes the network, and the result decides about the practice button and
 * the fetch of the winners. The entry animation's start subscribes to the platform's start event
 * and to settings updates and sets the looping tweens going; its end fills the labels if the texts
 * are there. Practice loads the race scene and destroys the dialog, a game started by the platform
 * closes it, and settings or upgrade only deactivate it.
 */
#include "game/shell/UserInterfaces/KSHomeDialog.h"

#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Window.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/race/audio/AudioManager.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/KSUtilities.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/UserInterfaces/KSDialogManager.h"
#include "game/shell/UserInterfaces/WinnersStrip.h"
#include "game/shell/config/KSGameSettingsConfigManager.h"
#include "game/shell/config/KSLocalizationManager.h"
#include "game/shell/state/ControlSystem.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/engagement/analytics/AnalyticsManager.h"
#include "platform/ui/host/Texts.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {

/// The line of the contest card that says how long contests run.
class KSContestPanel : public ui::Controller {
public:
    void UpdateContent() {
        // The dialog calls this on each showing, also when the panel itself is switched off.
        if (!Owner().IsActiveSelf()) return;
        mTimer->Show();
        mContestDurationDetails->Show();
    }

private:
    void Bind(ui::View& view) override {
        mTimer = view.Label("timer");
        mContestDurationDetails = view.Item("duration");
    }

    void OnEnabled() override { UpdateContent(); }

    void OnFrame() override {
        mTimeLapsed += Time::Delta();
        if (mTimeLapsed < 1) return;
        // Subtracting keeps the remainder, so the rhythm does not drift: 1.25 seconds leave 0.25
        // for the next round.
        mTimeLapsed -= 1;
        mTimer->Show();
        mContestDurationDetails->Show();
    }

    Handle<ui::Label> mTimer;
    Handle<ui::Widget> mContestDurationDetails;
    float mTimeLapsed = 0;  // seconds of game time since the line was last shown
};

namespace {

constexpr char kPlayNowKey[] = "zorvane_play_now";
constexpr char kBannerLinkKey[] = "wb_url";  // the platform's texts may name the banner's page; by default they do not
constexpr char kNetworkRoutine[] = "NetworkAvailablity";

std::string GameText(const std::string& key) {
    return KSLocalizationManager::SharedInstance().GetStringForKey(key);
}

std::string PlatformOrGameText(const std::string& key) {
    const std::string text = platform::GetLocalizedString(key);
    // A platform text equal to its key counts as missing, and the game's own text takes its place.
    return text == key ? GameText(key) : text;
}

}  // namespace

WB_REGISTER_COMPONENT(KSHomeDialog);

KSHomeDialog* KSHomeDialog::Current() {
    // Null when no dialog is in view, and also when the current one is of another class.
    return dynamic_cast<KSHomeDialog*>(KSDialogManager::SharedInstance().CurrentDialog());
}

void KSHomeDialog::Bind(ui::View& view) {
    mWinnerDetails = view.Attach<WinnersStrip>("winnersStrip");
    mContestPanel = view.Attach<KSContestPanel>("contestPanel");
    mPracticeModeBtn = view.Button("practice").OnClick(this, &KSHomeDialog::OnClickPracticePlay);
    mRegisterNowButton = view.Button("contest").OnClick(this, &KSHomeDialog::OnClickContestMode);
    mRalloonBanner = view.Button("banner").OnClick(this, &KSHomeDialog::OnClickRalloonBanner);
    view.Button("settings").OnClick(this, &KSHomeDialog::OnSettingsClicked);
    view.Button("upgrade").OnClick(this, &KSHomeDialog::OnUpgradeClicked);
    mZorvaneContestTitle = view.Label("contestTitle");
    mContextDescription = view.Label("contestDescription");
    mContestPrizeAmmount = view.Label("contestPrize");
    mWinnerIconText = view.Label("winnersTitle");
    mTapToPlayText = view.Label("tapToPlay");
    mShine = view.Item("shine");
    mRallBannerText = view.Label("bannerText");
    mPoweredByText = view.Label("poweredBy");
}

void KSHomeDialog::OnCreated() {
    CheckNetwork();
    SetDialogPresets(DialogPreDisplayAction::eNone);
    mShine->Hide();
    KSLocalizationManager::SharedInstance().OnTextsUpdated.Add(this, [this] {
        // An update that arrives while another dialog is current is skipped here; the labels are
        // then filled when this dialog's next entry completes.
        if (Current() == this) UpdateLabels();
    });
}

void KSHomeDialog::UpdateDetails(const std::any&) {
    AnimateTapToPlay();
    mContestPanel->UpdateContent();
}

void KSHomeDialog::OnEntryAnimationStart() {
    Dialog::OnEntryAnimationStart();
    // Removed again when the exit starts or when the event first fires.
    platform::Host().OnStartGameEvent.Add(this, &KSHomeDialog::StartMultiplayerGameMode);
    KSGameSettingsConfigManager::SharedInstance().OnGameSettingConfigUpdated.Add(
        this, &KSHomeDialog::OnGameSettingConfigUpdated);
    AnimateTapToPlay();
    AnimateRegisterNow();
    RalloonBannerRelatedLocalization();
}

void KSHomeDialog::OnEntryAnimationComplete() {
    Dialog::OnEntryAnimationComplete();
    // A key that comes back as its own text means that the texts are not there yet; the labels
    // then wait for OnTextsUpdated.
    if (GameText(kPlayNowKey) != kPlayNowKey) UpdateLabels();
}

void KSHomeDialog::OnExitAnimationStart() {
    mWinnerDetails->DisableBannerScroll();
    platform::Host().OnStartGameEvent.RemoveAll(this);
    Dialog::OnExitAnimationStart();
}

void KSHomeDialog::UpdateLabels() {
    mRegisterNowButton->SetText(GameText(kPlayNowKey));
    mZorvaneContestTitle->SetText(GameText("zorvane_contest_title"));
    mContextDescription->SetText(GameText("zorvane_contest_description"));
    mContestPrizeAmmount->SetText(GameText("zorvane_contest_prize_ammount"));
    mWinnerIconText->SetText(GameText("zorvane_winner_text"));
}

void KSHomeDialog::CheckNetwork() {
    // Stops an earlier probe first, so that only the newest one decides about the button and the
    // winners.
    StopRoutine(kNetworkRoutine);
    if (Owner().IsActive()) StartRoutine(kNetworkRoutine, NetworkAvailablity());
}

Routine KSHomeDialog::NetworkAvailablity() {
    net::Transfer probe(net::Request::Get(storage::settings::Text("legacy.probeAddress")));
    // The wait comes before the test, so the result is handled a frame after the start at the
    // earliest.
    do {
        co_await NextFrame();
    } while (!probe.IsDone());
    CheckForPracticePlayMode(probe.Result().Ok());
}

void KSHomeDialog::CheckForPracticePlayMode(bool isNetworkAvailable) {
    if (!isNetworkAvailable) return OnOffline();
    // Practice is offered to players who are not logged in and, through OnOffline, to everyone
    // without a connection.
    ShowPracticeModeButton(!platform::Host().IsLoggedIn());
    FetchWinnerDetails();
}

void KSHomeDialog::OnOffline() {
    ShowPracticeModeButton(true);
    mWinnerDetails->DisableBannerScroll();
}

void KSHomeDialog::ShowPracticeModeButton(bool showBtn) {
    mPracticeModeBtn->SetVisible(showBtn);
}

void KSHomeDialog::FetchWinnerDetails() {
    const auto onReply = [this](platform::RequestStatus status,
                                const platform::ZorvaneTournamentWinnerServerInfo* reply) {
        // A failed request or an empty list leaves the winners strip as it was.
        if (!platform::IsOk(status, reply)) return;
        if (!reply->WinnersList().empty()) mWinnerDetails->UpdateWinnersInfo(reply->WinnersList());
    };
    platform::SDK().Games().GetZorvaneGameWinnersList({this, onReply});
}

void KSHomeDialog::OnClickPracticePlay() {
    KSMainGameController::SharedInstance().SetGameMode(eGameMode::ePractice);
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeEndless);
    SceneLoader::LoadScene(SceneLoader::kRaceScene);
    AudioManager::PlaySFX(AudioLibrary::c_Button);
    CloseDialog();
    // Goes whatever the database says about destruction on close. The pool's handle then reads
    // empty, so the next request creates a new home dialog.
    Owner().Destroy();
}

void KSHomeDialog::OnClickContestMode() {
    mWinnerDetails->DisableBannerScroll();
    KSMainGameController& game = KSMainGameController::SharedInstance();
    game.SetGameMode(eGameMode::eContest);
    // The home scene stands, dimmed, beside the platform's column in a wide window.
    ui::Window::Current().TakeStill();
    game.ShowBlackBackground(true);
    // The dialog stays open meanwhile; StartMultiplayerGameMode closes it once the platform starts
    // a game.
    platform::Host().Open();
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

void KSHomeDialog::StartMultiplayerGameMode(int /*patternId*/) {
    // Unsubscribed before the close, so a further start event does not close the dialog a second
    // time.
    platform::Host().OnStartGameEvent.RemoveAll(this);
    CloseDialog();
}

void KSHomeDialog::OnSettingsClicked() {
    MenuHandler::GetInstance().RequestState(eMenuStates::MS_OPTIONS);
    StepAside();
}

void KSHomeDialog::OnUpgradeClicked() {
    MenuHandler::GetInstance().RequestState(eMenuStates::MS_UPGRADE_PAGE);
    StepAside();
}

void KSHomeDialog::StepAside() {
    AudioManager::PlaySFX(AudioLibrary::c_Button);
    // Deactivates the object without an exit animation and leaves the dialog in the stack. If the
    // menu request has already made another dialog current, this one stays active.
    if (Current() == this) Owner().SetActive(false);
}

void KSHomeDialog::OnClickRalloonBanner() {
    std::string link = platform::HasLocalizedString(kBannerLinkKey) ? platform::GetLocalizedString(kBannerLinkKey) : "";
    // Both an empty text and one that merely repeats the key lead to the portal page from the
    // settings.
    if (link.empty() || link == kBannerLinkKey) link = storage::settings::WebPage("links.portal");
    platform::AnalyticsManager::SharedInstance().TriggerButtonTapEvent("CrossPromo_ZVQN_GPlay_pl01_homescreen");
    KSUtilities::OpenWebOrStoreLink(link);
}

void KSHomeDialog::RalloonBannerRelatedLocalization() {
    mPoweredByText->SetText(PlatformOrGameText("zorvane_powered_by"));
    mRallBannerText->SetText(PlatformOrGameText("zorvane_rl_banner"));
    UpdateBanner();
}

void KSHomeDialog::OnGameSettingConfigUpdated() {
    // One update per subscription is enough; the next entry animation subscribes again.
    KSGameSettingsConfigManager::SharedInstance().OnGameSettingConfigUpdated.RemoveAll(this);
    UpdateBanner();
}

void KSHomeDialog::UpdateBanner() {
    const bool isPromoted = KSGameSettingsConfigManager::SharedInstance().EnablePlazoroPromotion();
    mRalloonBanner->SetVisible(isPromoted);
    if (!isPromoted) return mShine->Hide();
    // The shine is placed by the banner's width, so it starts shortly after the banner has been
    // made visible, not in the same step.
    CallLater("AnimateShine", 0.01f, [this] { AnimateShine(); });
}

void KSHomeDialog::AnimateShine() {
    mShine->Show();
    // Each sweep starts the next on completion, so the old chain has to end first; otherwise two
    // would move the same highlight.
    tween::Kill("shine");
    // The first 3-second wait is spent here, at -2 widths. The sweep then takes 1.6 seconds from
    // -1 to 1, and later rounds wait at 1, so a round lasts 4.6 seconds.
    MoveShine(-2);
    SweepShine();
}

// Every round waits where the last one left the highlight, then sweeps it across.
void KSHomeDialog::SweepShine() {
    tween::Value(mShine->Owner(), -1, 1, 1.6f, [this](float value) { MoveShine(value); })
        .With(tween::Ease::Linear)
        .After(3)
        .Named("shine")
        .OnComplete([this] { SweepShine(); });
}

void KSHomeDialog::MoveShine(float inBannerWidths) {
    // For a banner 400 wide, a sweep from -1 to 1 runs from -400 to 400; the vertical offset stays
    // as it is.
    mShine->SetOffset({inBannerWidths * mRalloonBanner->Size().x, mShine->Offset().y});
}

void KSHomeDialog::AnimateTapToPlay() {
    // UpdateDetails and OnEntryAnimationStart both start this loop, so a running one is killed
    // before the new one begins.
    ui::KillTweens(*mTapToPlayText);
    // Half a second out, 0.3 seconds of waiting and half a second in make a round of 1.3 seconds,
    // and its completion starts the next.
    ui::Fade(*mTapToPlayText, 0, 0.5f).Unscaled().OnComplete([this] {
        ui::Fade(*mTapToPlayText, 1, 0.5f).After(0.3f).Unscaled().OnComplete([this] { AnimateTapToPlay(); });
    });
}

void KSHomeDialog::AnimateRegisterNow() {
    ui::KillTweens(*mRegisterNowButton);
    // From() starts the pulse at 1.05 and ends it at the current scale. Without this reset, a
    // pulse killed at 1.03 would make 1.03 the new resting size.
    mRegisterNowButton->SetScale(1);
    ui::Scale(*mRegisterNowButton, 1.05f, 0.75f).From().Loops(tween::kForever, tween::Looping::BackAndForth).Unscaled();
}

}  // namespace wb::game
