#include "engine/core/Template.h"
#include "game/menus/garage/UpgradePage.h"
#include "game/menus/objectives/ObjectivePage.h"
#include "tests/support/app/MenuTest.h"

namespace wb::test {
namespace {

using namespace game;

/// The pages that a scene may use in place of the shipped ones, and the one that no menu opens.
class SparePages : public MenuTest {
protected:
    void Take(const std::string& name) {
        ShootAt(name + ".4x3", 1024, 768);
        ShootAt(name + ".1920x1080", 1920, 1080);
        Shoot(name, ui::Theme::Game);
    }

    /// Puts a page of `type` in place of the shipped page `Shipped`.
    template <class Shipped>
    void StandIn(const std::string& type) {
        Object::FindComponent<Shipped>(Search::All)->Owner().DestroyNow();
        Template::Define("Gallery/" + type, R"({"name": ")" + type + R"(", "components": [{"type": ")" + type +
                                                R"(", "m_showTopBar": true, "m_mainStripType": "MST_BIG_CENTER"}]})")
            .Instantiate();
        Frames(2);
    }
};

TEST_F(SparePages, InPlaceOfTheShippedOnes) {
    Open(MS_AIRACE_PAGE);
    Take("AIRacePage");

    StandIn<UpgradePage>("UpgradeAnimation");
    Open(MS_UPGRADE_PAGE);
    Tap("UpgradeAnimation/Topspeed");
    RunFor(1);
    Take("UpgradeAnimation");

    StandIn<ObjectivePage>("objectiveTest");
    Open(MS_OBJECTIVE_PAGE);
    Take("objectiveTest");
}

}  // namespace
}  // namespace wb::test
