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

    /// Folds an expanded section to its first row or unfolds a collapsed one, and turns the flag. A section of one
    /// row or none only shows that row: its flag stays as it was, so that a later toggle can find it either way.
    void OnClickCollapseExpand();
    bool mExpanded = false;

private:
    void Bind(ui::View& view) override;

    std::string mHeaderKey;
    std::vector<Handle<TournamentHistoryScrollItem>> mRows;
    Handle<ui::Widget> mContent;
    Handle<ui::Button> mCollapsePanel;
};

}  // namespace wb::platform
