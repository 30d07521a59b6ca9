#include <ctime>

#include <fmt/format.h>

#include "bench/platform/OfflinePlatform.h"
#include "bench/support/Bench.h"
#include "platform/screens/social/chat/messages/ChatActionPanel.h"
#include "platform/screens/social/chat/messages/ChatMessageElementUI.h"
#include "platform/screens/social/chat/messages/ChatRoomMessageHandler.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

/// A room with all its messages loaded, scrolled up and down over the 80 that are furthest from the newest.
class FullRoom : public ChatRoomMessageHandler {
public:
    static constexpr int kFramesEachWay = 100;

    explicit FullRoom(int messages)
        : ChatRoomMessageHandler({"global", ChatRoomType::eGlobalChatRoom}),
          mMessages(messages),
          mView(ui::LoadView(Object::Create("Chat"), "GlobalChatUI")) {
        ChatActionPanel& panel = mView.Attach<ChatActionPanel>("reportPanel");
        ui::RecyclingList& list = mView.List("list").SetCellFactory([&panel](ui::Widget& parent) -> Object& {
            return parent.Add<ChatMessageElementUI>(panel, nullptr).Owner();
        });
        Initialize({}, list);
        list.SetTotalCount(TotalLeaderboardCount());
        list.Refill(messages - 90);
        mView.Root().Hide();
    }

    /// Returns the CPU time that it took, in seconds.
    double ScrollOnce(test::Simulation& simulation) {
        mView.Root().Show();
        ui::RecyclingList& list = mView.List("list");
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
            list.SetScrolled(list.Scrolled() + Vec2(0, frame < kFramesEachWay ? -100 : 100));
            simulation.Frame();
        }
        const std::clock_t end = std::clock();
        mView.Root().Hide();
        return static_cast<double>(end - start) / CLOCKS_PER_SEC;
    }

private:
    std::optional<ChatMessagesServerInfo> Request(int, const std::optional<std::string>&, PageReply) override {
        ChatMessagesServerInfo page;
        page.mStatusCode = ServerStatusCode::eOk;
        page.mCount = mMessages;
        for (int id = mMessages; id > 0; --id) {
            page.mChats.push_back({.mSenderId = std::to_string(id / 3),
                                   .mSenderName = "Racer",
                                   .mMessage = fmt::format("My best score today is {:05}", id),
                                   .mId = std::to_string(id),
                                   .mType = ChatMessageType::eTextMessage,
                                   .mTimeStamp = 1'800'000'000 + id});
        }
        return page;
    }

    int mMessages;
    ui::View mView;
};

// The two rooms take turns, so that a busy machine slows both alike.
void ScrollRooms(benchmark::State& state) {
    bench::OfflinePlatform platform;
    FullRoom small(100), large(10'000);
    if (large.TotalLeaderboardCount() != 10'000) return state.SkipWithError("The room was not filled");
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        smallSeconds += small.ScrollOnce(platform);
        largeSeconds += large.ScrollOnce(platform);
    }
    state.counters["us/frame"] = 1e6 * largeSeconds / (2.0 * FullRoom::kFramesEachWay * state.iterations());
    bench::Report("Scrolling a room of 10,000 messages / one of 100", largeSeconds / smallSeconds, 1.2);
}
BENCHMARK(ScrollRooms)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wb::platform
