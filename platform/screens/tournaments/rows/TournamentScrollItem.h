#pragma once

#include <optional>
#include <string>

#include "engine/ui/View.h"
#include "platform/screens/tournaments/TournamentState.h"

namespace wb::platform {

/// One tournament of the home tab's list. It opens the details or starts the race by itself, and keeps its state
/// until it is initialised again.
class TournamentScrollItem : public ui::Controller {
public:
    /// Fills and shows the row. The game may be null.
    void Initialize(const TournamentBasicDetails& inTournament, const BasicGameDetails* inDetails);
    const std::string& TournamentID() const { return mCurTournament.Id(); }

    void SetFlashLabel(bool val) { mTopLabel->SetVisible(val); }
    void ShowFlashIfRequired();

private:
    void Bind(ui::View& view) override;
    void ShowTicketNote();
    bool IsHighlighted() const;
    void OnClickMainItem();
    void OnClickPlay();

    TournamentBasicDetails mCurTournament;
    std::optional<BasicGameDetails> mGameDetails;
    StatusForTournament tStatus = StatusForTournament::eNone;
    Handle<ui::Label> mTopLabel;
};

}  // namespace wb::platform
