#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::platform {

/// On a `Badge`: how many messages of a tournament's chat room the player has not seen.
class NewChatBadge : public ui::Controller {
public:
    /// Hides it and, unless the player is banned from chat, asks the server.
    void Refresh(const std::string& inTournamentId);
    void Hide();

private:
    int mRequest = 0;
};

}  // namespace wb::platform
