/*
 * Checks the calls between the game and its host in both directions, and the device id's tie to
 * the data folder. A Plugin call reaches the host at once and returns its answer, while a text the
 * host sends back waits for the loop's next frame before it reaches the component.
 */
#include "engine/native/Bridge.h"

#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/storage/Storage.h"
#include "tests/support/files/TemporaryFolder.h"

namespace wb::native {
namespace {

class EchoPhone : public Host {
    bool HasClass(std::string_view className) const override { return className == "Echo"; }
    void OpenUrl(std::string_view) override {}

    std::optional<json::Value> Call(std::string_view, std::string_view method, const json::Array& arguments) override {
        if (method != "Repeat") throw std::runtime_error("no such method");
        Send("Inbox", "OnText", arguments.at(0).AsString());
        // Counts the arguments, so a call with "hello" and 2 answers 2.
        return arguments.size();
    }
};

struct Inbox : Component {
    Inbox() { Accept("OnText", &Inbox::OnText); }
    void OnText(const std::string& text) { texts.push_back(text); }

    std::vector<std::string> texts;
};

TEST(Bridge, CallsGoOutAtOnceAndAnswersArriveOnALaterFrame) {
    Loop loop;
    Inbox& inbox = Object::Create("Inbox").Add<Inbox>();
    const Plugin echo("Echo");
    // No host exists yet, so the call has no answer. Constructing EchoPhone below is enough to
    // connect one.
    EXPECT_FALSE(echo.Call("Repeat", "unheard"));

    EchoPhone phone;
    EXPECT_EQ(echo.Call("Repeat", "hello", 2).value().AsInt(), 2);
    // The host throws for this method, and the caller gets an empty answer instead of the
    // exception.
    EXPECT_FALSE(echo.Call("Other"));
    EXPECT_FALSE(Plugin("Missing").Call("Repeat", "unheard"));
    EXPECT_TRUE(inbox.texts.empty());
    loop.RunFrame(0.02);
    EXPECT_THAT(inbox.texts, testing::ElementsAre("hello"));
}

TEST(Device, TheIdBelongsToTheDataFolder) {
    const test::TemporaryFolder first, second;
    const auto idIn = [](const test::TemporaryFolder& folder) {
        // The folder is in force only during this call, so equal ids mean that the id was found
        // again in the folder.
        const storage::DataFolder data(folder.Path());
        return Device().uniqueId;
    };
    EXPECT_EQ(idIn(first), idIn(first));
    EXPECT_NE(idIn(first), idIn(second));
}

}  // namespace
}  // namespace wb::native
