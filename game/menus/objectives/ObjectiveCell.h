#pragma once

#include "engine/log/Log.h"
#include "engine/ui/Rows.h"
#include "engine/ui/View.h"
#include "game/shell/save/SaveValue.h"

namespace wb::game {

/// An objective as a row: its title, and a check mark or how much is left.
class ObjectiveCompleteCell : public ui::Controller {
public:
    void SetContent(const SaveTable& record);
    void SetTitle(std::string_view title);
    void SetRemainingText(std::string_view remaining);
    virtual void SetIsFinished(bool isFinished) { GetView().Item("checkmark").SetVisible(isFinished); }

private:
    std::string ViewName() const override { return "ObjectiveCell"; }
};

/// The same with a button that skips it for coins.
class ObjectiveCell final : public ObjectiveCompleteCell {
public:
    static int SkipCost(const SaveTable& record);

    void SetContent(const SaveTable& record, int index);
    void SetIsFinished(bool isFinished) override;
    void SetStars(int) {}

    /// With the objective's index.
    Event<int> OnSkipObjective;

private:
    void Bind(ui::View& view) override;

    int m_objectiveIndex = 0;
};

/// Fills one row per objective. The rows are made at the first filling, one for each objective then, as a scene holds
/// its cells; a later list of another length is refused and the rows stay as they were.
template <class Cell, class Fill>
bool FillObjectiveRows(ui::Rows<Cell>& rows, bool& areRowsMade, const SaveList& objectives, Fill fill) {
    if (std::exchange(areRowsMade, true) && std::ssize(objectives) != rows.Count()) {
        log::Error("UpdateObjectiveCellViews : UIcellview and current objective counts doesn't match");
        return false;
    }
    rows.HideAll();
    for (int i = 0; i < std::ssize(objectives); ++i) fill(rows.Next(), TableAt(objectives, i), i);
    return true;
}

}  // namespace wb::game
