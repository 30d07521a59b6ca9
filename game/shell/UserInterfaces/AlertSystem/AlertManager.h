#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "game/shell/UserInterfaces/AlertSystem/Alert.h"
#include "game/shell/UserInterfaces/AlertSystem/AlertDataHolder.h"

namespace wb::game {

/// What happens to the alerts on view before a new one is shown.
enum class AlertPreDisplayAction { eNone, eCloseAllPrevious, eClosePrevious };

/// Calls the one callback when its animation starts, and the other when it ends.
class IAlertAnimator {
public:
    using Callback = std::function<void()>;

    virtual ~IAlertAnimator() = default;
    virtual void PerformEntryAnimation(Alert& inAlert, std::uint32_t inAnimationtype, Callback inStartCallBack,
                                       Callback inCompleteCallBack) = 0;
    virtual void PerformExitAnimation(Alert& inAlert, std::uint32_t inAnimationtype, Callback inStartCallBack,
                                      Callback inCompleteCallBack) = 0;
};

class IAlertLoader {
public:
    virtual ~IAlertLoader() = default;
    virtual Template LoadAlertFromPath(const std::string& inAlertName) = 0;
    virtual AlertDataHolder LoadAlertDataFromPath() = 0;
};

/// A stack of alerts, which are kept for reuse once closed. There is one manager for the run; a second destroys itself.
class AlertManager : public Component {
public:
    /// Alerts are placed under `inCanvas`. Without an animator they come and go at once; without a loader they and
    /// their database are read from the resources.
    void SetUpAlertManager(Object& inCanvas, std::shared_ptr<IAlertAnimator> inAlertAnimator = {},
                           std::shared_ptr<IAlertLoader> inAlertLoader = {});

    /// Waits for the animations under way.
    template <std::derived_from<Alert> T>
    void ShowAlert(AlertPreDisplayAction inPreDisplayAction = AlertPreDisplayAction::eNone, std::any inData = {}) {
        Show(ui::detail::ClassName(typeid(T)), inPreDisplayAction, std::move(inData));
    }

    /// The one on top, or null.
    Alert* CurrentAlert() const { return m_AlertInViewStack.empty() ? nullptr : m_AlertInViewStack.back().Get(); }
    bool IsAlertAnimationCompleted() const {
        return !m_EntryAnimationStatus && !m_ExitAnimationStatus && !m_AlertCloseInProgress;
    }

protected:
    void OnCreated() override;

private:
    friend class Alert;
    using Callback = IAlertAnimator::Callback;

    bool IsInitialized() const { return m_AlertCanvas != nullptr; }
    const AlertDataHolder& GetAlertDB() const { return m_AlertDataHolder; }

    void Show(const std::string& inAlertName, AlertPreDisplayAction inPreDisplayAction, std::any inData);
    Alert* GetAlertFromPool(const std::string& inAlertName);
    Template LoadAlert(const std::string& inAlertName) const;
    AlertDataHolder LoadAlertData() const;
    Routine DisplayAlert(Handle<Alert> inAlert, AlertPreDisplayAction inPreDisplayAction, std::any inData);
    void PerformPreDisplayAction(AlertPreDisplayAction inAction);
    void PerformEntryAnimation(Alert& inAlert, std::uint32_t inType, Callback inStart, Callback inComplete);
    void PerformExitAnimation(Alert& inAlert, std::uint32_t inType, Callback inStart, Callback inComplete);
    Callback Setting(bool& flag, bool value, Callback then);
    void CloseAlert(Alert& inAlert);

    std::vector<Handle<Alert>> m_AlertInViewStack;
    std::vector<Handle<Alert>> m_AlertPool;
    Handle<Object> m_AlertCanvas;
    std::shared_ptr<IAlertAnimator> m_AlertAnimator;
    std::shared_ptr<IAlertLoader> m_AlertLoader;
    AlertDataHolder m_AlertDataHolder;
    bool m_EntryAnimationStatus = false;
    bool m_ExitAnimationStatus = false;
    bool m_AlertCloseInProgress = false;
};

}  // namespace wb::game
