/*
 * Fills a pop-up with one entry for each mega tournament key in the settings, and closes it when
 * its button is tapped.
 */
#include "platform/screens/tournaments/details/MegaContestInfoUI.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(MegaContestInfoUI);

void MegaContestInfoUI::Bind(ui::View& view) {
    view.Button("alright").OnClick(this, [this] {
        PlayTap();
        CloseWith();
    });
}

void MegaContestInfoUI::OnInitialize(UserinterfaceType, const Payload&) {
    const auto& keys = SDK().MirvoSDKSettings().MegaTrntInfoKeys();
    const auto fill = [&keys](ui::View& entry, int index) {
        const MegaTournamentLocalisationDetails& key = keys[index];
        entry.Label("header").SetText(GetLocalizedString(key.Header()));
        // The first description key alone is shown. A key without any gets an empty text, since
        // front() on an empty list is undefined.
        entry.Label("text").SetText(key.Desc().empty() ? "" : GetLocalizedString(key.Desc().front()));
    };
    GetView().Template("MegaContestInfo").Fill(GetView().Item("entries"), static_cast<int>(keys.size()), fill);
}

}  // namespace wb::platform
