/*
 * Runs the upgrade page: a click on one of four bars lengthens it, and two arrows swap the boat on
 * show. Bar lengths and the selected boat live in preferences, which the routines read at their
 * start and write near their end. Fill and ChangeBoat each have a flag that makes them ignore
 * clicks while they are running.
 */
#include "game/menus/garage/UpgradeAnimation.h"

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;

constexpr std::array kBars{"Acceleration", "Topspeed", "Handling", "Nitro"};
constexpr char kSelectedBoatKey[] = "CurrentSelectedBoat";

std::string ObjectNameOf(int boat) {
    // ChangeBoat names the new boat this way and later finds it by the same name to remove it.
    return "Boat" + std::to_string(boat) + "(Clone)";
}

}  // namespace

WB_REGISTER_COMPONENT(UpgradeAnimation);

void UpgradeAnimation::OnStart() {
    Init(MS_UPGRADE_PAGE, "Upgrade");
    activeboat = prefs::GetInt(kSelectedBoatKey);
    LoadBars();
}

void UpgradeAnimation::RegisterButtons(ui::View& view) {
    for (const char* bar : kBars) view.Button(bar).OnClick(this, [this, bar] { StartRoutine(Fill(bar)); });
    view.Button("left").OnClick(this, [this] { StartRoutine(ChangeBoat(-1)); });
    view.Button("right").OnClick(this, [this] { StartRoutine(ChangeBoat(1)); });
}

void UpgradeAnimation::LoadBars() {
    for (const char* bar : kBars) ShowBar(bar, static_cast<float>(prefs::GetInt(KeyOf(bar))));
}

void UpgradeAnimation::ShowBar(const std::string& bar, float length) {
    // The fill is a share of the maximum, so 150 of 300 shows half a bar.
    GetView().Part(bar).Bar("bar").SetFill(length / m_barMaxlength);
}

// The name is taken by value because the coroutine outlives the click: a reference to the
// temporary string would dangle after the first wait.
Routine UpgradeAnimation::Fill(std::string bar) {
    if (m_isFilling) co_return;
    const std::string key = KeyOf(bar);
    int width = prefs::GetInt(key);
    const int target = width + m_lengthtobeIncrease;
    // An increase that would pass the maximum by a whole unit is refused outright, not cut short;
    // one that just reaches it goes ahead.
    if (target >= m_barMaxlength + 1) co_return;
    m_isFilling = true;
    // At most one pixel a frame and a hundred a second; the fraction carries over to the next fill.
    while (width < target) {
        m_increaseBarValue = MoveTowards(m_increaseBarValue, 1, Time::Delta() * 100);
        // The cast gives 0 until the value reaches 1. At 200 frames a second it gains 0.5 a frame,
        // so the bar grows about every second frame.
        width += static_cast<int>(m_increaseBarValue);
        if (m_increaseBarValue == 1) m_increaseBarValue = 0;
        ShowBar(bar, static_cast<float>(width));
        co_await NextFrame();
    }
    // The key was made before the first wait, so the new length goes to the entry from which the
    // old one was read.
    prefs::SetInt(key, width);
    m_isFilling = false;
}

Routine UpgradeAnimation::ChangeBoat(int step) {
    if (m_isChanging) co_return;
    const int current = prefs::GetInt(kSelectedBoatKey);
    const int index = current + step;
    // The boats do not wrap round: a step left from boat 0 gives -1 and ends here, before anything
    // is removed.
    if (index < 0 || index >= kJetSkiCount) co_return;
    m_isChanging = true;
    if (Object* shown = Object::FindByName(ObjectNameOf(current))) shown->Destroy();
    co_await WaitSeconds(1);
    Template("UIBoats/Boat" + std::to_string(index)).Instantiate().SetName(ObjectNameOf(index));
    activeboat = index;
    // Until the new boat stands there, the preference goes on naming the old one.
    prefs::SetInt(kSelectedBoatKey, index);
    m_isChanging = false;
    LoadBars();
}

}  // namespace wb::game
