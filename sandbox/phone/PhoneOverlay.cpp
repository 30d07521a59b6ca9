/*
 * Draws the notice, the toast and the play-money mark over the app. ShowNotice and ShowToast fill
 * their widget and leave the timing to ShowFor, which keeps a hiding routine under the name of the
 * widget's owner.
 */
#include "sandbox/phone/PhoneOverlay.h"

#include "engine/core/Loop.h"
#include "engine/ui/Window.h"

namespace wb::sandbox {
namespace {

Routine HideAfter(Handle<ui::Widget> widget, float seconds) {
    co_await WaitUnscaled(seconds);
    widget->Hide();
}

}  // namespace

void PhoneOverlay::Bind(ui::View& view) {
    mMark = view.Item("playMoney");
    mNotice = view.Button("notice").OnClick(this, &PhoneOverlay::OnTapNotice);
    mToast = view.Item("toast");
}

void PhoneOverlay::OnFrame() {
    // The platform, where the money is, stands upright; the game does not.
    mMark->SetVisible(ui::Window::Current().IsPortrait());
}

void PhoneOverlay::ShowNotice(std::string_view glyph, std::string_view title, std::string_view text, float seconds,
                              std::function<void()> onTap) {
    const ui::View notice(*mNotice);
    notice.Item("noticeGlyph").Set("name", std::string(glyph));
    notice.Label("noticeTitle").SetText(title);
    notice.Label("noticeText").SetText(text);
    mOnTap = std::move(onTap);
    ShowFor(*mNotice, seconds);
}

void PhoneOverlay::OnTapNotice() {
    mNotice->Hide();
    // The exchange empties mOnTap, so a notice runs its action once, and the post defers that
    // action until after this click handler.
    if (mOnTap) Loop::Post(Guard(this, std::exchange(mOnTap, nullptr)));
}

void PhoneOverlay::ShowToast(std::string_view text, float seconds) {
    ui::View(*mToast).Label("toastText").SetText(text);
    ShowFor(*mToast, seconds);
}

void PhoneOverlay::ShowFor(ui::Widget& widget, float seconds) {
    widget.Show();
    // Without this stop an earlier timer would cut a new notice short: one shown at 0 s for 12 s
    // and replaced at 10 s for 5 s would vanish at 12 s, not at 15 s.
    StopRoutine(widget.Owner().Name());
    StartRoutine(widget.Owner().Name(), HideAfter(widget, seconds));
}

}  // namespace wb::sandbox
