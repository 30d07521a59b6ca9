/*
 * Drives the shared config store through UpdateConfig with packed copies, then looks at what it
 * holds, which handler it told and which hashes it kept. The settings and localization managers
 * sit on top of that store, so the later tests change a config and read the effect through them.
 * What survives a run is checked by calling SaveAllConfigFiles before Restart.
 */
#include "engine/codec/Codec.h"
#include "game/shell/config/KSGameSettingsConfigManager.h"
#include "game/shell/config/KSLocalizationManager.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Listener final : Tracked, IConfigHandler {
    void OnConfigUpdated(const std::string& name) override { updates.push_back(name); }
    std::vector<std::string> updates;
};

class Configs : public test::HeadlessTest, public Tracked {
protected:
    static ConfigManager& Store() { return ConfigManager::SharedInstance(); }
    static std::string Text(const std::string& key) {
        return KSLocalizationManager::SharedInstance().GetStringForKey(key);
    }
    // Gzip comes first and Base64 last, the form UpdateConfig accepts; Base64 around plain text is
    // among the refused copies below.
    static std::string Packed(std::string_view text) { return codec::Base64Encode(codec::Gzip(text)); }
};

TEST_F(Configs, ShippedOnesServeWithoutAServer) {
    EXPECT_EQ(Text("zorvane_play_now"), "Play now");
    // A key without a text comes back as itself, which later checks use to see that a text is
    // gone.
    EXPECT_EQ(Text("no_such_key"), "no_such_key");
    EXPECT_TRUE(Store().LoadConfigFile("game_settings"));
    EXPECT_FALSE(Store().LoadConfigFile("no_such_config"));
    // Loading a shipped config adds no hash; the tests below get theirs through UpdateConfig.
    EXPECT_THAT(Store().FingerPrintHash(), IsEmpty());
}

TEST_F(Configs, FreshCopyReplacesTheHeldOneAndTellsTheFirstHandler) {
    Listener first, second;
    Store().RegisterConfigHandler("a", &first);
    Store().RegisterConfigHandler("a", &second);
    Store().UpdateConfig("a", "1", Packed("[1]"));
    Store().UpdateConfig("b", "2", Packed("[2]"));
    Store().UpdateConfig("a", "3", Packed("[3]"));
    Store().UpdateConfig("anltycs_junk_data.json", "4", Packed("{}"));

    EXPECT_THAT(first.updates, ElementsAre("a", "a"));
    EXPECT_THAT(second.updates, IsEmpty());
    EXPECT_EQ(Store().LoadConfigFile("a"), "[3]");
    EXPECT_EQ(Store().LoadConfigFile("anltycs_junk_data.json"), "{}");
    // "a" got its second copy after "b" arrived, yet stays first: the hash changes from 1 to 3 in
    // place.
    EXPECT_THAT(Store().FingerPrintHash(),
                ElementsAre(Pair("a", "3"), Pair("b", "2"), Pair("anltycs_junk_data.json", "4")));
}

TEST_F(Configs, BadCopyIsSkippedAndTheHeldOneStays) {
    Store().UpdateConfig("a", "good", Packed("[1]"));
    Listener listener;
    Store().RegisterConfigHandler("a", &listener);
    // Each entry fails at a different stage: nothing at all, not Base64, Base64 without gzip, and
    // well-packed text that is broken JSON.
    for (const std::string& data : {std::string(), std::string("%%%"), codec::Base64Encode("[2]"), Packed("[2")}) {
        Store().UpdateConfig("a", "bad", data);
    }
    // These names carry a good copy, so the name alone must get them refused. "hashes" would share
    // hashes.vq, the file listed next to a.vq below.
    for (const char* name : {"../ScoreHistory2", "/tmp/a", "sub/a", "hashes", "", "..", ".a"}) {
        Store().UpdateConfig(name, "bad", Packed("[2]"));
    }
    // Saving after the refusals lets the listing show that none of them left a file.
    Store().SaveAllConfigFiles();

    EXPECT_EQ(Store().LoadConfigFile("a"), "[1]");
    EXPECT_THAT(listener.updates, IsEmpty());
    EXPECT_THAT(Store().FingerPrintHash(), ElementsAre(Pair("a", "good")));
    EXPECT_THAT(storage::List("Configs"), ElementsAre("a.vq", "hashes.vq"));
}

TEST_F(Configs, SavedCopyIsEncipheredAndADamagedOneGivesWayToTheShipped) {
    Store().UpdateConfig("localization_details_en", "1", Packed(R"({"zorvane_play_now":"Go"})"));
    Store().SaveAllConfigFiles();
    Restart();
    EXPECT_EQ(Text("zorvane_play_now"), "Go");
    EXPECT_THAT(Store().FingerPrintHash(), ElementsAre(Pair("localization_details_en", "1")));
    // The text sent starts with a brace, so a file that also did would be lying in the clear.
    EXPECT_FALSE(storage::Read("Configs/localization_details_en.vq")->starts_with('{'));

    storage::Write("Configs/localization_details_en.vq", "damaged");
    Restart();
    EXPECT_EQ(Text("zorvane_play_now"), "Play now");
}

TEST_F(Configs, SettingsIgnoreCopiesOfAnotherShapeAndTextsAreReadAfresh) {
    auto& gameSettings = KSGameSettingsConfigManager::SharedInstance();
    // Both managers add to this one counter, so the totals below cover settings and texts
    // together.
    int announcements = 0;
    gameSettings.OnGameSettingConfigUpdated.Add(this, [&] { ++announcements; });
    KSLocalizationManager::SharedInstance().OnTextsUpdated.Add(this, [&] { ++announcements; });
    EXPECT_FALSE(gameSettings.EnablePlazoroPromotion());

    for (const char* text : {R"({"enable_plazoro_promotion":true})", "", "[1]"}) {
        Store().UpdateConfig("game_settings", "1", Packed(text));
        // Only the first copy sets the flag; the empty text and the array must leave it true.
        EXPECT_TRUE(gameSettings.EnablePlazoroPromotion()) << text;
    }
    // The texts are dropped before the fresh copy is read, so one of another shape leaves none.
    for (const auto& [text, shown] : {std::pair{R"({"upgrade_text":"Get it"})", "Get it"},
                                      {R"({"upgrade_text":{}})", "upgrade_text"},
                                      {R"({"upgrade_text":"Get it"})", "Get it"}}) {
        Store().UpdateConfig("localization_details_en", "1", Packed(text));
        EXPECT_EQ(Text("upgrade_text"), shown) << text;
    }
    // Three settings copies and three text copies make six, so those of another shape are
    // announced too.
    EXPECT_EQ(announcements, 6);

    // "null" is no damage: it takes the settings and the texts away.
    Store().UpdateConfig("game_settings", "1", Packed("null"));
    Store().UpdateConfig("localization_details_en", "1", Packed("null"));
    EXPECT_FALSE(gameSettings.EnablePlazoroPromotion());
    EXPECT_EQ(Text("upgrade_text"), "upgrade_text");
    EXPECT_EQ(announcements, 8);
}

}  // namespace
}  // namespace wb::game
