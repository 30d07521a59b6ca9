/*
 * Fills a sliding pop-up with the opener's texts and a quest's bonus, and opens a promotional
 * link. OnInitialize keeps the opening screen, which later decides the link and goes into the
 * reported events. Quest details can arrive before or after opening, and both ways end in
 * OnQuestDetailsUpdate.
 */
#include "platform/screens/engagement/PromoUI.h"

#include "engine/storage/Preferences.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/MenuPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(PromoUI);

void PromoUI::Bind(ui::View& view) {
    view.Button("download").OnClick(this, &PromoUI::OnClickDownload);
    view.Button("close").OnClick(this, &PromoUI::OnClickClose);
}

void PromoUI::OnInitialize(UserinterfaceType fromUI, const Payload& inData) {
    mFromUI = fromUI;
    Events().OnRallAppBannerImpression(fromUI, MainMenuPanel::eNone, true);
    Follow(Host().OnQuestDetailUpdate, &PromoUI::OnQuestDetailsUpdate);
    // Details already held are shown at once; without them the bonus waits for the event followed
    // above.
    if (const QuestsDetailServerInfo* quests = SDK().Games().QuestDetails()) OnQuestDetailsUpdate(*quests);
    if (const auto* data = inData.As<PromoUIData>()) {
        GetView().Label("header").SetText(data->LocalizedHeader());
        GetView().Label("description").SetText(data->LocalizedDesc());
    }
}

void PromoUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    Sounds().PlaySFX(SDKAudioClipType::eDialogSlideIn);
    // The callback is moved on to the base class, so it must not be used here afterwards.
    SlidingPopup::OnDisplay(std::move(inDisplayCompleteCallback));
}

void PromoUI::OnHide() {
    Sounds().PlaySFX(SDKAudioClipType::eDialogSlideOut);
    SlidingPopup::OnHide();
}

void PromoUI::OnQuestDetailsUpdate(const QuestsDetailServerInfo& inDetails) {
    const ui::View view = GetView();
    for (const QuestInfo& quest : inDetails.Quests()) {
        // Only the first login bonus is shown. With several such quests the last one wins, and
        // with none the bonus item is left as it is.
        if (quest.QuestType() != QuestsType::eFirstLoginBonus) continue;
        view.Image("reward/icon").SetPicture(Host().MirvoUISettings().GetSprite(quest.RewardType()));
        view.Label("reward").SetText(std::to_string(quest.Count()));
        view.Item("bonus").Show();
    }
}

void PromoUI::OnClickDownload() {
    // The main menu has its own link; every other opener gets the result one.
    const bool isOverMainMenu = mFromUI == UserinterfaceType::eMainMenu;
    ui::Window::Current().OpenLink(
        GetLocalizedString(isOverMainMenu ? "rl_banner_url_promo_trn" : "rl_banner_url_promo_result"));
    Events().OnPromoLinkClicked(mFromUI, MainMenuPanel::eNone, true);
}

void PromoUI::OnClickClose() {
    CloseWith();
    storage::prefs::SetInt("dontpromo", 0);
}

}  // namespace wb::platform
