/*
 * Shares the player's result on Twitter or Facebook from a screen with one group of buttons for
 * checkpoint mode and one for the rest. A click starts a network probe and, without waiting for
 * it, posts at once when the session is valid or else after a login answered with yes. The text is
 * built from the game's state at the moment of posting. When a tweet is answered, the Twitter mark
 * changes to posted.
 */
#include "game/legacy/ShareGameStates.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "game/legacy/FacebookInterface.h"
#include "game/legacy/ServerInterface.h"
#include "game/legacy/TwitterInterface.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

std::string ShareText() {
    const ControlSystem& game = ControlSystem::SharedInstance();
    const std::string storePage = storage::settings::WebPage("links.storePage");
    if (game.Mode() == GameMode::kGameModeCheckPoint) {
        // Track numbers are held from zero, so index 4 is shown as 5. A time text of "12.5"
        // becomes "12:5".
        return text::Format(
            "I just earned {0} Stars in Escape Track {1} of #Zorvane3Wakeblitz , with a time of {2} ! {3}",
            game.GetCurrentCheckPointStarsEarned(), game.GetCheckPointLevel() + 1,
            text::Replace(text::ToString(game.GetCurrentCheckPointTime()), ".", ":"), storePage);
    }
    // Other modes have no text of their own and give an empty string.
    if (game.Mode() != GameMode::kGameModeEndless) return {};
    if (Random::Shared().Int(0, 2) == 1) {
        return text::Format("The Game's Not Over! Download {0} and beat my Score of {1} in #Zorvane3Wakeblitz !",
                            storePage, game.GetSessionScore());
    }
    return text::Format(
        "I don't think anyone can beat my score of {0} in #Zorvane3Wakeblitz Endless Mode! Try & prove me wrong! {1}",
        game.GetSessionScore(), storePage);
}

void ReportShare(std::string_view network) {
    const ControlSystem& game = ControlSystem::SharedInstance();
    // The level is reported from one: index 0 becomes "Level1".
    reports::Log(fmt::format("{}Screen: Share on {}", reports::NameOf(game.Mode()), network), "Shares",
                 fmt::format("Level{}", game.GetCurrentLevel() + 1));
}

}  // namespace

WB_REGISTER_COMPONENT(ShareGameStates);

void ShareGameStates::Bind(ui::View& view) {
    twitter_Share_EndlessMode = view.Item("EndlessMode/twitter/share");
    twitter_Share_EscapeMode = view.Item("EscapeMode/twitter/share");
    fb_Share_EndlessMode = view.Item("EndlessMode/fb/share");
    fb_Share_EscapeMode = view.Item("EscapeMode/fb/share");
    twitter_Posted_EndlessMode = view.Item("EndlessMode/twitter/posted");
    twitter_Posted_EscapeMode = view.Item("EscapeMode/twitter/posted");
    fb_Posted_EndlessMode = view.Item("EndlessMode/fb/posted");
    fb_Posted_EscapeMode = view.Item("EscapeMode/fb/posted");
    m_internetConnectionnFailScreen = view.Item("noConnection");
    view.Button("noConnection/ok").OnClick(this, &ShareGameStates::OnConfirmConnectionFail);
    m_twitterEndlessBtn = view.Button("EndlessMode/twitter");
    m_twitterEscapeBtn = view.Button("EscapeMode/twitter");
    m_twitterEndlessBtn->OnClick(this, &ShareGameStates::OnTwitterBtnPress);
    m_twitterEscapeBtn->OnClick(this, &ShareGameStates::OnEsapeTwitterBtnPress);
    // Both Facebook buttons can share one handler, since the text follows the current mode.
    view.Button("EndlessMode/fb").OnClick(this, &ShareGameStates::OnFacebookBtnClick);
    view.Button("EscapeMode/fb").OnClick(this, &ShareGameStates::OnFacebookBtnClick);
}

void ShareGameStates::OnEnabled() {
    // Any mode but checkpoint shows the endless group, so exactly one group is visible.
    const bool isEscape = ControlSystem::SharedInstance().Mode() == GameMode::kGameModeCheckPoint;
    GetView().Item("EscapeMode").SetVisible(isEscape);
    GetView().Item("EndlessMode").SetVisible(!isEscape);
}

void ShareGameStates::OnFrame() {
    // Reading the flag also clears it, so one press acts once although this runs every frame.
    if (std::exchange(m_isTwitterBtnPressed, false)) OnTwitterBtnClick();
}

void ShareGameStates::Enable() {
    // Drops a press that no frame has handled yet. The Facebook mark is left alone here, unlike in
    // `Reset`.
    m_isTwitterBtnPressed = false;
    SetTwitterSharePostedStatus(false);
}

void ShareGameStates::Reset() {
    SetTwitterSharePostedStatus(false);
    SetFacebookSharePostedStatus(false);
}

void ShareGameStates::OnTwitterBtnPress() {
    log::Info("twiiter loginnnnnnnn");
    // The click is handled a second after the press; session and mode are read only then.
    StartRoutine([this]() -> Routine {
        co_await WaitSeconds(1);
        OnTwitterBtnClick();
        co_await NextFrame();
    });
}

void ShareGameStates::OnTwitterBtnClick() {
    // Runs beside the share and does not hold it back; a failed probe only brings up the
    // no-connection screen.
    CheckNetworkReachability();
    log::Info("twiiter loginnnnnnnn");
    TwitterInterface& twitter = TwitterInterface::SharedInstance();
    if (twitter.isSessionValid()) {
        log::Info("twiiter Posting");
        return PostMessageOnTwiitterWall();
    }
    // Without a yes nothing is posted and the marks stay as they are.
    twitter.login(Guard(this, [this](const std::any& answer) {
        log::Info("twiiter Logging Again");
        if (IsYes(answer)) PostMessageOnTwiitterWall();
    }));
}

void ShareGameStates::OnFacebookBtnClick() {
    CheckNetworkReachability();
    FacebookInterface& facebook = FacebookInterface::SharedInstance();
    if (facebook.isSessionValid()) return PostMessageOnFacebookWall();
    // The plain `FacebookInterface` has no valid session and drops the login, so with it only the
    // network probe has an effect.
    facebook.login(Guard(this, [this](const std::any& answer) {
        if (IsYes(answer)) PostMessageOnFacebookWall();
    }));
}

void ShareGameStates::PostMessageOnTwiitterWall() {
    TwitterInterface::SharedInstance().tweetMessage(
        ShareText(), Guard(this, [this](const std::any&) { SetTwitterSharePostedStatus(true); }));
    // Reported as soon as the post is requested, whatever its answer, so the count is of attempts.
    ReportShare("Twiiter");
}

void ShareGameStates::PostMessageOnFacebookWall() {
    FacebookInterface::SharedInstance().ShareMessageOnUserWall(ShareText(),
                                                               Guard(this, &ShareGameStates::OnFacebookPostSucces));
    ReportShare("Facebook");
}

void ShareGameStates::CheckNetworkReachability() {
    // `this` goes in without `Guard`, as the callback is called from a routine that runs on this
    // component.
    ServerInterface::CheckReachability(*this, [this](bool isReachable) {
        if (!isReachable) m_internetConnectionnFailScreen->Show();
    });
}

void ShareGameStates::SetPosted(const Handle<ui::Widget>& endlessShare, const Handle<ui::Widget>& endlessPosted,
                                const Handle<ui::Widget>& escapeShare, const Handle<ui::Widget>& escapePosted,
                                bool isPosted) {
    const GameMode mode = ControlSystem::SharedInstance().Mode();
    // In other modes neither group's marks are touched.
    if (mode != GameMode::kGameModeEndless && mode != GameMode::kGameModeCheckPoint) return;
    const bool isEndless = mode == GameMode::kGameModeEndless;
    (isEndless ? endlessShare : escapeShare)->SetVisible(!isPosted);
    (isEndless ? endlessPosted : escapePosted)->SetVisible(isPosted);
}

}  // namespace wb::game
