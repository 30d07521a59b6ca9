#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Template.h"
#include "game/shell/UserInterfaces/Dialog.h"

namespace wb::game {

class CanvasReferenceHolder;

/// Where a manager's dialogs come from, and how they arrive and leave.
class IDialogManagerUtility {
public:
    using Callback = std::function<void()>;

    virtual void PerformEntryAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                       Callback inCompleteCallback) = 0;
    virtual void PerformExitAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                      Callback inCompleteCallback) = 0;

    /// Both give nothing when the resource is missing.
    virtual Template LoadDialogFromPath(const std::string& inClassName) = 0;
    virtual std::optional<DialogDataHolder> LoadDialogDataFromPath() = 0;

protected:
    ~IDialogManagerUtility() = default;
};

/// Creates dialogs, pools them by id, stacks those in view and queues those that have a priority.
class DialogManager : public Component {
public:
    using Callback = IDialogManagerUtility::Callback;

    template <std::derived_from<Dialog> T>
    void ShowDialog(std::any inDataToDialog = {},
                    DialogPreDisplayAction inPreDisplayAction = DialogPreDisplayAction::eNone) {
        ShowDialogNamed(ui::detail::ClassName(typeid(T)), std::move(inDataToDialog), inPreDisplayAction);
    }

    /// The top of the stack, or null. A dialog that went with its scene no longer counts.
    Dialog* CurrentDialog() const;
    bool DialogDisplayInExecution() const {
        return CurrentDialog() || !mDialogPriorityQueue.empty() || mDialogViewStatus;
    }

    /// The lowest one of exactly that class, or null.
    template <std::derived_from<Dialog> T>
    T* GetDialogFromDisplayStack() const {
        for (Dialog* dialog : mDialogInViewStack) {
            if (dialog && typeid(*dialog) == typeid(T)) return static_cast<T*>(dialog);
        }
        return nullptr;
    }

    // For the dialogs.

    void PlayDialogEntryAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                  Callback inCompleteCallback);
    void PlayDialogExitAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                 Callback inCompleteCallback);

    /// At once, without an exit animation. A dialog whose own exit has ended names itself: by then another may lie on
    /// top of it, and that one stays.
    void CloseDialog(CloseDialogType inType, Dialog* inClosing = nullptr);
    const DialogDataHolder& GetDialogDB() const { return mDialogData.value(); }

protected:
    /// Without a utility there are no animations, and templates come from the folder "UserInterfaces".
    void SetUpDialogManager(IDialogManagerUtility* inDialogUtilityInterface, CanvasReferenceHolder* inCanvasReference);

    /// The resource "DialogData/DialogDataHolder".
    static std::optional<DialogDataHolder> LoadDialogData();

    /// Asked when the holder has gone with its scene.
    virtual CanvasReferenceHolder* FindCanvasHolder() const { return nullptr; }

private:
    void OnFrame() override;

    /// Logs an error when it is not.
    bool IsSetUp();
    void ShowDialogNamed(const std::string& inClassName, std::any inData, DialogPreDisplayAction inAction);
    Dialog* GetScreenFromPool(const std::string& inClassName);
    Template LoadDialog(const std::string& inClassName) const;
    ui::Widget& GetCanvasByType(CanvasType inType) const;

    void DisplayDialog(Dialog& inDialog);
    /// Draws the dialog above its siblings.
    static void SetDepthByOrder(Dialog& inDialog) { inDialog.Owner().MoveToLast(); }
    static void UpdateDialogInteraction(Dialog& inDialog, bool inStatus) {
        inDialog.DialogCanvas().SetTakesInput(inStatus);
    }
    void PushDialogToQueue(Dialog& inDialog);
    Handle<Dialog> PopDialogFromQueue();
    void PerformPreDisplayAction(DialogPreDisplayAction inAction);
    void RemoveDialogRelatedData(Dialog& inDialog);
    void NotiyPriorDialogWithData(const DialogInteractionData& inData);

    bool CanShowPriorityBasedDialog() const;
    void ShowPriorityBasedDialog();

    IDialogManagerUtility* mDialogManagerUtilityInterface = nullptr;
    std::optional<DialogDataHolder> mDialogData;
    Handle<CanvasReferenceHolder> mCanvasHolderScript;
    std::map<std::uint32_t, Handle<Dialog>> mPooledDialog;
    std::vector<Handle<Dialog>> mDialogInViewStack;                     // bottom first
    std::multimap<std::uint32_t, Handle<Dialog>> mDialogPriorityQueue;  // equals keep their order
    // What each dialog was asked for with; a queued dialog asked for again shows the newer data.
    std::map<const Dialog*, std::any> mDialogTable;
    // Set when a dialog is shown, cleared when a close leaves no dialog; a show that first closes every other dialog
    // thus leaves it clear while its own dialog is up, and then a queued one may come over that dialog when its
    // priority is above 0. Dialogs that went with their scene count as closed.
    bool mDialogViewStatus = false;
    // The dialog whose entry or exit animation runs. A dialog that is destroyed on the way stops its tweens and never
    // completes, so a flag would hold the queue back for good; the handle reads empty instead.
    Handle<Dialog> mEntryAnimationStatus;
    Handle<Dialog> mExitAnimationStatus;
};

}  // namespace wb::game
