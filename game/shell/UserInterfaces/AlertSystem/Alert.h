#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/ui/View.h"

namespace wb::game {

class AlertManager;

enum class AlertState { eActive, eClosed };
enum class AlertCloseStatus { eAccepted, eDeclined, eNotSpecified };

/// A panel that `AlertManager` shows. Its view's root is a canvas, and its template is "Alerts/<class name>".
class Alert : public ui::Controller {
public:
    /// Takes the data that was passed to `AlertManager::ShowAlert`.
    virtual void SetDetails(const std::any& /*data*/) {}
    virtual void OnClickBackButton() { CloseAlert(AlertCloseStatus::eNotSpecified); }
    /// Plays the exit animation, and then one of `OnAccept`, `OnDecline` and `OnCloseStatusNotSpecified`.
    virtual void CloseAlert(AlertCloseStatus inCloseStatus);

    /// Starts the entry or the exit animation of that type.
    void ShowAlert() { PerformEntryAnimation(m_EntryAnimationType); }
    void PerformEntryAnimation(std::uint32_t type);
    void PerformExitAnimation(std::uint32_t type);

    AlertState State() const { return m_AlertState; }
    void SetState(AlertState inState) { m_AlertState = inState; }
    AlertCloseStatus CloseStatus() const { return m_AlertCloseStatus; }
    std::uint32_t AlertID() const { return m_AlertID; }
    ui::Canvas& AlertCanvas() const { return GetCanvas(); }
    /// As it stood when it was set up, for an animator to restore.
    Vec2 AlertInitialPosition() const { return m_InitialPosition; }
    Vec3 AlertInitialScale() const { return m_InitialLocalScale; }
    void UpdateAlertInteraction(bool inState) { AlertCanvas().SetTakesInput(inState); }

protected:
    virtual void OnAlertEntryAnimStarted() { AlertCanvas().SetEnabled(true); }
    virtual void OnAlertEntryAnimCompleted() { UpdateAlertInteraction(true); }
    virtual void OnAlertExitAnimStarted() {}
    virtual void OnAlertExitAnimCompleted();
    virtual void OnAccept() {}
    virtual void OnDecline() {}
    virtual void OnCloseStatusNotSpecified() {}

private:
    friend class AlertManager;

    void SetUpAlert(const std::string& inAlertName, AlertManager& inManager);

    Handle<AlertManager> m_Manager;
    std::string m_AlertName;
    std::uint32_t m_AlertID = 0;
    std::uint32_t m_EntryAnimationType = 0;
    std::uint32_t m_ExitAnimationType = 0;
    AlertState m_AlertState = AlertState::eActive;
    AlertCloseStatus m_AlertCloseStatus = AlertCloseStatus::eNotSpecified;
    Vec2 m_InitialPosition;
    Vec3 m_InitialLocalScale;
};

}  // namespace wb::game
