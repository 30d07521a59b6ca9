/*
 * Drives the plain text pages: a scroller that climbs from a fixed start, an about page that
 * attaches it to "roll" and fills in its labels as the buttons are registered, and two pages that
 * send MenuHandler to another state, one of them by itself five seconds after it is entered.
 */
#include "game/menus/pages/TextPages.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/native/Device.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "game/menus/framework/MenuHandler.h"

namespace wb::game {

WB_REGISTER_COMPONENT(AboutPage);
WB_REGISTER_COMPONENT(Creditpage);
WB_REGISTER_COMPONENT(AIRacePage);
WB_REGISTER_COMPONENT(PauseHandler);

void RollingText::ResetPage() {
    Owner().SetLocalPosition({0, -150, 0});
}

void RollingText::OnFrame() {
    // A tenth of the screen's half height a second: 36 of its 720 units.
    constexpr float kUnitsPerSecond = 36;
    constexpr float kEnd = 4000;
    const Vec3 position = Owner().LocalPosition();
    // The test precedes the step, so the text halts at or just past kEnd. The climb from -150
    // takes about 4150 / 36 = 115 seconds.
    if (position.y < kEnd) Owner().SetLocalPosition(position + kUp * (kUnitsPerSecond * Time::Delta()));
}

void AboutPage::RegisterButtons(ui::View& view) {
    view.Attach<AboutTextPageHandler>("roll");
    ui::Label& about = view.Label("about");
    about.SetText(text::ToLower(about.Text()));
    view.Label("version").SetText("VERSION " + Loop::AppVersion());
    view.Button("policies").OnClick(this, [] {
        PlayClick();
        native::OpenUrl(storage::settings::WebPage("links.privacyPolicy"));
    });
}

void AIRacePage::test() {
    MenuHandler::GetInstance().RequestState(MS_CHECKPOINT_PAGE);
}

void PauseHandler::OnEnter() {
    UIPageBase::OnEnter();
    CallLater("ShowHud", 5, [] { MenuHandler::GetInstance().RequestState(MS_HUD); });
}

}  // namespace wb::game
