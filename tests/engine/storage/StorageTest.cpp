#include "engine/storage/Storage.h"

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "tests/support/files/TemporaryFolder.h"

namespace wb::storage {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    void Restart() { mFolder.emplace(mPath); }

    test::TemporaryFolder mTemporary;
    const fs::path mPath = mTemporary.Path() / "data";
    std::optional<DataFolder> mFolder{mPath};
};

TEST_F(Storage, KeepsFilesPrivateToTheUser) {
    ASSERT_TRUE(Write("pz/cache/user.vq", std::string("a\0b", 3)));
    ASSERT_TRUE(Append("pz/log.txt", "one ") && Append("pz/log.txt", "two"));

    EXPECT_EQ(Read("pz/cache/user.vq"), std::string("a\0b", 3));
    EXPECT_EQ(Read("pz/log.txt"), "one two");
    EXPECT_THAT(List("pz"), ElementsAre("log.txt"));
    for (const fs::path& path : {mPath, mPath / "pz", mPath / "pz/cache/user.vq"}) {
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
    EXPECT_TRUE(Remove("pz"));
    EXPECT_FALSE(Read("pz/log.txt"));
}

TEST_F(Storage, ANameCannotLeaveItsFolder) {
    for (const std::string& name : {std::string("../out"), std::string("pz/../../out"), std::string("a\0b", 3),
                                    (mTemporary.Path() / "out").string(), std::string(), std::string(".")}) {
        EXPECT_FALSE(Write(name, "x") || Append(name, "x") || Remove(name) || Read(name)) << name;
    }
    EXPECT_FALSE(fs::exists(mTemporary.Path() / "out"));
    EXPECT_TRUE(fs::exists(mPath));
    EXPECT_FALSE(ReadResource("../CMakeLists.txt"));
}

TEST_F(Storage, AWriteThatFailsOrIsKilledAtAnyStepLeavesTheOldOrTheNew) {
    const std::string fresh(200'000, 'n');
    for (const bool killed : {false, true}) {
        for (int step = 1;; ++step) {
            ASSERT_TRUE(Write("save.txt", "old"));
            const InjectedFailure failure(step, killed);
            const bool written = Write("save.txt", fresh);
            EXPECT_TRUE(Read("save.txt") == (written ? fresh : "old")) << step;
            EXPECT_THAT(List(""), ElementsAre("save.txt"));
            if (!failure.Happened()) break;
        }
    }
}

TEST_F(Storage, PreferencesOutlastTheRunAndKeepTheirTypes) {
    prefs::SetInt("level", 3);
    prefs::SetFloat("volume", 1);
    prefs::SetString("name", "नाम");
    prefs::SetInt("gone", 1);
    prefs::Remove("gone");
    {
        const InjectedFailure fullDisk(1);
        EXPECT_FALSE(prefs::Save());
    }
    Restart();

    EXPECT_EQ(prefs::GetInt("level"), 3);
    EXPECT_EQ(prefs::GetFloat("volume"), 1);
    EXPECT_EQ(prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(prefs::GetString("name"), "नाम");
    EXPECT_FALSE(prefs::Has("gone"));
}

TEST_F(Storage, DamagedPreferencesAreKeptAside) {
    for (const char* damaged : {"{\"level\":", "[]"}) {
        Write("preferences.json", damaged);
        Restart();
        EXPECT_EQ(prefs::GetInt("level", 1), 1);
    }
    EXPECT_EQ(Read("preferences.json.damaged"), "{\"level\":");
    EXPECT_EQ(Read("preferences.json.damaged2"), "[]");
}

TEST_F(Storage, SettingsAreOverriddenWhileTheOverridesLive) {
    Write("mine.json", R"({"platform": {"serverAddress": "https://file"}} // a comment)");
    {
        settings::Overrides file;
        file.Load(mPath / "mine.json");
        {
            settings::Overrides newer;
            newer.Set("platform.serverAddress", "https://newer");
            EXPECT_EQ(settings::Text("platform.serverAddress"), "https://newer");
        }
        EXPECT_EQ(settings::Text("platform.serverAddress"), "https://file");
        EXPECT_EQ(settings::Text("saves.key").size(), 32u);
    }
    EXPECT_EQ(settings::Text("platform.serverAddress"), "");
}

TEST_F(Storage, ABadSettingsFileIsReportedWithItsNameAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"platform\" 1}", "line 2"},
        {R"({"platform": {"serverAdress": ""}})", "no setting \"platform.serverAdress\""},
        {R"({"saves": {"key": 5}})", "\"saves.key\" must be a text"},
    };
    for (const auto& [text, message] : cases) {
        Write("mine.json", text);
        EXPECT_THAT([&] { settings::Overrides().Load(mPath / "mine.json"); },
                    ThrowsMessage<json::Error>(AllOf(HasSubstr("mine.json"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace wb::storage
