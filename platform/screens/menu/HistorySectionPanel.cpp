#include "platform/screens/menu/HistorySectionPanel.h"

#include "platform/screens/tournaments/rows/TournamentHistoryScrollItem.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void HistorySectionPanel::Bind(ui::View& view) {
    mContent = view.Item("rows");
    mCollapsePanel = view.Button("fold").OnClick(this, &HistorySectionPanel::OnClickCollapseExpand);
}

void HistorySectionPanel::SetRows(std::vector<Handle<TournamentHistoryScrollItem>> inRows) {
    mRows = std::move(inRows);
    RootWidget().SetVisible(!mRows.empty());
    RootWidget().Set("header", GetLocalizedString(mHeaderKey) + ": " + std::to_string(mRows.size()));
    mCollapsePanel->SetVisible(mRows.size() > 1);
    SetExpanded(mExpanded);
}

void HistorySectionPanel::SetExpanded(bool inExpanded) {
    mExpanded = inExpanded;
    RootWidget().Set("expanded", inExpanded);
    for (std::size_t i = 0; i < mRows.size(); ++i) mRows[i]->RootWidget().SetVisible(inExpanded || i == 0);
}

}  // namespace wb::platform
