#include "platform/screens/social/chat/rooms/ChatComposer.h"

#include "engine/text/Text.h"

namespace wb::platform {

void ChatComposer::Bind(ui::View& view) {
    const auto send = [this] { OnSend.Raise(); };
    mSendButton = view.Button("send").OnClick(this, send);
    mField = view.Field("input");
    mField->Submitted.Add(this, send);
    mField->Changed.Add(this, &ChatComposer::OnTextChange);
}

void ChatComposer::OnTextChange(const std::string& inText) {
    mSendButton->SetSelected(!text::IsBlank(inText));
}

}  // namespace wb::platform
