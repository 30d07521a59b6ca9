/*
 * Shows alerts on a stack and keeps closed ones in a pool. `Show` takes or creates a copy, and a
 * routine waits for running animations, deals with the alerts on view, pushes the new one and
 * starts its entry. Closing begins in the alert, which comes back to `CloseAlert` after its exit
 * animation. The status flags, set by the wrapped callbacks, keep these steps apart.
 * `SetUpAlertManager` has to come first.
 */
#include "game/shell/UserInterfaces/AlertSystem/AlertManager.h"

#include "engine/log/Log.h"

namespace wb::game {
namespace {

Handle<AlertManager> s_Instance;

}  // namespace

WB_REGISTER_COMPONENT(AlertManager);

void AlertManager::OnCreated() {
    if (s_Instance && s_Instance != this) return Owner().Destroy();
    s_Instance = this;
    Owner().KeepAcrossScenes();
}

void AlertManager::SetUpAlertManager(Object& inCanvas, std::shared_ptr<IAlertAnimator> inAlertAnimator,
                                     std::shared_ptr<IAlertLoader> inAlertLoader) {
    FindOrCreate(s_Instance, "AlertManager");
    m_AlertCanvas = inCanvas;
    m_AlertAnimator = std::move(inAlertAnimator);
    m_AlertLoader = std::move(inAlertLoader);
    // After the loader is stored, since that decides where the data comes from.
    m_AlertDataHolder = LoadAlertData();
}

AlertDataHolder AlertManager::LoadAlertData() const {
    return m_AlertLoader ? m_AlertLoader->LoadAlertDataFromPath() : AlertDataHolder::Load();
}

Template AlertManager::LoadAlert(const std::string& inAlertName) const {
    return m_AlertLoader ? m_AlertLoader->LoadAlertFromPath(inAlertName) : Template("Alerts/" + inAlertName);
}

void AlertManager::Show(const std::string& inAlertName, AlertPreDisplayAction inPreDisplayAction, std::any inData) {
    // The canvas handle is the only mark of a finished set-up, so alerts are refused whenever it
    // reads null.
    if (!IsInitialized()) {
        return log::Error(
            "AlertManager not initialised: Call SetUpAlertManager function before using any AlertManager "
            "functionalities");
    }
    Alert* alert = GetAlertFromPool(inAlertName);
    if (!alert) return log::Error("Could not get alert from pool ");

    alert->SetUpAlert(inAlertName, *this);
    // Hidden before it is activated, because the routine may wait for many frames; the start of
    // the entry animation turns the canvas on.
    alert->AlertCanvas().SetEnabled(false);
    alert->Owner().SetActive(true);
    // Marked active before the wait, or a second request for the same kind would take this same
    // copy from the pool.
    alert->SetState(AlertState::eActive);
    StartRoutine(DisplayAlert(alert, inPreDisplayAction, std::move(inData)));
}

// By name and not by id, which is 0 for every kind that the database lacks.
Alert* AlertManager::GetAlertFromPool(const std::string& inAlertName) {
    for (auto each = m_AlertPool.rbegin(); each != m_AlertPool.rend(); ++each) {
        Alert* alert = *each;
        if (alert && alert->m_AlertName == inAlertName && alert->State() == AlertState::eClosed) return alert;
    }
    if (!m_AlertCanvas) {
        log::Error("Could not find Alert canvas");
        return nullptr;
    }
    const Template source = LoadAlert(inAlertName);
    Object* copy = source && source.Exists() ? &source.Instantiate(m_AlertCanvas) : nullptr;
    Alert* alert = copy ? copy->Get<Alert>() : nullptr;
    if (!alert) {
        // A template without an `Alert` on its root would otherwise leave a stray copy under the
        // canvas.
        if (copy) copy->DestroyNow();
        log::Error("Could not find Alert prefab");
        return nullptr;
    }
    copy->SetActive(false);
    return m_AlertPool.emplace_back(alert);
}

Routine AlertManager::DisplayAlert(Handle<Alert> inAlert, AlertPreDisplayAction inPreDisplayAction, std::any inData) {
    while (!IsAlertAnimationCompleted()) co_await NextFrame();
    // The alert may have been destroyed during the wait, so the handle is tested after each one.
    if (!inAlert) co_return;
    PerformPreDisplayAction(inPreDisplayAction);

    while (!IsAlertAnimationCompleted()) co_await NextFrame();
    if (!inAlert) co_return;
    m_AlertInViewStack.push_back(inAlert);
    inAlert->UpdateAlertInteraction(true);
    inAlert->Owner().MoveToLast();
    // Details go in before the entry starts, so the alert is filled by the time its canvas
    // appears.
    if (inData.has_value()) inAlert->SetDetails(inData);
    inAlert->ShowAlert();
}

void AlertManager::PerformPreDisplayAction(AlertPreDisplayAction inAction) {
    // `CurrentAlert` gives null for a destroyed top, which would hide the live alerts below it.
    std::erase(m_AlertInViewStack, nullptr);
    // This is the manager's own `CloseAlert`: the alert goes at once, with no exit animation and
    // no result hook. Each call shortens the stack, which ends the loop below.
    if (inAction == AlertPreDisplayAction::eClosePrevious && CurrentAlert()) CloseAlert(*CurrentAlert());
    while (inAction == AlertPreDisplayAction::eCloseAllPrevious && CurrentAlert()) CloseAlert(*CurrentAlert());
    // Closing one alert gives input to the next. With two on view and `eClosePrevious`, the lower
    // one is switched on by the close and off again here.
    if (Alert* top = CurrentAlert()) top->UpdateAlertInteraction(false);
}

AlertManager::Callback AlertManager::Setting(bool& flag, bool value, Callback then) {
    return Guard(this, [&flag, value, then = std::move(then)] {
        // The flag changes before the alert's own callback runs, so a result hook that shows
        // another alert does not find the exit still marked as running.
        flag = value;
        then();
    });
}

void AlertManager::PerformEntryAnimation(Alert& inAlert, std::uint32_t inType, Callback inStart, Callback inComplete) {
    const Callback start = Setting(m_EntryAnimationStatus, true, std::move(inStart));
    const Callback complete = Setting(m_EntryAnimationStatus, false, std::move(inComplete));
    if (m_AlertAnimator) return m_AlertAnimator->PerformEntryAnimation(inAlert, inType, start, complete);
    start();
    complete();
}

void AlertManager::PerformExitAnimation(Alert& inAlert, std::uint32_t inType, Callback inStart, Callback inComplete) {
    const Callback start = Setting(m_ExitAnimationStatus, true, std::move(inStart));
    const Callback complete = Setting(m_ExitAnimationStatus, false, std::move(inComplete));
    if (m_AlertAnimator) return m_AlertAnimator->PerformExitAnimation(inAlert, inType, start, complete);
    // Without an animator both run at once, and by default `complete` ends in `CloseAlert`, so the
    // alert is off the stack on return.
    start();
    complete();
}

// It need not be the top one: its result may have shown another already.
void AlertManager::CloseAlert(Alert& inAlert) {
    // Already off the stack, for example when its result hook showed another alert with
    // `eClosePrevious`.
    if (std::erase(m_AlertInViewStack, &inAlert) == 0) return;
    m_AlertCloseInProgress = true;
    inAlert.AlertCanvas().SetEnabled(false);
    if (Alert* top = CurrentAlert()) top->UpdateAlertInteraction(true);

    // One closed copy of a kind is enough.
    std::erase_if(m_AlertPool, [&](Alert* pooled) {
        // The alert being closed is not marked so until after this pass, and therefore survives
        // it. With two open copies of a kind, the first to close stays in the pool until the
        // second closes and replaces it. Handles of destroyed alerts are dropped as well.
        const bool isSpare =
            pooled && pooled->m_AlertName == inAlert.m_AlertName && pooled->State() == AlertState::eClosed;
        if (isSpare) pooled->Owner().Destroy();
        return isSpare || !pooled;
    });
    inAlert.SetState(AlertState::eClosed);
    m_AlertCloseInProgress = false;
}

}  // namespace wb::game
