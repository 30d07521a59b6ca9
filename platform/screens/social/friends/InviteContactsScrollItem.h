#pragma once

#include <functional>
#include <string>

#include "engine/ui/View.h"
#include "platform/client/core/config/ContactDetails.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// One entry of the phone book: marked as playing, or with the button that invites them.
class InviteContactsScrollItem : public ui::Controller {
public:
    /// Null for a blank row.
    void Initialize(const ContactDetails* inContact, std::function<void(const std::string& inNumber)> inInvite);

private:
    void Bind(ui::View& view) override;

    RemotePicture m_ProfileImage;
    std::string mContactNumber;
    std::function<void(const std::string&)> mInvite;
};

}  // namespace wb::platform
