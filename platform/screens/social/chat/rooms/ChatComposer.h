#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::platform {

/// A text field that grows with its text, and its send button.
class ChatComposer : public ui::Controller {
public:
    std::string Text() const { return mField->Text(); }
    void SetText(const std::string& inText) { mField->SetText(inText); }
    void DropFocus() { mField->SetFocus(false); }

    /// By the button, or with Enter.
    Event<> OnSend;

private:
    void Bind(ui::View& view) override;
    void OnTextChange(const std::string& inText);

    Handle<ui::Field> mField;
    Handle<ui::Button> mSendButton;
};

}  // namespace wb::platform
