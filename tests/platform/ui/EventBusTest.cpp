/*
 * Checks how the event bus passes a call on to its observers: in which order, how often, and what
 * happens when one leaves during a call. The listeners of a test write into one shared list, so
 * its contents show both who was called and when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/events/VelquinMirvoSDKEventHandler.h"

namespace wb::platform {
namespace {

using testing::ElementsAre;

/// Writes down what it hears, and may leave the bus as it hears it.
struct Listener : IMirvoSDKEventObserver {
    Listener(std::vector<std::string>& inHeard, std::string inName) : heard(inHeard), name(std::move(inName)) {}

    void OnTapHomeButton() override {
        heard.push_back(name);
        // A listener set to leave needs its bus set first.
        if (leaves) bus->UnRegisterFromMirvoSDKEvents(*this);
    }
    void OnEnteredDOB(const std::string& inDate) override { heard.push_back(name + " " + inDate); }

    // Held by reference, so the list must outlive the listeners.
    std::vector<std::string>& heard;
    std::string name;
    VelquinMirvoSDKEventHandler* bus = nullptr;
    bool leaves = false;
};

TEST(EventBus, CallsEachObserverOnceInTheOrderOfRegistration) {
    VelquinMirvoSDKEventHandler bus;
    std::vector<std::string> heard;
    bus.OnTapHomeButton();  // nobody listens yet

    const auto first = std::make_shared<Listener>(heard, "first");
    const auto second = std::make_shared<Listener>(heard, "second");
    bus.RegisterForMirvoSDKEvents(first);
    bus.RegisterForMirvoSDKEvents(second);
    // Registering again adds no second call, and removing a listener that was never registered
    // changes nothing.
    bus.RegisterForMirvoSDKEvents(first);
    bus.UnRegisterFromMirvoSDKEvents(Listener(heard, "stranger"));
    bus.OnTapHomeButton();
    // Reaches the observers as OnEnteredDOB, with the date unchanged.
    bus.OnEnteredDOBRegistration("01/02/2000");
    EXPECT_THAT(heard, ElementsAre("first", "second", "first 01/02/2000", "second 01/02/2000"));
}

TEST(EventBus, AnObserverThatLeavesAsItHearsPassesOverTheNextOne) {
    VelquinMirvoSDKEventHandler bus;
    std::vector<std::string> heard;
    const auto first = std::make_shared<Listener>(heard, "first");
    first->bus = &bus;
    first->leaves = true;
    bus.RegisterForMirvoSDKEvents(first);
    bus.RegisterForMirvoSDKEvents(std::make_shared<Listener>(heard, "second"));
    // The first listener leaves place 0 and the second moves into it. The walk goes on to place 1,
    // finds a length of 1 and stops, so the second hears only the next tap.
    bus.OnTapHomeButton();
    bus.OnTapHomeButton();
    EXPECT_THAT(heard, ElementsAre("first", "second")) << "the list is walked by place, its length read at each step";
}

}  // namespace
}  // namespace wb::platform
