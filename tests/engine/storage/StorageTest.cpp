/*
 * Runs the file store, the preferences and the settings against a real folder on disk. The fixture
 * opens a DataFolder on a fresh temporary path, and the tests then call Write, Read and their kin
 * with names relative to it. Restart closes and reopens that folder, so whatever is expected
 * afterwards has to have come through the files. The tests of interrupted writes count a step
 * upwards, break the work at that step, and stop at the first round in which nothing broke.
 */
#include "engine/storage/Storage.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "tests/support/files/ChildProcess.h"
#include "tests/support/files/TemporaryFolder.h"

namespace wb::storage {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds one data folder for each test. Members are built in the order they are declared and
// destroyed in reverse, so the DataFolder is gone before the temporary folder under it is.
class Storage : public testing::Test {
protected:
    // Destroys the old DataFolder before it builds the new one, so two of them are never open on
    // the same path. This stands for one run ending and the next beginning.
    void Restart() {
        mFolder.reset();
        mFolder.emplace(mPath);
    }

    /// Every file under the data folder, by its name inside it.
    std::vector<std::string> AllFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(mPath)) {
            // The generic form has forward slashes, so names compare equal to literals such as
            // "pz/b.vq".
            if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), mPath).generic_string());
        }
        // A directory iterator promises no order, while the callers compare with ordered lists.
        std::ranges::sort(names);
        return names;
    }

    // Goes round Write on purpose, so that a test can plant leftovers under names it picks itself.
    void Leave(const std::string& name, std::string_view bytes = "left") const {
        fs::create_directories((mPath / name).parent_path());
        std::ofstream(mPath / name) << bytes;
    }

    test::TemporaryFolder mTemporary;
    const fs::path mPath = mTemporary.Path() / "data";
    std::optional<DataFolder> mFolder{mPath};
};

TEST_F(Storage, KeepsFilesPrivateToTheUser) {
    // The length is given because the zero byte would otherwise end the text after "a".
    ASSERT_TRUE(Write("pz/cache/user.vq", std::string("a\0b", 3)));
    ASSERT_TRUE(Append("pz/log.txt", "one ") && Append("pz/log.txt", "two"));

    EXPECT_EQ(Read("pz/cache/user.vq"), std::string("a\0b", 3));
    EXPECT_EQ(Read("pz/log.txt"), "one two");
    // The listing holds files directly in the folder only: "cache" and the file inside it do not
    // appear.
    EXPECT_THAT(List("pz"), ElementsAre("log.txt"));
    for (const fs::path& path : {mPath, mPath / "pz", mPath / "pz/cache/user.vq"}) {
        // Clears the owner's bits and expects nothing to remain. Mode 0600 or 0700 passes, while
        // 0640 would leave the group's read bit.
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
    EXPECT_TRUE(Remove("pz"));
    EXPECT_FALSE(Read("pz/log.txt"));
}

TEST_F(Storage, ANameCannotLeaveItsFolder) {
    // The names climb out directly, climb out after going down, hold a zero byte, are absolute,
    // are empty, or mean the data folder itself. The last two matter most for Remove, which must
    // not delete the whole folder.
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
        // Has no upper bound: a step number beyond the last step of Write breaks nothing, and that
        // round ends the loop after its checks.
        for (int step = 1;; ++step) {
            ASSERT_TRUE(Write("save.txt", "old"));
            // Armed only after "old" is in place, and gone at the end of the round, so the next
            // "old" is written undisturbed.
            const InjectedFailure failure(step, killed);
            const bool written = Write("save.txt", fresh);
            // The returned value has to tell the truth: false means that the old text is still
            // there in full, true that all 200,000 bytes are.
            EXPECT_TRUE(Read("save.txt") == (written ? fresh : "old")) << step;
            EXPECT_THAT(List(""), ElementsAre("save.txt"));
            if (!failure.Happened()) break;
        }
    }
}

TEST_F(Storage, AChangeKilledAtAnyStepIsFoundAllOldOrAllNewAtTheNextStart) {
    const std::vector<std::string> names{"a.txt", "pz/b.vq", "pz/cache/c.vq"};
    const std::string fresh(100'000, 'n');
    int steps = 1;
    for (;; ++steps) {
        for (const std::string& name : names) ASSERT_TRUE(Write(name, "old"));
        // The change runs in a child process, so a kill ends that process alone and this one can
        // look at what is left on disk.
        const bool killed = test::KilledInChild([&] {
            Change change;
            for (const std::string& name : names) Write(name, fresh);
            // Armed after the writes, so the steps counted are those of Commit and not those of
            // preparing the new texts.
            const InjectedFailure kill(steps, InjectedFailure::Kill{});
            change.Commit();
        });
        Restart();
        // The first file decides which state the others must share. A mix of old and new fails
        // here even if each file is whole.
        const std::string first = Read(names[0]).value_or("");
        for (const std::string& name : names) EXPECT_EQ(Read(name), first) << name << ", killed at step " << steps;
        EXPECT_TRUE(first == "old" || first == fresh);
        EXPECT_EQ(AllFiles(), names) << "killed at step " << steps;
        if (!killed) break;
    }
    // Proves that the kills really landed. The loop ends at the first step not reached, so a value
    // of 13 means that steps 1 to 12 were each interrupted, four for each of the three files.
    EXPECT_GT(steps, 3 * 4);
}

TEST_F(Storage, AChangeThatFailsAtAnyStepIsMadeWholeOrNotAtAll) {
    for (const bool andAllLater : {false, true}) {
        for (int step = 1;; ++step) {
            ASSERT_TRUE(Write("a.txt", "old") && Write("pz/b.vq", "old"));
            bool made = false;
            bool failed = false;
            {
                // Declared before the change, so it is destroyed after it and still in force while
                // the change is cleaned up. Here the writes that prepare the change count as steps
                // too.
                const InjectedFailure failure(step, andAllLater);
                Change change;
                Write("a.txt", "new");
                Write("pz/b.vq", "new");
                made = change.Commit();
                // A change that got as far as its journal is finished by the next write, or else by the next start.
                Write("other.txt", "x");
                // Has to be read inside the block, while the failure still exists.
                failed = failure.Happened();
            }
            if (!failed) break;
            // If later steps fail as well, the write of "other.txt" could not finish the change,
            // which leaves that to the next start.
            if (andAllLater) Restart();
            EXPECT_EQ(Read("a.txt"), Read("pz/b.vq")) << step;
            // A reported success requires the new text. A reported failure allows either, because
            // a change that reached its journal may have been finished since.
            EXPECT_TRUE(!made || Read("a.txt") == "new") << step;
            Remove("other.txt");
            EXPECT_THAT(AllFiles(), ElementsAre("a.txt", "pz/b.vq")) << step;
        }
    }
}

TEST_F(Storage, OnlyWhatEndedRunsLeftIsTidiedAtStart) {
    // The child leaves through _exit, so it runs none of the parent's exit handlers. A child that
    // does not wait is reaped at once, which leaves its number without a process.
    const auto spawn = [](bool waits) {
        const pid_t child = fork();
        if (child == 0) {
            if (waits) pause();
            _exit(0);
        }
        if (!waits) waitpid(child, nullptr, 0);
        return child;
    };
    const pid_t ended = spawn(false);
    const pid_t running = spawn(true);
    const pid_t reused = spawn(true);  // stands for a process that was given the number of one that ended
    const auto left = [](std::string_view name, pid_t process) { return fmt::format("{}.{}.tmp", name, process); };
    const auto journal = [](pid_t process) { return fmt::format("change.{}.journal", process); };

    Leave(left("a.txt", ended));
    Leave(left("pz/cache/b.vq", ended));
    Leave(left("a.txt", getpid()));  // from a data folder this process opened and dropped before
    Leave(left("c.txt", running));
    // This name and the next carry no process number before ".tmp", so they are not taken for
    // leftovers and must survive.
    Leave("notes.tmp");
    Leave("d.txt.x1.tmp");
    // A change that a running copy of the game is making, and one left by the ended process.
    ASSERT_TRUE(Write("e.txt", "old") && Write("f.txt", "old"));
    Leave(left("e.txt", running), "new");
    Leave(journal(running), R"({"files": ["e.txt"]})");
    Leave(left("f.txt", reused), "new");
    // The number belongs to a live process, but the recorded identity is not that of the process.
    // The change therefore counts as abandoned and is finished: "f.txt" becomes "new" and the
    // journal goes.
    Leave(journal(reused), R"({"process": "an earlier boot 1", "files": ["f.txt", "../outside.txt"]})");
    Restart();

    // In byte order "c.txt" comes before "change", since a dot sorts before "h".
    EXPECT_THAT(AllFiles(), ElementsAre(left("c.txt", running), journal(running), "d.txt.x1.tmp", "e.txt",
                                        left("e.txt", running), "f.txt", "notes.tmp"));
    EXPECT_EQ(Read("e.txt"), "old");
    EXPECT_EQ(Read("f.txt"), "new");
    for (const pid_t child : {running, reused}) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

TEST_F(Storage, PreferencesOutlastTheRunAndKeepTheirTypes) {
    prefs::SetInt("level", 3);
    prefs::SetFloat("volume", 1);
    prefs::SetString("name", "नाम");
    prefs::SetInt("gone", 1);
    prefs::Remove("gone");
    {
        // The save fails at its first step and no other Save follows, so the values must reach the
        // next run in spite of it.
        const InjectedFailure fullDisk(1);
        EXPECT_FALSE(prefs::Save());
    }
    Restart();

    EXPECT_EQ(prefs::GetInt("level"), 3);
    EXPECT_EQ(prefs::GetFloat("volume"), 1);
    // The volume was stored as the float 1. Asking for an int yields the fallback, so a whole
    // number must not turn into an int in the file.
    EXPECT_EQ(prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(prefs::GetString("name"), "नाम");
    EXPECT_FALSE(prefs::Has("gone"));
}

TEST_F(Storage, DamagedPreferencesAreKeptAside) {
    // The first text is cut short, and the second is valid JSON but not an object.
    for (const char* damaged : {"{\"level\":", "[]"}) {
        Write("preferences.json", damaged);
        Restart();
        EXPECT_EQ(prefs::GetInt("level", 1), 1);
    }
    EXPECT_EQ(Read("preferences.json.damaged"), "{\"level\":");
    // The second damaged file gets a number of its own, so it does not overwrite the first one.
    EXPECT_EQ(Read("preferences.json.damaged2"), "[]");
}

TEST_F(Storage, SettingsAreOverriddenWhileTheOverridesLive) {
    // The comment after the closing brace is part of the case: settings files may contain them.
    Write("mine.json", R"({"platform": {"serverAddress": "https://file"}} // a comment)");
    {
        settings::Overrides file;
        file.Load(mPath / "mine.json");
        {
            // The newest living override wins. When it is destroyed at the end of the block, the
            // value from the file shows again.
            settings::Overrides newer;
            newer.Set("platform.serverAddress", "https://newer");
            EXPECT_EQ(settings::Text("platform.serverAddress"), "https://newer");
        }
        EXPECT_EQ(settings::Text("platform.serverAddress"), "https://file");
        // The file does not mention this setting, so it keeps its built-in value.
        EXPECT_EQ(settings::Text("saves.key").size(), 32u);
    }
    EXPECT_EQ(settings::Text("platform.serverAddress"), "");
}

TEST_F(Storage, ABadSettingsFileIsReportedWithItsNameAndThePlace) {
    // In turn: a missing colon, reported by line; a misspelt name, reported with its full path;
    // and a value of the wrong type.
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
