/*
 * Offers one text to two networks and shows for each whether it was posted. `Offer` stores the
 * text and resets both buttons; a click then goes through `WhenLoggedIn`, which logs in first if
 * there is no session. The completion of the post calls `SetPosted`, which swaps the button's two
 * items. The text is read when the post is made, not when the button is clicked.
 */
#include "game/legacy/challenges/BragButtons.h"

#include "engine/storage/Settings.h"
#include "game/legacy/FacebookInterface.h"
#include "game/legacy/TwitterInterface.h"

namespace wb::game {
namespace {

/// Runs `post` at once, or after a login that succeeds while `owner` lives.
template <class Network>
void WhenLoggedIn(Component& owner, std::function<void(Network&)> post) {
    if (Network::SharedInstance().isSessionValid()) return post(Network::SharedInstance());
    Network::SharedInstance().login(Guard(&owner, [post](const std::any& answer) {
        // An answer that is false or holds no bool drops the post, and the button stays as it was.
        // The instance is looked up again because another one may have taken over during the
        // login.
        if (IsYes(answer)) post(Network::SharedInstance());
    }));
}

}  // namespace

void BragButtons::Bind(ui::View& view) {
    view.Button("fb").OnClick(this, &BragButtons::OnFacebookBtnClick);
    view.Button("twitter").OnClick(this, &BragButtons::OnTwitterBtnClick);
}

void BragButtons::Offer(const std::optional<std::string>& text) {
    RootWidget().SetVisible(text.has_value());
    // Without a text the old `m_text` stays, but the buttons that would post it are hidden.
    if (!text) return;
    m_text = *text + ' ' + storage::settings::WebPage("links.share");
    SetPosted("fb", false);
    SetPosted("twitter", false);
}

void BragButtons::OnFacebookBtnClick() {
    WhenLoggedIn<FacebookInterface>(*this, [this](FacebookInterface& facebook) {
        facebook.PostMessage(m_text, Guard(this, [this](const std::any&) { SetPosted("fb", true); }));
    });
}

void BragButtons::OnTwitterBtnClick() {
    CallLater("ShareOnTwitter", 0.01f, [this] { ShareOnTwitter(); });
}

void BragButtons::ShareOnTwitter() {
    WhenLoggedIn<TwitterInterface>(*this, [this](TwitterInterface& twitter) {
        twitter.tweetMessage(m_text, Guard(this, [this](const std::any&) { SetPosted("twitter", true); }));
    });
}

// Exactly one of the two items is visible after this: "share" before a post, "posted" after it.
void BragButtons::SetPosted(std::string_view network, bool isPosted) {
    const ui::View button = GetView().Part(network);
    button.Item("share").SetVisible(!isPosted);
    button.Item("posted").SetVisible(isPosted);
}

}  // namespace wb::game
