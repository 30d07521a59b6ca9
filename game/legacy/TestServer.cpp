/*
 * Sends a fixed challenge record to the game server and queries by the same player id. `Create`
 * and `Query` are independent calls that share the ids below; only `Create` handles its answer, by
 * writing it to the log.
 */
#include "game/legacy/TestServer.h"

#include "engine/log/Log.h"
#include "game/legacy/ServerInterface.h"

namespace wb::game {
namespace {

// Used by both calls, so that the query asks for the challenger that `Create` puts into "pFBID".
constexpr char kTestPlayerId[] = "100000000000001";
constexpr char kTestOpponentId[] = "100000000000002";

}  // namespace

WB_REGISTER_COMPONENT(TestServer);
WB_REGISTER_COMPONENT(TestCompression);

void TestServer::Create() {
    const auto record = json::Value::Object({{"pName", "Sample Player"},
                                             {"pFBID", kTestPlayerId},
                                             {"oName", "Sample Opponent"},
                                             {"oFBID", kTestOpponentId},
                                             {"cScore", 1234},
                                             {"gState", 1},
                                             {"gLastGame", 1},
                                             {"gLastGamePScore", 1},
                                             {"gLastGameOScore", 321},
                                             {"gWon", 1},
                                             {"gLost", 1}});
    // The callback captures nothing of this component, so it does not matter if the component is
    // gone when the answer comes.
    ServerInterface::SharedInstance().FCCreateRecord(record, [](const ServerResponse& response) {
        if (!response.IsSuccess()) {
            return log::Info("ChallengeFriendManager : Create record Failed ***************** Error!!!");
        }
        log::Info("ChallengeFriendManager : Created record succesfully");
        // `m_data` is read as text only after the check; for other data the log has just the
        // success line.
        if (response.m_data.IsString()) log::Info("RData : {}", response.m_data.AsString());
    });
}

void TestServer::Query() {
    ServerInterface::SharedInstance().FCQueryRecord(kTestPlayerId, ServerInterface::kByChallenger, {});
}

}  // namespace wb::game
