#pragma once

#include <optional>
#include <string>

#include "engine/ui/View.h"

namespace wb::game {

/// Binds a `ShareButtons` item, which offers a text about a won challenge to Facebook and to Twitter.
class BragButtons final : public ui::Controller {
public:
    /// Shows both buttons as not yet posted; without a text it hides them. The game's link is added to the text.
    void Offer(const std::optional<std::string>& text);

private:
    void Bind(ui::View& view) override;
    void OnFacebookBtnClick();
    void OnTwitterBtnClick();
    void ShareOnTwitter();
    void SetPosted(std::string_view network, bool isPosted);

    std::string m_text;
};

}  // namespace wb::game
