#include "tests/platform/ui/RecordingScreens.h"

#include <utility>

namespace wb::platform {
namespace {

using enum UserinterfaceType;

constexpr int kTypeCount = static_cast<int>(eTokenConversion) + 1;

std::string ClassFor(UserinterfaceType type) {
    return fmt::format("Recording{}", Name(type));
}

template <int Type>
std::unique_ptr<Component> MakeScreen() {
    constexpr auto type = static_cast<UserinterfaceType>(Type);
    const bool isPopUp = type == eSimpleDialogUI || type == eOptionPopUp;
    return std::make_unique<RecordingScreen>(type, isPopUp ? Presentation::ePopUp : Presentation::eFullScreen);
}

template <int... Types>
bool RegisterScreens(std::integer_sequence<int, Types...>) {
    const auto add = [](UserinterfaceType type, ComponentFactory make) {
        return Name(type).empty() || RegisterComponent(ClassFor(type), make);
    };
    return (add(static_cast<UserinterfaceType>(Types), MakeScreen<Types>) && ...);
}

[[maybe_unused]] const bool kAreRegistered = RegisterScreens(std::make_integer_sequence<int, kTypeCount>());

class RecordingNotifier : public SDKNotifierUserInterface {
    UserinterfaceNotifierType UIType() const override { return UserinterfaceNotifierType::eChallengeNotifierUI; }
    std::string ViewName() const override { return "RecordingScreen"; }
    void OnInitialize(UserinterfaceType, const Payload&) override {}
};

WB_REGISTER_COMPONENT(RecordingNotifier);

}  // namespace

void RecordingTest::StartClient() {
    PlatformTest::StartClient();
    PreDefinedUserInterfaces& registry = Stack().Registry();
    for (const auto& [type, _] : registry.m_PredefinedUIs) registry.m_PredefinedPZUIs[type] = "Recording" + type;
    registry.m_PredefinedNotifierUIs["eChallengeNotifierUI"] = "RecordingNotifier";
}

}  // namespace wb::platform
