#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/View.h"

namespace wb::sandbox {

/// What the phone lays over the app without stopping it: a notification, a toast, and the play-money mark.
class PhoneOverlay : public ui::Controller {
public:
    /// Replaces the one that shows. A tap dismisses it and runs `onTap`, which may be empty.
    void ShowNotice(std::string_view glyph, std::string_view title, std::string_view text, float seconds,
                    std::function<void()> onTap);
    void ShowToast(std::string_view text, float seconds);

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;
    void OnTapNotice();
    void ShowFor(ui::Widget& widget, float seconds);

    Handle<ui::Widget> mMark;
    Handle<ui::Button> mNotice;
    Handle<ui::Widget> mToast;
    std::function<void()> mOnTap;
};

}  // namespace wb::sandbox
