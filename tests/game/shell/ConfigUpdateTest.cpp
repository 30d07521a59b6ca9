/*
 * Runs whole config checks against a sandbox server: an injected reply is queued, CheckForConfigs
 * asks for it, and Settle lets the exchange finish before anything is asserted. What was stored
 * shows in the config managers, and the hashes held show in the body of the next request. The
 * reply must therefore be injected before the check that is to receive it.
 */
#include "engine/codec/Codec.h"
#include "game/shell/config/ConfigUpdateManager.h"
#include "game/shell/config/KSGameSettingsConfigManager.h"
#include "tests/support/client/ClientTest.h"

namespace wb::game {
namespace {

using ConfigUpdate = test::ClientTest;
using json::Value;

TEST_F(ConfigUpdate, BadConfigCostsNoOtherAndOnlyGoodHashesGoBack) {
    constexpr auto kMessage = platform::AppServerMessageType::eGetwakeblitzConfigs;
    const auto packed = [](std::string_view text) { return codec::Base64Encode(codec::Gzip(text)); };
    // "broken" is not Base64 and comes first, so the two after it show that a failure does not end
    // the loop. "unhashed" is good but has no entry in the checksums.
    const auto configs = Value::Object({{"broken", "%%%"},
                                        {"game_settings", packed(R"({"enable_plazoro_promotion":true})")},
                                        {"unhashed", packed("[1]")}});
    const auto hashes = Value::Object({{"broken", "1"}, {"game_settings", "2"}});
    server.Inject(sandbox::Fault::Reply(Value::Object({{"status", 200}, {"configs", configs}, {"checksum", hashes}})),
                  {.message = kMessage});

    const auto& gameSettings = KSGameSettingsConfigManager::SharedInstance();
    bool promotedAtCallback = false;
    ConfigUpdateManager::SharedInstance().CheckForConfigs([&](bool succeeded, const platform::AppConfigInfo*) {
        // The setting is read inside the callback because a look after Settle could not tell
        // whether the configs were applied before the caller was told.
        promotedAtCallback = succeeded && gameSettings.EnablePlazoroPromotion();
    });
    Settle();
    EXPECT_TRUE(promotedAtCallback);
    // Nothing was held when this request left, so it carries an empty object.
    EXPECT_EQ(LastBody(kMessage)["hashes"], Value::Object());
    EXPECT_EQ(ConfigManager::SharedInstance().LoadConfigFile("unhashed"), "[1]");

    ConfigUpdateManager::SharedInstance().CheckForConfigs();
    Settle();
    EXPECT_EQ(LastBody(kMessage)["store_version"].AsString(), Loop::AppVersion());
    // "broken" is left out although the server gave it hash 1, so its old state is not reported as
    // current. "unhashed" was stored and goes back with an empty hash.
    EXPECT_EQ(LastBody(kMessage)["hashes"], Value::Object({{"game_settings", "2"}, {"unhashed", ""}}));
}

// Each config's reader hears of it as soon as it is stored, in the order of the answer.
TEST_F(ConfigUpdate, ConfigsAreTakenInTheOrderOfTheAnswer) {
    struct Reader final : Tracked, IConfigHandler {
        virtual ~Reader() = default;
        void OnConfigUpdated(const std::string& configName) override { heard.push_back(configName); }
        std::vector<std::string> heard;
    } reader;
    // One reader takes all three names, so a single list records the order across configs. The
    // names are deliberately unsorted: alphabetical handling would give alpha, mid, zeta.
    for (const char* name : {"zeta", "alpha", "mid"})
        ConfigManager::SharedInstance().RegisterConfigHandler(name, &reader);
    const std::string packed = codec::Base64Encode(codec::Gzip("[]"));
    server.Inject(
        sandbox::Fault::Reply(Value::Object(
            {{"status", 200}, {"configs", Value::Object({{"zeta", packed}, {"alpha", packed}, {"mid", packed}})}})),
        {.message = platform::AppServerMessageType::eGetwakeblitzConfigs});
    ConfigUpdateManager::SharedInstance().CheckForConfigs();
    Settle();
    EXPECT_EQ(reader.heard, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

// The hashes go back in the order in which the configs became known, a replaced one keeping its place.
TEST_F(ConfigUpdate, HashesGoBackInTheOrderTheConfigsCame) {
    constexpr auto kMessage = platform::AppServerMessageType::eGetwakeblitzConfigs;
    const std::string packed = codec::Base64Encode(codec::Gzip("[]"));
    // Plays one full round: each name gets the same packed body and its own hash, and the round
    // has settled before the next begins.
    const auto answer = [&](std::initializer_list<std::pair<const char*, const char*>> entries) {
        auto configs = Value::Object(), hashes = Value::Object();
        for (const auto& [name, hash] : entries) {
            configs.Set(name, packed);
            hashes.Set(name, hash);
        }
        server.Inject(
            sandbox::Fault::Reply(Value::Object({{"status", 200}, {"configs", configs}, {"checksum", hashes}})),
            {.message = kMessage});
        ConfigUpdateManager::SharedInstance().CheckForConfigs();
        Settle();
    };
    answer({{"zeta", "1"}, {"alpha", "2"}});
    answer({{"mid", "3"}, {"zeta", "4"}});
    // This last check is made for its request, which reveals the hashes left by the two rounds.
    ConfigUpdateManager::SharedInstance().CheckForConfigs();
    Settle();
    // After round one the order is zeta, alpha. Round two changes zeta from 1 to 4 where it stands
    // and appends mid, though mid came first in that answer. Comparing text makes the key order
    // count.
    EXPECT_EQ(LastBody(kMessage)["hashes"].ToText(), R"({"zeta":"4","alpha":"2","mid":"3"})");
}

}  // namespace
}  // namespace wb::game
