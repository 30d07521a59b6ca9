#pragma once

#include "platform/client/core/config/ContactDetails.h"
#include "platform/screens/social/lists/PlayerRow.h"

namespace wb::platform {

class FriendScrollItem : public BattlePlayerRow {
public:
    FriendScrollItem() : BattlePlayerRow("main_social_friends") {}

    /// Null for a placeholder.
    void Initialize(const FriendsDetail* inDetail);

private:
    void OnClickProfilePic() override;
};

/// A player from the phone book, under the name that it gives them.
class ContactScrollItem : public BattlePlayerRow {
public:
    ContactScrollItem() : BattlePlayerRow("main_social_contacts") {}

    /// Null for a blank row.
    void Initialize(const ContactDetails* inDetails, const std::string& inContactName);

private:
    void OnClickProfilePic() override;
};

/// What a request row asks of the component that lists it.
class IFriendRequestList {
public:
    /// Count the unanswered rows anew; with `show`, the badge shows whatever their number.
    virtual void ShowNewRequestObject(bool show) = 0;

    /// Stop rebuilding the rows, so that an answered one stays to show its result.
    virtual void UnRegisterEvent() = 0;

protected:
    ~IFriendRequestList() = default;
};

class FriendRequestScrollItem : public PlayerRow {
public:
    FriendRequestScrollItem() : PlayerRow(RemotePicture::Waiting::eHidden) {}

    void Initialize(const FriendsRequestsDetail& inRequest, Handle<IFriendRequestList> inParent);

    /// It has been answered, and the answer has not failed.
    bool ButtonTapped() const { return mButtonTapped; }

private:
    void Bind(ui::View& view) override;
    void OnClickProfilePic() override;
    void OnClickAccept();
    void OnClickReject();
    void Answer(bool inAccepted);
    void ShowAnswered(bool inAnswered);

    Handle<IFriendRequestList> mParent;
    bool mButtonTapped = false;
};

}  // namespace wb::platform
