/*
 * Shows the inbox and the strangers' list with one shared base screen. Load resets the view and
 * makes a new handler, and StartHandler then asks it for the first page, so Load has to come
 * first. The handler reports back through OnFirstPage, possibly twice, and through the event for
 * the total. Closing an overlay repeats both steps, as does resuming in the inbox; hiding the
 * screen destroys the handler.
 */
#include "platform/client/features/social/FriendRecords.h"
#include "platform/screens/social/chat/inbox/ChatThreadHandler.h"
#include "platform/screens/social/chat/inbox/ChatThreadScrollItem.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

using enum UserinterfaceType;

/// A list of conversations, loaded afresh whenever it comes to the top.
class ThreadListScreen : public SDKUserInterface {
protected:
    using SDKUserInterface::SDKUserInterface;

    void Bind(ui::View& view) override {
        view.Button("back").OnClick(this, &ThreadListScreen::OnBackButtonPressed);
        mList = view.List("list").SetCell<ChatThreadScrollItem>();
    }

    // Virtual, so that the inbox's own version also runs when the base class loads or reloads.
    virtual void Load() {
        GetView().Item("empty").Hide();
        mList->Show();
        GetView().Item("loading").Show();
        mList->ClearCells();
        // The screen's type picks the mode. Replacing the handler also drops the replies that the
        // old one still awaited.
        mHandler = std::make_unique<ChatThreadHandler>(UIType() == eStrangerThreadUI);
        // The event belongs to the handler, so each new one needs its own subscription.
        mHandler->OnTotalThreadCountChange.Add(this, &ThreadListScreen::OnTotalChatThreadsChanges);
    }

    /// A full reload from the first page.
    void Reload() {
        Load();
        StartRoutine(StartHandler());
    }

    // At the end of the frame in which the screen is set up.
    Routine StartHandler() {
        co_await EndOfFrame();
        mHandler->Initialize(
            [this](RequestStatus status, const ChatThreadsServerInfo* reply) { OnFirstPage(status, reply); }, *mList);
    }

private:
    void OnInitialize(UserinterfaceType, const Payload&) override { Load(); }
    void OnOverlayUIClosed(UserinterfaceType, const Payload&) override { Reload(); }

    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override {
        inDisplayCompleteCallback();
        StartRoutine(StartHandler());
    }

    void OnHide() override {
        // Goes before the base class hides the screen, so that no late reply touches its view.
        mHandler.reset();
        SDKUserInterface::OnHide();
    }

    void OnFirstPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) {
        GetView().Item("loading").Hide();
        // On a failed answer the spinner is gone, but rows already shown from a stored copy stay.
        if (!IsOk(inStatus, inReply)) return;
        // Taken from the handler because the reply does not count the clubbed row: with no
        // conversations but some strangers this is 1, and the "empty" note stays hidden.
        const int count = mHandler->TotalThreadCount();
        mList->SetTotalCount(count);
        mList->Refill(mHandler.get());
        GetView().Item("empty").SetVisible(count == 0);
        mList->SetVisible(count != 0);
    }

    // Later pages can bring a new total, which changes the length of the list without a refill.
    void OnTotalChatThreadsChanges(int inCount) { mList->SetTotalCount(inCount); }

    Handle<ui::RecyclingList> mList;
    std::unique_ptr<ChatThreadHandler> mHandler;
};

/// The inbox.
class ChatThreadUI : public ThreadListScreen {
public:
    ChatThreadUI() : ThreadListScreen(eChatThreadUI) {}

private:
    void Bind(ui::View& view) override {
        // The base binds the back button and the list that Load depends on.
        ThreadListScreen::Bind(view);
        view.Button("globalRoom").OnClick(this, &ChatThreadUI::OnClickGlobalChatRoom);
        view.Button("discover").OnClick(this, &ChatThreadUI::OnClickDiscoverFriends);
    }

    void OnClickGlobalChatRoom() { Open(eGlobalChatUI); }
    void OnClickDiscoverFriends() { Open(eFriendZoneUI); }

    void Load() override {
        Host().GetUsersSocialDetails({});
        ThreadListScreen::Load();
    }

    void OnResume() override { Reload(); }

    static void Open(UserinterfaceType inScreen) {
        PlayTap();
        Host().DisplayUI(inScreen);
    }
};

/// The conversations behind the inbox's clubbed row.
class StrangerThreadUI : public ThreadListScreen {
public:
    StrangerThreadUI() : ThreadListScreen(eStrangerThreadUI) {}
};

WB_REGISTER_COMPONENT(ChatThreadUI);
WB_REGISTER_COMPONENT(StrangerThreadUI);

}  // namespace wb::platform
