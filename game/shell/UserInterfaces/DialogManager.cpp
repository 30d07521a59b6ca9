/*
 * Takes a dialog from a request by class name to its removal. ShowDialogNamed finds or creates the
 * instance in the pool, stores its data, and displays or queues it by priority; OnFrame later
 * takes queued ones out. DisplayDialog stacks the dialog and has it start its entry animation,
 * which runs back through this manager. Once an exit has ended, the dialog calls CloseDialog,
 * which removes it and passes its data to the one below. SetUpDialogManager has to run before the
 * first request.
 */
#include "game/shell/UserInterfaces/DialogManager.h"

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "game/shell/UserInterfaces/CanvasReferenceHolder.h"

namespace wb::game {

WB_REGISTER_COMPONENT(CanvasReferenceHolder);

void DialogManager::SetUpDialogManager(IDialogManagerUtility* inDialogUtilityInterface,
                                       CanvasReferenceHolder* inCanvasReference) {
    mDialogManagerUtilityInterface = inDialogUtilityInterface;
    mDialogData = inDialogUtilityInterface ? inDialogUtilityInterface->LoadDialogDataFromPath() : LoadDialogData();
    mCanvasHolderScript = inCanvasReference;
    if (!mDialogData) log::Error("Dialog Data Holder DB is not loaded ");
    if (!mCanvasHolderScript) log::Error("Canvas reference holder script is not attched ");
}

std::optional<DialogDataHolder> DialogManager::LoadDialogData() {
    constexpr char kDatabase[] = "DialogData/DialogDataHolder.json";
    if (!storage::ResourceExists(kDatabase)) return std::nullopt;
    return json::FromValue<DialogDataHolder>(storage::ReadJsonResource(kDatabase));
}

bool DialogManager::IsSetUp() {
    if (!mCanvasHolderScript) mCanvasHolderScript = FindCanvasHolder();
    if (mCanvasHolderScript && mDialogData) return true;
    log::Error("DialogManager: SetUpDialogManager should be called before dispalying the Dialog");
    return false;
}

Dialog* DialogManager::CurrentDialog() const {
    // Entries of destroyed dialogs stay in the stack until the next DisplayDialog clears them, so
    // they are skipped here.
    for (auto each = mDialogInViewStack.rbegin(); each != mDialogInViewStack.rend(); ++each) {
        if (*each) return *each;
    }
    return nullptr;
}

void DialogManager::ShowDialogNamed(const std::string& inClassName, std::any inData, DialogPreDisplayAction inAction) {
    Dialog* dialog = IsSetUp() ? GetScreenFromPool(inClassName) : nullptr;
    if (!dialog) return;
    dialog->SetDialogPresets(inAction);
    // The canvas goes off before the object becomes active, so a queued dialog is active but not
    // drawn until OnEntryAnimationStart turns the canvas on.
    dialog->DialogCanvas().SetEnabled(false);
    dialog->Owner().SetActive(true);

    mDialogTable[dialog] = std::move(inData);
    if (dialog->PriorityOrder() == 0) return DisplayDialog(*dialog);
    PushDialogToQueue(*dialog);
}

void DialogManager::PushDialogToQueue(Dialog& inDialog) {
    // Sorted by priority: dialogs queued with 5, 2 and 5 leave as 2, the first 5, then the second
    // 5.
    mDialogPriorityQueue.emplace(inDialog.PriorityOrder(), inDialog);
}

Handle<Dialog> DialogManager::PopDialogFromQueue() {
    // Needs a queue that is not empty; CanShowPriorityBasedDialog checks this just before.
    return mDialogPriorityQueue.extract(mDialogPriorityQueue.begin()).mapped();
}

Dialog* DialogManager::GetScreenFromPool(const std::string& inClassName) {
    const std::uint32_t id = mDialogData->GetDialogIDFromName(inClassName);
    // A reference into the map, so the assignment below fills the pool. A failed load leaves an
    // empty handle behind, and the next request tries again.
    Handle<Dialog>& pooled = mPooledDialog[id];
    if (pooled) return pooled;

    const Template source = LoadDialog(inClassName);
    if (source && source.Exists()) {
        pooled = source.Instantiate(&GetCanvasByType(mDialogData->GetCanvasType(id)).Owner()).Get<Dialog>();
    }
    if (!pooled) {
        log::Error("Dialog is not loaded from specific path ");
        return nullptr;
    }
    // Needed once per instance; a pooled dialog keeps the settings it copied here.
    pooled->InitiateDialogData(inClassName, *this);
    return pooled;
}

Template DialogManager::LoadDialog(const std::string& inClassName) const {
    if (!mDialogManagerUtilityInterface) return Template("UserInterfaces/" + inClassName);
    return mDialogManagerUtilityInterface->LoadDialogFromPath(inClassName);
}

ui::Widget& DialogManager::GetCanvasByType(CanvasType inType) const {
    // World-space dialogs share the camera layer, because only the overlay type is told apart.
    return inType == CanvasType::eScreenSpaceOverlay ? *mCanvasHolderScript->m_OverlayCanvas
                                                     : *mCanvasHolderScript->m_ScreenSpaceCamera;
}

void DialogManager::DisplayDialog(Dialog& dialog) {
    // A dialog that is shown again moves to the top: listed twice, it would have to be closed twice.
    std::erase_if(mDialogInViewStack, [&](const Dialog* each) { return !each || each == &dialog; });
    mDialogViewStatus = true;
    // Comes before the new dialog is put on the stack, so closing the previous one, or all of
    // them, cannot take the new one along.
    PerformPreDisplayAction(dialog.DialogPreAction());
    mDialogInViewStack.emplace_back(dialog);
    SetDepthByOrder(dialog);
    dialog.UpdateDetails(mDialogTable[&dialog]);
    dialog.ShowDialog();
}

void DialogManager::PerformPreDisplayAction(DialogPreDisplayAction inAction) {
    // The current dialog loses input first; one that a close then uncovers gets it back as it is told of the close.
    if (Dialog* covered = CurrentDialog()) UpdateDialogInteraction(*covered, false);
    if (inAction == DialogPreDisplayAction::eClosePreviousDialog) CloseDialog(CloseDialogType::eCloseCurrentDialog);
    if (inAction == DialogPreDisplayAction::eCloseAllPreviousDialog) CloseDialog(CloseDialogType::eCloseAllDialogs);
}

void DialogManager::PlayDialogEntryAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                             Callback inCompleteCallback) {
    // The callbacks may run frames later, so they keep a handle, which reads empty if the dialog
    // is destroyed meanwhile.
    const Handle<Dialog> dialog = inDialog;
    const Callback start = Guard(this, [this, dialog, inStartCallback] {
        mEntryAnimationStatus = dialog;
        inStartCallback();
    });
    const Callback complete = Guard(this, [this, inCompleteCallback] {
        mEntryAnimationStatus = nullptr;
        inCompleteCallback();
    });
    if (mDialogManagerUtilityInterface) {
        return mDialogManagerUtilityInterface->PerformEntryAnimation(inDialog, inAnimationType, start, complete);
    }
    start();
    complete();
}

void DialogManager::PlayDialogExitAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                            Callback inCompleteCallback) {
    const Handle<Dialog> dialog = inDialog;
    if (!mDialogManagerUtilityInterface) {
        mExitAnimationStatus = dialog;
        inStartCallback();
        mExitAnimationStatus = nullptr;
        return inCompleteCallback();
    }
    const Callback start = Guard(this, [this, dialog, inStartCallback] {
        inStartCallback();
        mExitAnimationStatus = dialog;
    });
    const Callback complete = Guard(this, [this, inCompleteCallback] {
        mExitAnimationStatus = nullptr;
        inCompleteCallback();
    });
    mDialogManagerUtilityInterface->PerformExitAnimation(inDialog, inAnimationType, start, complete);
}

void DialogManager::CloseDialog(CloseDialogType inType, Dialog* inClosing) {
    if (!IsSetUp()) return;
    // A dialog that names itself and is on top takes the loop below like an unnamed close, so the
    // one beneath it is told.
    const bool isCovered = inClosing && inClosing != CurrentDialog();
    if (inType == CloseDialogType::eCloseCurrentDialog && isCovered) {
        const auto isClosing = [&](const Dialog* each) { return each == inClosing; };
        // Absent from the stack means already removed, for instance by a close of all dialogs
        // while this one's exit was running.
        if (std::ranges::none_of(mDialogInViewStack, isClosing)) return;
        // The top dialog keeps its input, and nobody is told of the close, since no dialog has
        // been uncovered.
        inClosing->DialogCanvas().SetEnabled(false);
        RemoveDialogRelatedData(*inClosing);
        if (!CurrentDialog()) mDialogViewStatus = false;
        return;
    }
    // With A, B and C in view, C on top, closing all removes C and tells B, removes B and tells A,
    // then removes A. Closing the current one stops after B has been told.
    while (Dialog* top = CurrentDialog()) {
        top->DialogCanvas().SetEnabled(false);
        // The data is copied out first, because the removal may destroy the dialog that holds it.
        const DialogInteractionData data{top->ID(), top->DataToPreviousDialog()};
        RemoveDialogRelatedData(*top);
        NotiyPriorDialogWithData(data);
        if (inType == CloseDialogType::eCloseCurrentDialog) break;
    }
    if (!CurrentDialog()) mDialogViewStatus = false;
}

void DialogManager::RemoveDialogRelatedData(Dialog& inDialog) {
    UpdateDialogInteraction(inDialog, false);
    std::erase_if(mDialogInViewStack, [&](const Dialog* each) { return each == &inDialog; });
    mDialogTable.erase(&inDialog);
    // A dialog that is kept stays in the pool, and the next request for its class reuses it. One
    // that is destroyed leaves the pool first, so that request creates a new instance.
    if (!inDialog.DestoryStatus()) return;
    mPooledDialog.erase(inDialog.ID());
    inDialog.Owner().Destroy();
}

void DialogManager::NotiyPriorDialogWithData(const DialogInteractionData& inData) {
    Dialog* below = CurrentDialog();
    if (!below) return;
    below->OnDialogAboveClosed(inData);
    UpdateDialogInteraction(*below, true);
    SetDepthByOrder(*below);
}

void DialogManager::OnFrame() {
    // The queue goes first, so a dialog that comes out of it can get its UpdateCall in the same
    // frame.
    if (CanShowPriorityBasedDialog()) ShowPriorityBasedDialog();
    if (Dialog* current = CurrentDialog()) current->UpdateCall();
}

bool DialogManager::CanShowPriorityBasedDialog() const {
    const Dialog* current = CurrentDialog();
    // A running animation holds the queue back, and so does a current dialog of priority 0, even
    // while the view status is clear.
    return !mDialogPriorityQueue.empty() && !mEntryAnimationStatus && !mExitAnimationStatus &&
           (!current || current->PriorityOrder() > 0) && !mDialogViewStatus;
}

void DialogManager::ShowPriorityBasedDialog() {
    if (!IsSetUp()) return;
    // A queued dialog may have gone with its scene. Its empty handle is then dropped, and the next
    // in line waits for a later frame.
    if (const Handle<Dialog> next = PopDialogFromQueue()) DisplayDialog(*next);
}

}  // namespace wb::game
