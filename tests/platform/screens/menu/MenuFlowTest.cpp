/*
 * Puts blank screens in the place of other families' screens, so that a test can read the payload
 * one was opened with and close it with a result of its choice. One macro list both defines the
 * blank types and, once the client has started, points the registry at them, so the two stay in
 * step.
 */
#include "tests/platform/screens/menu/MenuFlowTest.h"

#include <algorithm>

namespace wb::test {
namespace {

using namespace platform;
using enum UserinterfaceType;

class BlankScreen : public SDKUserInterface {
public:
    explicit BlankScreen(UserinterfaceType type) : SDKUserInterface(type) {}

    Payload data;

private:
    std::string ViewName() const override { return "BlankScreen"; }
    void OnInitialize(UserinterfaceType, const Payload& inData) override { data = inData; }
};

// clang-format off
#define BLANK_SCREENS(X) \
    X(eRewardUI) X(ePlazoroIntro) X(eChatThreadUI) X(eSpecialOfferUI) X(ePromoUI) X(ePersonalChatUI) X(eGlobalChatUI) \
    X(eEntryConfirmationChallengeUI) X(eWithdrawCashUI) X(eKYCSelectionUI) X(eKYCStatusUI) X(eTransactionUI) X(eFirstCouponCollection) \
    X(eTournamentResultUI) X(eTournamentResultUIFromHistory)
// clang-format on

#define DEFINE_BLANK(type)                    \
    struct Blank_##type : BlankScreen {       \
        Blank_##type() : BlankScreen(type) {} \
    };                                        \
    WB_REGISTER_COMPONENT(Blank_##type);
// An entry becomes a type of its own: eRewardUI gives Blank_eRewardUI, the same name that
// StartClient writes into the registry as text.
BLANK_SCREENS(DEFINE_BLANK)

}  // namespace

void MenuFlowTest::StartClient() {
    MainMenuTest::StartClient();
#define USE_BLANK(type) Stack().Registry().m_PredefinedPZUIs[#type] = "Blank_" #type;
    BLANK_SCREENS(USE_BLANK)
}

const Payload& MenuFlowTest::Opened() {
    // The cast is to a reference, so a top screen that is not a blank one throws std::bad_cast.
    return dynamic_cast<BlankScreen&>(*Stack().CurrentUI()).data;
}

void MenuFlowTest::CloseTop(Payload result) {
    Stack().OnClose(std::move(result));
    Rest();
}

int MenuFlowTest::Sent(ServerMessageType kind) const {
    return static_cast<int>(std::ranges::count(SentKinds(), static_cast<int>(kind)));
}

}  // namespace wb::test
