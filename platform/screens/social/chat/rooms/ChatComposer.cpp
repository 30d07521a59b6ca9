#include "platform/screens/social/chat/rooms/ChatComposer.h"

#include "engine/text/Text.h"

namespace wb::platform {
namespace {

// The field grows a line at a time up to this many lines beyond its first, and then scrolls.
constexpr int kMostExtraLines = 3;
// A jump of at least so many lines at once, as a paste makes, takes it to its full height; any other jump past its
// full height leaves it as it was.
constexpr int kLinesOfAPaste = 4;

}  // namespace

void ChatComposer::Bind(ui::View& view) {
    const auto send = [this] { OnSend.Raise(); };
    mSendButton = view.Button("send").OnClick(this, send);
    mField = view.Field("input");
    mField->Submitted.Add(this, send);
    mField->Changed.Add(this, &ChatComposer::OnTextChanged);
}

void ChatComposer::Reset() {
    RootWidget().SetInteractable(true);
    mPreviousLineCount = 0;
    mField->SetShownLines(1);
}

void ChatComposer::OnTextChanged(const std::string& inText) {
    mSendButton->SetSelected(!text::IsBlank(inText));
    const int extraLines = mField->LineCount() - 1;
    if (extraLines == mPreviousLineCount) return;
    if (extraLines >= 0 && extraLines <= kMostExtraLines) {
        mField->SetShownLines(1 + extraLines);
    } else if (extraLines > kMostExtraLines && extraLines - mPreviousLineCount >= kLinesOfAPaste) {
        mField->SetShownLines(1 + kMostExtraLines);
    }
    mPreviousLineCount = extraLines;
}

}  // namespace wb::platform
