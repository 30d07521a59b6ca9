/*
 * Carries one dialog from setup to close, while its DialogManager keeps the stack, the pool and
 * the animations. InitiateDialogData has to come first, then SetDialogPresets; until both have
 * run, showing and closing stop at IsInitialized. ShowDialog and OnCloseDialog hand the manager
 * guarded callbacks, and the end of the exit animation leads to the manager's CloseDialog.
 */
#include "game/shell/UserInterfaces/Dialog.h"

#include "engine/log/Log.h"
#include "game/shell/UserInterfaces/DialogManager.h"

namespace wb::game {

void Dialog::InitiateDialogData(std::string_view inDialogName, DialogManager& inManager) {
    mManager = inManager;
    const DialogDataHolder& database = inManager.GetDialogDB();
    // An unlisted name gives id 0, for which Entry throws unless the database is empty or has an
    // entry with id 0.
    mInfo = database.Entry(database.GetDialogIDFromName(inDialogName));
}

void Dialog::SetDialogPresets(DialogPreDisplayAction inAction) {
    if (!mManager) return log::Error("Dialog: InitiateDialogData not initialized with object data");
    mDialogScriptName = ui::detail::ClassName(typeid(*this));
    mPreAction = inAction;
    mInitialPosition = RootWidget().Offset();
    mInitialLocalScale = Owner().LocalScale();
    DialogCanvas().SetTakesInput(false);
}

bool Dialog::IsInitialized() const {
    if (mManager && !mDialogScriptName.empty()) return true;
    log::Error("Dialog: SetDialogPreset missing some setup requirements");
    return false;
}

void Dialog::ShowDialog() {
    if (!IsInitialized()) return;
    mManager->PlayDialogEntryAnimation(*this, mInfo.m_EntryAnimation, Guard(this, &Dialog::OnEntryAnimationStart),
                                       Guard(this, &Dialog::OnEntryAnimationComplete));
}

void Dialog::OnCloseDialog(CloseDialogType inCloseType) {
    // Input goes off before the exit animation, so taps during it no longer reach the dialog.
    DialogCanvas().SetTakesInput(false);
    if (!IsInitialized()) return;
    mManager->PlayDialogExitAnimation(*this, mInfo.m_ExitAnimation, Guard(this, &Dialog::OnExitAnimationStart),
                                      Guard(this, [this, inCloseType] { OnExitAnimationComplete(inCloseType); }));
}

void Dialog::OnExitAnimationComplete(CloseDialogType inCloseType) {
    if (!IsInitialized()) return;
    DialogCanvas().SetEnabled(false);
    mManager->CloseDialog(inCloseType, this);
}

}  // namespace wb::game
