/*
 * Fills and folds one section of tournament rows. SetRows changes neither the rows' visibility nor
 * the flag, so a toggle has to follow it to bring the view in line.
 */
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
}

void HistorySectionPanel::OnClickCollapseExpand() {
    mCollapsePanel->SetVisible(mRows.size() > 1);
    if (mRows.size() == 1) mRows.front()->RootWidget().Show();
    if (mRows.size() <= 1) return;
    // With five rows and mExpanded false, rows 1 to 4 appear and the flag turns true; row 0 is
    // left alone.
    for (std::size_t i = 1; i < mRows.size(); ++i) mRows[i]->RootWidget().SetVisible(!mExpanded);
    mExpanded = !mExpanded;
    RootWidget().Set("expanded", mExpanded);
}

}  // namespace wb::platform
