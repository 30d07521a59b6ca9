/*
 * Binds the widgets common to both HUDs and turns add-on events into banners. The events are
 * received only while the HUD is enabled, and a table decides which add-on gets which banner and
 * for how long. An add-on without a row in that table shows nothing.
 */
#include "game/menus/race/HudView.h"

#include "engine/text/Format.h"
#include "game/menus/race/HudButtons.h"
#include "game/race/hud/UINotification.h"
#include "game/shell/state/CS_AddOnHandler.h"

namespace wb::game {
namespace {

struct AddOnBanner {
    AddOn addon;
    GameEventType type;
    const char* text;
    // True shows the banner from Started until Finished, false shows it once on Consumed.
    bool staysWhileItRuns;
};

const AddOnBanner kAddOnBanners[] = {
    {AddOn::MegaCoins, GameEventType::MegaCoins, NotificationDB::c_Notificaton_MegaCoin, false},
    {AddOn::NearMiss, GameEventType::NearMiss, NotificationDB::c_Notificaton_Nearmiss, false},
    {AddOn::CoinMagnet, GameEventType::Magnet, NotificationDB::c_Notificaton_Magnet, true},
    {AddOn::ScoreMultiplier, GameEventType::ScoreMultiplier, NotificationDB::c_Notificaton_Multiplier, true},
};

}  // namespace

HudView::HudView(UINotification& banners) : m_uiNotification(banners) {}

void HudView::Bind(ui::View& view) {
    m_hudItems = view.Item("HUDItems");
    m_coinLabel = view.Label("coins");
    m_levelLabel = view.Label("level");
    mPauseButton = view.Button("PauseButton");
    view.Attach<Buttonhandler>("PauseButton");
}

void HudView::OnEnabled() {
    CS_AddOnHandler::OnAddonUpdate.Add(this, &HudView::AddonNotification);
}

void HudView::OnDisabled() {
    CS_AddOnHandler::OnAddonUpdate.RemoveAll(this);
}

void HudView::SetCoin(int coins) {
    m_coinLabel->SetText(text::ToString(coins, "00000000"));
}

void HudView::AddonNotification(AddOn addon, AddOnState state) {
    for (const AddOnBanner& banner : kAddOnBanners) {
        if (banner.addon != addon) continue;
        // CoinMagnet shows its banner on Started, with the last argument false, and loses it on
        // Finished. MegaCoins shows its banner on Consumed, with the last argument true, and
        // ignores Started and Finished.
        if (state == (banner.staysWhileItRuns ? AddOnState::Started : AddOnState::Consumed)) {
            m_uiNotification->DisplayGameEventNotification(banner.type, banner.text, !banner.staysWhileItRuns);
        } else if (state == AddOnState::Finished && banner.staysWhileItRuns) {
            m_uiNotification->RemoveGameEventFromPersistentList(banner.type);
            m_uiNotification->CompleteGameEventAnimation();
        }
    }
}

}  // namespace wb::game
