#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/core/config/ContactDetails.h"
#include "platform/client/features/social/FriendRecords.h"

namespace wb::platform {

/// The source of a list of players that is held whole.
template <class Player>
class PlayerListHandler : public Tracked, public ui::ListDataSource {
public:
    using TotalTransactionCountChanged = Event<std::int64_t>;

    const std::vector<Player>& Friends() const { return mFriends; }

    void FriendsUpdate(const std::vector<Player>& inFriends) {
        mFriends = inFriends;
        NotifyTotalMessageCount();
    }

    void NotifyTotalMessageCount() const { OnTotalMessageCountChange.Raise(std::ssize(mFriends)); }

    TotalTransactionCountChanged OnTotalMessageCountChange;

protected:
    /// Null beyond the end.
    const Player* At(int inIndex) const { return inIndex < std::ssize(mFriends) ? &mFriends[inIndex] : nullptr; }

private:
    std::vector<Player> mFriends;
};

/// Feeds a list of `FriendScrollItem`, and follows the client's friends from `Initialize` on.
class SocialFriendListHandler : public PlayerListHandler<FriendsDetail> {
public:
    void Initialize();
    void ProvideData(Object& cell, int index) override;
};

/// Feeds a list of `ContactScrollItem`.
class ContactListHandler : public PlayerListHandler<ContactDetails> {
public:
    void Initialize(const std::vector<ContactDetails>& inContacts) { FriendsUpdate(inContacts); }
    void ProvideData(Object& cell, int index) override;
};

}  // namespace wb::platform
