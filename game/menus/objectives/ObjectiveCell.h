#pragma once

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

}  // namespace wb::game
