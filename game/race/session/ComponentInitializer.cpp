#include "engine/core/Fields.h"
#include "engine/core/RunLocal.h"
#include "game/legacy/ServerInterface.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

/// Creates the long-lived services, in the first scene of the run that has one of these.
class ComponentInitializer : public Component {
public:
    void Configure(Fields& field) override {
        field("m_canInitializeServerInterface", m_canInitializeServerInterface);
        field("m_canInitializeControlSystem", m_canInitializeControlSystem);
    }

private:
    void OnCreated() override {
        static RunLocal<bool> m_initilizedAll;
        if (std::exchange(*m_initilizedAll, true)) return;
        if (m_canInitializeServerInterface) ServerInterface::SharedInstance();
        if (m_canInitializeControlSystem) ControlSystem::SharedInstance();
    }

    bool m_canInitializeServerInterface = false;
    bool m_canInitializeControlSystem = false;
};

}  // namespace

WB_REGISTER_COMPONENT(ComponentInitializer);

}  // namespace wb::game
