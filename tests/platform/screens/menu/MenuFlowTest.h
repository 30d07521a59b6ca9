#pragma once

#include "tests/support/menu/MainMenuTest.h"

namespace wb::test {

/// Puts blank screens in the place of the other families', so that a test sees what they are opened with and decides
/// what they close with.
class MenuFlowTest : public MainMenuTest {
protected:
    void StartClient() override;

    /// The payload of the blank screen on top.
    static const platform::Payload& Opened();
    void CloseTop(platform::Payload result = {});

    /// How many requests of that kind the server has received.
    int Sent(platform::ServerMessageType kind) const;
};

}  // namespace wb::test
