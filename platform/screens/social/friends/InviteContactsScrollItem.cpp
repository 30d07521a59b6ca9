/*
 * Fills a phone-book row, hiding the card when there is no contact and otherwise offering either
 * the invite button or the playing mark with a picture.
 */
#include "platform/screens/social/friends/InviteContactsScrollItem.h"

namespace wb::platform {

void InviteContactsScrollItem::Bind(ui::View& view) {
    m_ProfileImage.Bind(view.Image("photo"));
    // Number and callback are read at the tap, so a row that has been filled again invites its
    // present contact.
    view.Button("invite").OnClick(this, [this] { mInvite(mContactNumber); });
}

void InviteContactsScrollItem::Initialize(const ContactDetails* inContact,
                                          std::function<void(const std::string&)> inInvite) {
    const ui::View view = GetView();
    view.Item("card").SetVisible(inContact != nullptr);
    if (!inContact) return;

    mContactNumber = inContact->Contact();
    mInvite = std::move(inInvite);
    const bool isPlaying = !inContact->AccountId().empty();
    view.Label("name").SetText(inContact->PhoneContactName());
    view.Item("invite").SetVisible(!isPlaying);
    view.Item("playing").SetVisible(isPlaying);
    view.Item("photo").SetVisible(isPlaying);
    if (isPlaying) m_ProfileImage.Load(inContact->PicUrl(), inContact->PicHash());
}

}  // namespace wb::platform
