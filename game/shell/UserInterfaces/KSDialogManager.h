#pragma once

#include "game/shell/UserInterfaces/DialogManager.h"

namespace wb::game {

/// The game's dialog manager, for the whole run. Animation 1 is a punch, 2 a slide; any other takes no time.
class KSDialogManager : public DialogManager, public IDialogManagerUtility {
public:
    using Callback = IDialogManagerUtility::Callback;

    static KSDialogManager& SharedInstance();

    void PerformEntryAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                               Callback inCompleteCallback) override;
    void PerformExitAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                              Callback inCompleteCallback) override;
    Template LoadDialogFromPath(const std::string& inClassName) override;
    std::optional<DialogDataHolder> LoadDialogDataFromPath() override;

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    CanvasReferenceHolder* FindCanvasHolder() const override;

    // The camera that a scene places beside its own manager; it goes with that manager when one already runs.
    Handle<Object> mUICamera;
};

}  // namespace wb::game
