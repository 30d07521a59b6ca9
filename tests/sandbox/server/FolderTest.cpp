#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/sandbox/server/SandboxTest.h"

namespace wb::sandbox {
namespace {

namespace fs = std::filesystem;

/// A standalone sandbox's folder, as `wakeblitz-sandbox FOLDER` keeps it.
class Folder : public testing::Test {
protected:
    ~Folder() override { fs::remove_all(folder); }

    static mode_t ModeOf(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 0777;
    }

    static std::string Bytes(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    const fs::path folder = fs::path(testing::TempDir()) / ("sandbox-folder-" + std::to_string(getpid()));
    const ServerOptions options = [this] {
        ServerOptions options = ServerOptions::InFolder(folder / "world");
        options.time = 1'800'000'000;
        options.seed = 1;
        return options;
    }();
};

TEST_F(Folder, ADamagedKeyIsKeptAsideAndANewOneServes) {
    const std::string pinned = Server(options).PinnedKey();
    EXPECT_EQ(Server(options).PinnedKey(), pinned) << "the key outlasts a restart";

    int kept = 0;
    for (const std::string& damage :
         {std::string(), std::string("-----BEGIN PRIVATE KEY-----\nAAAA\n"), Bytes(options.keyFile).substr(0, 900)}) {
        std::ofstream(options.keyFile, std::ios::trunc) << damage;
        std::optional<Server> server;
        ASSERT_NO_THROW(server.emplace(options)) << damage.size() << " bytes";
        EXPECT_NE(server->PinnedKey(), pinned);
        const std::string number = ++kept == 1 ? "" : std::to_string(kept);
        EXPECT_EQ(Bytes(options.keyFile.string() + ".old" + number), damage) << "each one kept is kept";
        EXPECT_EQ(Server(options).PinnedKey(), server->PinnedKey());
    }
}

TEST_F(Folder, AFolderInPlaceOfTheWorldOrTheKeyIsKeptAside) {
    for (const fs::path& file : {options.databaseFile, options.keyFile}) fs::create_directories(file / "inside");
    ASSERT_NO_THROW(Server{options});
    for (const fs::path& file : {options.databaseFile, options.keyFile}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(fs::exists(file.string() + ".old/inside")) << file;
    }

    // A second damage keeps the first one kept.
    for (const fs::path& file : {options.databaseFile, options.keyFile}) {
        fs::remove_all(file);
        fs::create_directories(file / "again");
    }
    ASSERT_NO_THROW(Server{options});
    for (const fs::path& file : {options.databaseFile, options.keyFile}) {
        EXPECT_TRUE(fs::exists(file.string() + ".old/inside")) << file;
        EXPECT_TRUE(fs::exists(file.string() + ".old2/again")) << file;
    }
}

// A game keeps addresses from earlier runs (the pictures of its matched contacts): a restart that moved the sandbox to
// another port would leave them all unanswered.
TEST_F(Folder, ARestartListensOnTheSamePortWhileItIsFree) {
    std::string address = Server(options).PlainUrl();
    EXPECT_EQ(Server(options).PlainUrl(), address);

    {
        const Server holder(options);
        const Server second(options);
        EXPECT_NE(second.PlainUrl(), address) << "a taken port is no obstacle";
        address = second.PlainUrl();
    }
    EXPECT_EQ(Server(options).PlainUrl(), address) << "the port of the last start is the one kept";

    std::ofstream(options.portFile, std::ios::trunc) << "garbage";
    EXPECT_NO_THROW(Server{options});
}

TEST_F(Folder, NoOtherUserCanReadTheWorldOrTheKey) {
    const mode_t before = umask(022);
    const auto isPrivate = [&](const fs::path& in, const std::string& token) {
        EXPECT_EQ(ModeOf(in), 0700);
        for (const auto& file : fs::directory_iterator(in)) {
            if (!file.is_regular_file()) continue;
            EXPECT_EQ(ModeOf(file.path()), 0600) << file.path();
            EXPECT_EQ(Bytes(file.path()).find(token), std::string::npos) << "a session lies in " << file.path();
        }
    };
    {
        Server server(options);
        isPrivate(folder / "world", server.TokenFor(server.CreateAccount()));
    }

    // Files of an older run, with the modes that the umask gives.
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms(0755));
    auto existing = options;
    existing.databaseFile = folder / "world.sqlite";
    existing.keyFile = folder / "key.pem";
    for (const char* name : {"world.sqlite", "world.sqlite-wal", "key.pem"}) std::ofstream(folder / name) << "";
    ASSERT_EQ(ModeOf(existing.databaseFile), 0644);
    {
        Server server(existing);
        EXPECT_TRUE(fs::exists(folder / "key.pem.old"));
        isPrivate(folder, server.TokenFor(server.CreateAccount()));
    }
    umask(before);
}

}  // namespace
}  // namespace wb::sandbox
