/*
 * Takes one alert through its life. The manager sets it up and runs its animations, whose
 * callbacks come back here. When the exit ends, the hook for the stored status runs, and then the
 * manager takes the alert off its stack.
 */
#include "game/shell/UserInterfaces/AlertSystem/Alert.h"

#include "game/shell/UserInterfaces/AlertSystem/AlertManager.h"

namespace wb::game {

// Runs at each showing, also for a reused copy, so position and scale are read afresh. The id must
// be found before the animation types, which are looked up by it.
void Alert::SetUpAlert(const std::string& inAlertName, AlertManager& inManager) {
    m_Manager = inManager;
    m_AlertName = inAlertName;
    m_InitialPosition = RootWidget().Offset();
    m_InitialLocalScale = Owner().LocalScale();
    const AlertDataHolder& database = inManager.GetAlertDB();
    m_AlertID = database.GetAlertIDFromName(inAlertName);
    m_EntryAnimationType = database.GetEntryAnimationType(m_AlertID);
    m_ExitAnimationType = database.GetExitAnimationType(m_AlertID);
}

void Alert::PerformEntryAnimation(std::uint32_t type) {
    m_Manager->PerformEntryAnimation(*this, type, Guard(this, &Alert::OnAlertEntryAnimStarted),
                                     Guard(this, &Alert::OnAlertEntryAnimCompleted));
}

void Alert::PerformExitAnimation(std::uint32_t type) {
    m_Manager->PerformExitAnimation(*this, type, Guard(this, &Alert::OnAlertExitAnimStarted),
                                    Guard(this, &Alert::OnAlertExitAnimCompleted));
}

void Alert::CloseAlert(AlertCloseStatus inCloseStatus) {
    const bool isAnswer = inCloseStatus == AlertCloseStatus::eAccepted || inCloseStatus == AlertCloseStatus::eDeclined;
    // Kept until the exit animation is over, when it selects the hook.
    m_AlertCloseStatus = isAnswer ? inCloseStatus : AlertCloseStatus::eNotSpecified;
    UpdateAlertInteraction(false);  // or a second tap during the animation would answer twice
    PerformExitAnimation(m_ExitAnimationType);
}

void Alert::OnAlertExitAnimCompleted() {
    AlertCanvas().SetEnabled(false);
    UpdateAlertInteraction(false);
    // The hook runs while the alert is still on the stack and not yet marked closed, so showing
    // the same kind from it takes another copy.
    switch (m_AlertCloseStatus) {
        case AlertCloseStatus::eAccepted: OnAccept(); break;
        case AlertCloseStatus::eDeclined: OnDecline(); break;
        case AlertCloseStatus::eNotSpecified: OnCloseStatusNotSpecified(); break;
    }
    m_Manager->CloseAlert(*this);
}

}  // namespace wb::game
