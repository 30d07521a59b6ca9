#pragma once

#include <functional>

#include "engine/ui/View.h"

namespace wb::game {

/// Says why a platform step failed and asks whether to leave. The back key answers no.
class ExitDialog : public ui::Controller {
public:
    /// `inId`, 1 to 8, is the reason.
    void Initialize(int inId, std::function<void(bool)> inCallback);

    void OnClickYes();
    void OnClickNo();

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;

    static std::string GetlocalizedString(int inCase);
    void ExecuteResponseCallback(bool inResponse);

    Handle<ui::Label> mDescriptionText;
    Handle<ui::Label> mYesText;
    Handle<ui::Label> mNoText;
    std::function<void(bool)> mResponseCallback;
};

}  // namespace wb::game
