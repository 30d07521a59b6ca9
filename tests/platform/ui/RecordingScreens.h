#pragma once

#include <string>
#include <vector>

#include "platform/ui/events/SDKEvents.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {

/// Stands in for whichever screen is opened, and keeps what it was told.
class RecordingScreen : public SDKUserInterface {
public:
    explicit RecordingScreen(UserinterfaceType type, Presentation presentation)
        : SDKUserInterface(type, presentation) {}

    void OnDisplay(DisplayComplete done) override {
        finishEntry = done;
        if (!hasEntryAnimation) done();
    }

    bool hasEntryAnimation = false;
    DisplayComplete finishEntry;
    UserinterfaceType openedFrom{}, closedAbove{};
    Payload data, result, update;

private:
    std::string ViewName() const override { return "RecordingScreen"; }

    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override {
        openedFrom = fromUI;
        data = inData;
    }

    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override {
        closedAbove = fromUI;
        result = inData;
    }

    void OnUpdateDisplay(const Payload& inData) override { update = inData; }
};

/// A platform in which every screen and the notifier is a recording one.
class RecordingTest : public test::PlatformTest {
protected:
    void StartClient() override;

    static RecordingScreen& Screen(UserinterfaceType type) {
        return dynamic_cast<RecordingScreen&>(*Stack().Find(type));
    }
};

}  // namespace wb::platform
