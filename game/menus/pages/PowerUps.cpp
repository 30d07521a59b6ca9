/*
 * Shows a card for each add-on and sells its next level. A tap runs through Upgrade to
 * UpgradeAddon, which deals with ControlSystem, and a successful purchase redraws that card. While
 * the page is enabled it also listens for ControlSystem's notice of too few coins and answers with
 * the coin alert. One name serves as add-on key, card and button, so the three must stay equal.
 */
#include "game/menus/pages/PowerUps.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

using ControlSystemConstants::kMaxAddonLevel;

// Each add-on's name is also that of its card.
constexpr std::array<const char*, 4> kAddons{"CoinMagnet", "MegaCoins", "ScoreMultiplier", "NearMiss"};

}  // namespace

WB_REGISTER_COMPONENT(PowerUps);

// Only sets the target; OnFrame moves the bar towards it.
void PowerUpCell::SetProgress(float progress) {
    m_updatedProgressValue = progress;
}

void PowerUpCell::OnFrame() {
    const float fill = m_progressBar->Fill();
    // The largest move per frame is the frame's delta, so with seconds a rise from 0.2 to 0.4
    // takes about 0.2 s.
    if (fill != m_updatedProgressValue)
        m_progressBar->SetFill(MoveTowards(fill, m_updatedProgressValue, Time::Delta()));
}

void PowerUps::RegisterButtons(ui::View& view) {
    // The controllers are attached here because UpdatePowerupCell later looks them up by the same
    // names.
    for (const char* addon : kAddons) view.Attach<PowerUpCell>(addon);
    view.Button("CoinMagnet").OnClick(this, &PowerUps::UpgradeMagnet);
    view.Button("MegaCoins").OnClick(this, &PowerUps::UpgradeMegaCoin);
    view.Button("ScoreMultiplier").OnClick(this, &PowerUps::UpgradeMultiplier);
    view.Button("NearMiss").OnClick(this, &PowerUps::UpgradeNearMiss);
}

void PowerUps::UpgradeMagnet() {
    Upgrade("CoinMagnet", "PowerUp: Coin Magnet");
}

void PowerUps::UpgradeMultiplier() {
    Upgrade("ScoreMultiplier", "PowerUp: Score Multiplier");
}

void PowerUps::UpgradeMegaCoin() {
    Upgrade("MegaCoins", "PowerUp: Mega Coins");
}

void PowerUps::UpgradeNearMiss() {
    Upgrade("NearMiss", "PowerUp: Near Miss");
}

void PowerUps::Upgrade(const char* name, const char* eventName) {
    // At the top level or without enough coins nothing was bought, so the card stays as it is and
    // no click sounds.
    if (!UpgradeAddon(name, eventName)) return;
    UpdatePowerupCell(name);
    PlayClick();
}

void PowerUps::OnEnabled() {
    // Subscribed only while enabled, so a shortage reported when this page is disabled does not
    // open the alert from here.
    ControlSystem::OnControlSystemUpdate.Add(this, &PowerUps::OnControlSystemUpdate);
}

void PowerUps::OnDisabled() {
    ControlSystem::OnControlSystemUpdate.RemoveAll(this);
}

void PowerUps::OnControlSystemUpdate(ControlSystemNotificationType type, const SaveTable&) {
    if (type == ControlSystemNotificationType::kCSNInsufficientCoins)
        MenuHandler::GetInstance().RequestState(MS_ENOUGHCOINALERT);
}

void PowerUps::OnEnter() {
    UIPageBase::OnEnter();
    for (const char* addon : kAddons) UpdatePowerupCell(addon);
}

void PowerUps::UpdatePowerupCell(const char* name) {
    const ControlSystem& game = ControlSystem::SharedInstance();
    const Handle<PowerUpCell> cell = GetView().Item(name).Owner().Get<PowerUpCell>();
    cell->SetCost(std::to_string(game.GetNextLevelCostForAddon(name)));
    cell->SetIncreaseBy(text::Format(game.GetDescriptionFormat(name), game.GetNextLevelBoostForAddon(name)));
    // The cast keeps the fraction, as whole-number division would give 0 below the top level. Top
    // level divided by itself is exactly 1, which the test below relies on.
    const float progress = static_cast<float>(game.GetAddonCurrentLevel(name)) / kMaxAddonLevel;
    cell->SetProgress(progress);
    // At the top level there is no price to show. Where the bar then stands is the layout's business.
    if (progress == 1) GetView().Item(std::string(name) + "/CostDetail").Owner().Child(0).SetActive(false);
}

bool PowerUps::UpgradeAddon(const char* name, const char* eventName) {
    ControlSystem& game = ControlSystem::SharedInstance();
    // Returns before the report, so taps at the top level are not logged.
    if (game.GetAddonCurrentLevel(name) >= kMaxAddonLevel) return false;
    const bool isAffordable = game.CheckIfAddonCanBeBought(name);
    if (isAffordable) game.BuyAddon(name, false);
    // The level is read after any purchase. An attempt without enough coins is logged too, with
    // the level unchanged.
    reports::Log(eventName, text::Format("Upgrade {0}", game.GetAddonCurrentLevel(name)), reports::LevelText());
    return isAffordable;
}

}  // namespace wb::game
