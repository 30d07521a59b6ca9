/*
 * Sells coin and gem packs through the store or by mobile payment, and relays new totals to the
 * top bar. Offer picks the visible panel before the page is used. A pack tap goes through a
 * network probe to Buy, which moves the purchase state to Initiated until the store answers, the
 * store is found not to answer, or the time limit passes. The spinner, the page's back button and
 * further pack taps all depend on that state. The step buttons scroll whichever panel
 * OnEnterComplete selected.
 */
#include "game/menus/pages/StorePage.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/framework/TopBar.h"
#include "game/menus/pages/Alerts.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// Put before the pack's button name to form the product id sent to the store.
constexpr char kProductPrefix[] = "com.velquin.zorvanewakeblitz.";
// This and the next name are looked for inside a pack's name to tell its kind. The social pack's
// name contains neither.
constexpr char kCoinPack[] = "coinpack";
constexpr char kGemPack[] = "gempack";
constexpr char kSocialPack[] = "coinFbPack";
// Names the delayed call, so that SetPurchaseState can cancel it.
constexpr char kGiveUpCall[] = "GiveUpOnTheStore";
// A store that has not answered by then is taken to be gone; an answer that comes later still counts.
constexpr float kStoreAnswerSeconds = 60;
constexpr float kStep = 160;  // of the pack lists' up and down buttons

// Uses shared state and no page, so it can run after the page is gone. Any name without the coin
// mark counts as gems; Buy lets through only names with one of the two marks.
void Credit(const std::string& pack) {
    ControlSystem& game = ControlSystem::SharedInstance();
    const bool isCoins = text::Contains(pack, kCoinPack);
    isCoins ? game.UpdateWhenCoinPackIsPurchased(pack) : game.UpdateWhenGemsPackIsPurchased(pack);
    storage::prefs::SetInt("appinpur", 1);
    reports::LogWithLevel((isCoins ? "Purchase" : "Purchase ") + pack);
}

}  // namespace

WB_REGISTER_COMPONENT(StorePage);

void StorePage::Offer(std::optional<Goods> goods) {
    // The cast gives null when there is no such page or it has another type, and the choice is
    // then dropped.
    auto* store = dynamic_cast<StorePage*>(MenuHandler::GetInstance().GetState(MS_STORE_PAGE));
    if (!store) return;
    // An empty optional equals neither kind, so both panels are hidden.
    store->m_panelCoin->SetVisible(goods == Goods::Coins);
    store->m_panelGems->SetVisible(goods == Goods::Gems);
}

void StorePage::OnStart() {
    Init(MS_STORE_PAGE, "Store");
    // Subscribed at start instead of in OnEnabled, so that coins or gems spent from other pages
    // reach the top bar too.
    ControlSystem::OnControlSystemUpdate.Add(this, &StorePage::OnControlSystemUpdate);
}

void StorePage::RegisterButtons(ui::View& view) {
    m_panelCoin = view.ScrollView("coinPanel");
    m_panelGems = view.ScrollView("gemPanel");
    m_buttonUp = view.Button("steps/up").OnClick(this, &StorePage::OnClickButtonUp);
    m_buttonDown = view.Button("steps/down").OnClick(this, &StorePage::OnClickButtonDown);
    m_activitySpinner = view.Item("spinner");
    m_unsupportedMPDLG = view.Item("unsupported");
    m_notice = view.Item("notice");
    // Shares the back key's handler, which hides this dialog when no notice is open.
    view.Button("unsupported/ok").OnClick(this, &StorePage::OnBackKey);
    view.Button("notice/ok").OnClick(this, &StorePage::CloseNotice);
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
        // A listed pack without a button in the layout is skipped.
        if (!view.Has(id)) continue;
        view.Part(id).Label("worth").SetText(text::ToString(pack[isCoins ? "coins" : "gems"].ToInt(), "n0"));
        view.Part(id).Label("price").SetText(pack["cost"].ToText());
        // The id is captured by copy because the local string is gone by the time of the tap.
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
    // Clears a wait left from an earlier visit, with its spinner and its delayed call.
    SetPurchaseState(PurchaseState::Default);
    UIPageBase::OnEnter();
    m_unsupportedMPDLG->Hide();
    m_notice->Hide();
}

void StorePage::OnEnterComplete() {
    // With neither panel chosen the lists and their steps are left as they were.
    if (m_panelGems->IsVisible() || m_panelCoin->IsVisible()) {
        m_panelCoin->ScrollToTop();
        m_panelGems->ScrollToTop();
        m_buttonDown->Hide();
        // The steps follow this panel; gems win if both are visible.
        m_panel = m_panelGems->IsVisible() ? m_panelGems : m_panelCoin;
        m_totalelement = 1;
        // Read after the scroll to the top, since the step limits and button visibility are
        // measured from it.
        m_initialposY = m_panel->Scrolled().y;
    }
    UIPageBase::OnEnterComplete();
}

void StorePage::OnClickButtonUp() {
    constexpr float kElementPitch = 170;
    if (!m_panel || flag.IsMoving()) return;
    const float y = m_panel->Scrolled().y;
    // The limit is 1 * 170: steps may start at 0 and at 160, and at 320 no more are taken.
    if (y <= m_initialposY + static_cast<float>(m_totalelement) * kElementPitch) flag.MoveTo(*m_panel, y + kStep);
}

void StorePage::OnClickButtonDown() {
    if (!m_panel || flag.IsMoving()) return;
    const float y = m_panel->Scrolled().y;
    if (y > m_initialposY - 10) flag.MoveTo(*m_panel, y - kStep);
}

void StorePage::OnFrame() {
    if (m_panel) {
        flag.Update(*m_panel, Time::Delta());
        const float y = m_panel->Scrolled().y;
        // The order of these tests matters. At 320 the first shows both buttons and the second
        // then hides the up button. Between 10 and 150 nothing changes.
        if (y >= m_initialposY + 150) {
            m_buttonUp->Show();
            m_buttonDown->Show();
        }
        if (y >= m_initialposY + 310) m_buttonUp->Hide();
        if (y <= m_initialposY + 10) {
            m_buttonUp->Show();
            m_buttonDown->Hide();
        }
    }
    UIPageBase::OnFrame();
}

// Every change of state goes through here, which keeps the spinner in step with it. Going back to
// Default also cancels the delayed call, so an old time limit cannot end a later purchase.
void StorePage::SetPurchaseState(PurchaseState state) {
    m_currentPurchaseState = state;
    m_activitySpinner->SetVisible(state == PurchaseState::Initiated);
    if (state == PurchaseState::Default) CancelCall(kGiveUpCall);
}

void StorePage::GiveUpWaiting(const std::string& title, const std::string& text) {
    // Ends the wait first, so the packs can be tapped again once the notice is closed.
    SetPurchaseState(PurchaseState::Default);
    GetView().Label("notice/title").SetText(title);
    GetView().Label("notice/text").SetText(text);
    m_notice->Show();
}

void StorePage::CloseNotice() {
    PlayClick();
    m_notice->Hide();
}

void StorePage::OnClickCoinPacks(const std::string& pack) {
    // Only one purchase runs at a time. Buy tests the state again because its call may come later,
    // after the probe.
    if (m_currentPurchaseState != PurchaseState::Default || !InappPurchaseInterface::AllowStorePurchase()) return;
    UIAlert::WhenOnline(*this, [this, pack] { Buy(pack); });
}

void StorePage::Buy(const std::string& pack) {
    if (m_currentPurchaseState != PurchaseState::Default) return;  // a second tap came while the network was probed
    // Set before the store is called: the store may answer inside purchaseProduct, and setting it
    // afterwards would overwrite that answer's Default.
    SetPurchaseState(PurchaseState::Initiated);
    PlayClick();
    // Nothing is started for the social pack, so nothing would ever end its wait.
    if (pack == kSocialPack)
        return GiveUpWaiting("Not available", "This bonus cannot be claimed\nin this version of the game.");
    // A button that names no pack of either kind buys nothing, and the page waits as it does for any purchase.
    if (!text::Contains(pack, kCoinPack) && !text::Contains(pack, kGemPack)) return;

    InappPurchaseInterface& store = InappPurchaseInterface::SharedInstance();
    // The pack is paid for, so it is credited even if the page is gone by then.
    store.purchaseProduct(kProductPrefix + pack, false, eProductType::Consumable,
                          [page = Handle<StorePage>(this), pack](ePurchaseState state, const std::string&) {
                              // Crediting comes before the page test and depends only on success.
                              // Any other result just ends the wait, without a notice.
                              if (state == ePurchaseState::Successfull) Credit(pack);
                              if (page) page->SetPurchaseState(PurchaseState::Default);
                          });
    if (m_currentPurchaseState != PurchaseState::Initiated) return;  // answered at once
    // Asked after the call has had its chance to answer. A store that never answers ends the wait
    // now instead of after 60 seconds.
    if (!store.AnswersPurchases())
        return GiveUpWaiting("Store closed",
                             "Packs cannot be bought in this version of the game. Nothing was charged.");
    // An answer in time sets the state to Default, which cancels this call.
    CallLater(kGiveUpCall, kStoreAnswerSeconds, [this] {
        GiveUpWaiting("No answer from the store",
                      "The store did not answer. If you were charged, the pack is added as soon as it does.");
    });
}

void StorePage::OnClickButtonMobile() {
    UIAlert::WhenOnline(*this, [this] {
        // Tested inside the action, so it sees the panels as they are after the probe. With
        // neither shown there is nothing to buy.
        if (!m_panelCoin->IsVisible() && !m_panelGems->IsVisible()) return;
        const bool isCoins = m_panelCoin->IsVisible();
        reports::Log(FlurryKeys::cEventName_MobilePaymentTap, FlurryKeys::cEventParameterName_TapedBtn,
                     isCoins ? "Coins" : "Gems");
        // Mobile payment leaves the purchase state alone, so it has no spinner and no time limit
        // here.
        FortumoInAppInterface& billing = FortumoInAppInterface::SharedInstance();
        if (!billing.isOperatorSupportCoins()) return m_unsupportedMPDLG->Show();
        isCoins ? billing.PurchaseCoins() : billing.PurchaseGems();
    });
}

// The page's own button waits with the purchase; the back key leaves in any state.
void StorePage::OnBackButtonClick() {
    if (m_currentPurchaseState == PurchaseState::Default) OnBackKey();
}

void StorePage::OnBackKey() {
    // Closes one layer per press: the notice first, then the unsupported dialog, and only then the
    // page.
    if (m_notice->IsVisible()) return CloseNotice();
    if (!m_unsupportedMPDLG->IsVisible()) return GoTo(MS_MAIN_MENU);
    PlayClick();
    m_unsupportedMPDLG->Hide();
}

}  // namespace wb::game
