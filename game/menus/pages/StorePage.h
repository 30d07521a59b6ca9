#pragma once

#include <optional>
#include <string>

#include "game/legacy/Purchases.h"
#include "game/menus/framework/PanelSpring.h"
#include "game/menus/framework/UIPageBase.h"
#include "game/shell/save/SaveValue.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

/// Coin and gem packs for money. It also keeps the top bar's totals up to date, whichever page is shown.
class StorePage final : public UIPageBase {
public:
    enum class Goods { Coins, Gems };
    enum class PurchaseState { Initiated, Default };

    /// Chooses the panel that the scene's store shows; none hides both until a way into the store chooses again.
    static void Offer(std::optional<Goods> goods);

    void OnEnter() override;
    void OnEnterComplete() override;
    void OnClickButtonUp();
    void OnClickButtonDown();
    /// Every pack button's: `pack` is the button's name, which says the kind of pack.
    void OnClickCoinPacks(const std::string& pack);

private:
    void OnStart() override;
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override;
    void OnBackKey() override;
    void OnFrame() override;

    void BindPacks(ui::View& view, Goods goods);
    void OnControlSystemUpdate(ControlSystemNotificationType type, const SaveTable& info);
    void Buy(const std::string& pack);
    void OnClickButtonMobile();
    void SetPurchaseState(PurchaseState state);
    /// Ends a wait that no answer will end, and says why.
    void GiveUpWaiting(const std::string& title, const std::string& text);
    void CloseNotice();

    Handle<ui::ScrollView> m_panelCoin;
    Handle<ui::ScrollView> m_panelGems;
    Handle<ui::ScrollView> m_panel;  // the one that the steps move
    Handle<ui::Button> m_buttonUp;
    Handle<ui::Button> m_buttonDown;
    float m_initialposY = 0;
    int m_totalelement = 2;
    PanelSpring flag;  // moving while a step is
    Handle<ui::Widget> m_activitySpinner;
    Handle<ui::Widget> m_unsupportedMPDLG;
    Handle<ui::Widget> m_notice;
    PurchaseState m_currentPurchaseState = PurchaseState::Default;
};

}  // namespace wb::game
