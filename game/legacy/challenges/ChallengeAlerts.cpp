/*
 * Runs three pop-ups about challenges between friends. The history alert turns a
 * `ChallengeHistory` into labels and, after a win that can be shared, a brag for `BragButtons`.
 * The other two lead to Facebook's invitation, and one of them also goes to the main menu on
 * either answer.
 */
#include "game/legacy/challenges/ChallengeAlerts.h"

#include "engine/log/Log.h"
#include "engine/text/Unicode.h"
#include "game/legacy/FacebookInterface.h"
#include "game/legacy/challenges/BragButtons.h"

namespace wb::game {

WB_REGISTER_COMPONENT(FacebookLoginAlert);
WB_REGISTER_COMPONENT(sendchallengefrdAlart);

void FacebookHistoryAlert::Bind(ui::View& view) {
    // `Open` uses this handle without a check, so the view has to be bound before the pop-up is
    // opened.
    m_share = view.Attach<BragButtons>("brag");
    view.Button("ok").OnClick(this, &FacebookHistoryAlert::BackToChallangePage);
}

void FacebookHistoryAlert::Open(const std::string& friendName, const ChallengeHistory& history) {
    const ui::View view = GetView();
    view.Label("friend").SetText(text::Displayable(friendName));
    view.Label("won").SetText(fmt::format("total won sessions: {}", history.totalGamesWon));
    view.Label("lost").SetText(fmt::format("total lost sessions: {}", history.totalGamesLost));
    std::optional<std::string> brag;
    // Needs a win with the higher score: 900 against 700 gives "scored 700 ... unbeaten with 900".
    // After a draw or a loss `brag` stays empty.
    if (history.CanShareLastStatus()) {
        brag = fmt::format("{} scored {} in #Zorvane3Wakeblitz, but I remain unbeaten with {}", friendName,
                           history.oppLastScore, history.playerLastScore);
    }
    // Called without a brag too, since that hides the buttons left from a friend shown earlier.
    m_share->Offer(brag);
    RootWidget().Show();
}

void FacebookLoginAlert::RegisterButtons(ui::View& view) {
    view.Button("yes").OnClick(this, [] {
        PlayClick();
        FacebookInterface::SharedInstance().InviteFriends({});
    });
}

void sendchallengefrdAlart::RegisterButtons(ui::View& view) {
    view.Button("yes").OnClick(this, &sendchallengefrdAlart::OnClickButtonYes);
    view.Button("no").OnClick(this, &sendchallengefrdAlart::OnClickButtonNo);
}

void sendchallengefrdAlart::OnClickButtonYes() {
    GoTo(MS_MAIN_MENU);
    FacebookInterface::SharedInstance().InviteFriends({});
}

// The back key comes here as well, so leaving the page counts as a no.
void sendchallengefrdAlart::OnClickButtonNo() {
    log::Info("sendchallengefrdAlart");
    GoTo(MS_MAIN_MENU);
}

}  // namespace wb::game
