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
    /// Back to one line and open to typing, for a new display.
    void Reset();
    /// Judges the send button and the field's height again, as the field's text changes.
    void OnTextChange() { OnTextChanged(Text()); }

    /// By the button, or with Enter.
    Event<> OnSend;

private:
    void Bind(ui::View& view) override;
    void OnTextChanged(const std::string& inText);

    Handle<ui::Field> mField;
    Handle<ui::Button> mSendButton;
    int mPreviousLineCount = 0;  // lines beyond the first when the field last changed
};

}  // namespace wb::platform
