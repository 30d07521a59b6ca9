#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::platform {

enum class Outcome { eSuccess, ePending, eFailure };

/// The head of a status screen: a coloured mark, a headline and an explanation.
class OutcomePanel : public ui::Controller {
public:
    void Show(Outcome inOutcome, const std::string& inHeader, const std::string& inDescription);

private:
    void Bind(ui::View& view) override;

    Handle<ui::Label> mHeader, mDescription;
};

}  // namespace wb::platform
