#pragma once

#include "sandbox/server/http/Http.h"

/// The stand-in for the game's older server, which keeps leaderboards and friend challenges.
namespace wb::sandbox {

struct World;

inline constexpr char kGameServerPath[] = "/tessaly/clientside_php/common.php";

HttpResponse ServeGameServer(World& world, const HttpRequest& request);

}  // namespace wb::sandbox
