#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace wb::platform {

struct PlayerOnlineStatusDetail;

/// Shows a marker while one player is online.
class OnlineDot : public Tracked {
public:
    void Bind(ui::Widget& inMarker) { mMarker = inMarker; }

    /// Hides the marker and asks about that player; about nobody when the id is empty.
    void Follow(const std::string& inAccountId);
    /// The same, but asks in one request about `inOthers` as well, with that player last unless among them.
    void Follow(const std::string& inAccountId, std::vector<std::string> inOthers);
    bool IsOnline() const { return mMarker->IsVisible(); }

private:
    void PlayersOnlineStatusUpdate(const std::vector<PlayerOnlineStatusDetail>& inPlayers);

    Handle<ui::Widget> mMarker;
    std::string mAccountId;
};

}  // namespace wb::platform
