#pragma once

#include <string>
#include <vector>

#include "engine/ui/View.h"

namespace wb::platform {

class TournamentHistoryScrollItem;

/// One section of the player's tournaments: a header with a count, the rows, and a bar that folds them to the first.
class HistorySectionPanel : public ui::Controller {
public:
    explicit HistorySectionPanel(std::string inHeaderKey) : mHeaderKey(std::move(inHeaderKey)) {}

    ui::Widget& Content() const { return *mContent; }

    /// Its rows are now these; the first is the one that stays when it is collapsed. Without any it hides.
    void SetRows(std::vector<Handle<TournamentHistoryScrollItem>> inRows);
    const std::vector<Handle<TournamentHistoryScrollItem>>& Rows() const { return mRows; }
    void SetExpanded(bool inExpanded);

private:
    void Bind(ui::View& view) override;
    void OnClickCollapseExpand() { SetExpanded(!mExpanded); }

    std::string mHeaderKey;
    std::vector<Handle<TournamentHistoryScrollItem>> mRows;
    Handle<ui::Widget> mContent;
    Handle<ui::Button> mCollapsePanel;
    bool mExpanded = true;
};

}  // namespace wb::platform
