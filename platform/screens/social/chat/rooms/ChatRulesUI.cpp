/*
 * Shows a header over one label of bulleted rules, both taken from the list data passed when the
 * screen is displayed.
 */
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {

/// A header over a bulleted list.
class ChatRulesUI : public SDKUserInterface {
public:
    ChatRulesUI() : SDKUserInterface(UserinterfaceType::eChatRulesUI) {}

private:
    void Bind(ui::View& view) override { view.Button("back").OnClick(this, &ChatRulesUI::OnBackButtonPressed); }

    void OnInitialize(UserinterfaceType, const Payload& inData) override {
        // Emptied before the data is checked, so a display without list data shows no rules left
        // from an earlier one.
        GetView().Label("rules").SetText({});
        const auto* data = inData.As<ListData>();
        if (!data) return;
        std::string rules;
        for (const std::string& rule : data->LocalizedList()) rules += "•<indent=3.57%>" + rule + "</indent>\n\n";
        GetView().Label("title").SetText(data->LocalizedHeader());
        GetView().Label("rules").SetText(rules);
    }
};

WB_REGISTER_COMPONENT(ChatRulesUI);

}  // namespace wb::platform
