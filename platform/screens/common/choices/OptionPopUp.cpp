/*
 * Turns the payload into a column of buttons and closes with the index of the one tapped.
 * OnInitialize fills the rows, then OnDisplay hides the panel and a routine raises it a frame
 * later. Option taps and dismissals all end in ClosePopUp, a dismissal with an empty result.
 */
#include "platform/screens/common/choices/OptionPopUp.h"

#include "platform/screens/common/SlidingPopup.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr int kMaxOptions = 8;  // as many as fit on the screen

}  // namespace

WB_REGISTER_COMPONENT(OptionPopUp);

void OptionPopUp::Bind(ui::View& view) {
    mContentPanel = view.Item("panel");
    mButtonList = view.Item("options");
    mButton = view.Template("option");
    view.Button("outside").OnClick(this, &OptionPopUp::CloseDialogue);
    view.Button("dismiss").OnClick(this, &OptionPopUp::CloseDialogue);
}

void OptionPopUp::OnInitialize(UserinterfaceType, const Payload& inData) {
    auto options = inData.Or<std::vector<OptionPopupBlockData>>();
    for (const std::string& text : inData.Or<std::vector<std::string>>()) options.push_back({text});
    // Ten options give eight buttons, with indices 0 to 7; the rest are not shown.
    const int count = std::min(static_cast<int>(options.size()), kMaxOptions);
    mButton->Fill(*mButtonList, count, [&](ui::View& row, int index) {
        ui::Button& button = row.Button(".");
        button.SetText(options[index].StringText());
        button.SetInteractable(!options[index].IsBlocked());
        // A handler left on the row from an earlier filling would answer the tap as well.
        button.Clicked.Clear();
        // The index is captured by value, as `options` is gone by the time of a tap.
        button.OnClick(this, [this, index] { onClickButton(index); });
    });
}

void OptionPopUp::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    mContentPanel->Hide();
    StartRoutine(RaiseContentPanel(std::move(inDisplayCompleteCallback)));
}

Routine OptionPopUp::RaiseContentPanel(DisplayComplete inDisplayCompleteCallback) {
    co_await NextFrame();  // the panel stays out of sight for a frame
    mContentPanel->Show();
    RaiseSheet(*mContentPanel, std::move(inDisplayCompleteCallback));
}

void OptionPopUp::ClosePopUp(OptionPopUpData inResult) {
    PlayTap();
    CloseWith(inResult);
}

}  // namespace wb::platform
