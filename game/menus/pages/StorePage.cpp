#include "game/menus/pages/StorePage.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/framework/ScrollStepper.h"
#include "game/menus/framework/TopBar.h"
#include "game/menus/pages/Alerts.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr char kProductPrefix[] = "com.velquin.zorvanewakeblitz.";
constexpr char kCoinPack[] = "coinpack";
constexpr char kSocialPack[] = "coinFbPack";

void Credit(const std::string& pack) {
    ControlSystem& game = ControlSystem::SharedInstance();
    const bool isCoins = text::Contains(pack, kCoinPack);
    isCoins ? game.UpdateWhenCoinPackIsPurchased(pack) : game.UpdateWhenGemsPackIsPurchased(pack);
    storage::prefs::SetInt("appinpur", 1);
    reports::LogWithLevel((isCoins ? "Purchase" : "Purchase ") + pack);
}

}  // namespace

WB_REGISTER_COMPONENT(StorePage);

void StorePage::Offer(Goods goods) {
    auto* store = dynamic_cast<StorePage*>(MenuHandler::GetInstance().GetState(MS_STORE_PAGE));
    if (!store) return;
    store->m_panelCoin->SetVisible(goods == Goods::Coins);
    store->m_panelGems->SetVisible(goods == Goods::Gems);
}

void StorePage::OnStart() {
    Init(MS_STORE_PAGE, "Store");
    ControlSystem::OnControlSystemUpdate.Add(this, &StorePage::OnControlSystemUpdate);
}

void StorePage::RegisterButtons(ui::View& view) {
    m_panelCoin = view.ScrollView("coinPanel");
    m_panelGems = view.ScrollView("gemPanel");
    m_steps = view.Attach<ScrollStepper>("steps");
    m_activitySpinner = view.Item("spinner");
    m_unsupportedMPDLG = view.Item("unsupported");
    view.Button("unsupported/ok").OnClick(this, &StorePage::OnBackButtonClick);
    view.Button("mobile").OnClick(this, &StorePage::OnClickButtonMobile);
    view.Button(kSocialPack).OnClick(this, [this] { OnClickCoinPacks(kSocialPack); });
    BindPacks(view, Goods::Coins);
    BindPacks(view, Goods::Gems);
}

void StorePage::BindPacks(ui::View& view, Goods goods) {
    const ControlSystem& game = ControlSystem::SharedInstance();
    const bool isCoins = goods == Goods::Coins;
    for (const SaveValue& pack : isCoins ? game.GetCoinPacksList() : game.GetGemsPacksList()) {
        const std::string id = pack["productId"].ToText();
        if (!view.Has(id)) continue;
        view.Part(id).Label("worth").SetText(text::ToString(pack[isCoins ? "coins" : "gems"].ToInt(), "n0"));
        view.Part(id).Label("price").SetText(pack["cost"].ToText());
        view.Button(id).OnClick(this, [this, id] { OnClickCoinPacks(id); });
    }
}

void StorePage::OnControlSystemUpdate(ControlSystemNotificationType type, const SaveTable& info) {
    TopBar* topBar = MenuHandler::GetInstance().GetTopBar();
    if (!topBar) return;
    if (type == ControlSystemNotificationType::kCSNCoinSpent) topBar->ShowNumberCoins(info["TotalCoins"].ToInt());
    if (type == ControlSystemNotificationType::kCSNGemsSpent) topBar->ShowNumberGems(info["TotalGems"].ToInt());
}

void StorePage::OnEnter() {
    SetPurchaseState(PurchaseState::Default);
    UIPageBase::OnEnter();
    m_unsupportedMPDLG->Hide();
    m_steps->Follow(m_panelGems->IsVisible() ? *m_panelGems : *m_panelCoin);
}

void StorePage::SetPurchaseState(PurchaseState state) {
    m_currentPurchaseState = state;
    m_activitySpinner->SetVisible(state == PurchaseState::Initiated);
}

void StorePage::OnClickCoinPacks(const std::string& pack) {
    if (m_currentPurchaseState != PurchaseState::Default || !InappPurchaseInterface::AllowStorePurchase()) return;
    UIAlert::WhenOnline(*this, [this, pack] { Buy(pack); });
}

void StorePage::Buy(const std::string& pack) {
    if (m_currentPurchaseState != PurchaseState::Default) return;  // a second tap came while the network was probed
    SetPurchaseState(PurchaseState::Initiated);
    PlayClick();
    if (pack == kSocialPack) return;
    // The pack is paid for, so it is credited even if the page is gone by then.
    InappPurchaseInterface::SharedInstance().purchaseProduct(
        kProductPrefix + pack, false, eProductType::Consumable,
        [page = Handle<StorePage>(this), pack](ePurchaseState state, const std::string&) {
            if (state == ePurchaseState::Successfull) Credit(pack);
            if (page) page->SetPurchaseState(PurchaseState::Default);
        });
}

void StorePage::OnClickButtonMobile() {
    UIAlert::WhenOnline(*this, [this] {
        const bool isCoins = m_panelCoin->IsVisible();
        reports::Log(FlurryKeys::cEventName_MobilePaymentTap, FlurryKeys::cEventParameterName_TapedBtn,
                     isCoins ? "Coins" : "Gems");
        FortumoInAppInterface& billing = FortumoInAppInterface::SharedInstance();
        if (!billing.isOperatorSupportCoins()) return m_unsupportedMPDLG->Show();
        isCoins ? billing.PurchaseCoins() : billing.PurchaseGems();
    });
}

// It works while a purchase waits too, because the answer may never come.
void StorePage::OnBackButtonClick() {
    if (!m_unsupportedMPDLG->IsVisible()) return GoTo(MS_MAIN_MENU);
    PlayClick();
    m_unsupportedMPDLG->Hide();
}

}  // namespace wb::game
