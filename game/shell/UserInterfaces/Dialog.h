#pragma once

#include <any>
#include <string>

#include "engine/ui/View.h"
#include "game/shell/UserInterfaces/DialogDataHolder.h"

namespace wb::game {

class DialogManager;

enum class DialogPreDisplayAction { eNone, eCloseAllPreviousDialog, eClosePreviousDialog };
enum class CloseDialogType { eCloseCurrentDialog, eCloseAllDialogs };

/// What a dialog that closed leaves for the one below it.
struct DialogInteractionData {
    std::uint32_t mDialogId = 0;
    std::any mExtraData;

    std::uint32_t DialogId() const { return mDialogId; }
    const std::any& Data() const { return mExtraData; }
};

/// Base of the game's dialogs. Each has a view whose root is a canvas, an inactive template
/// "Prefabs/Dialogs/<class>" and an entry in "DialogData/DialogDataHolder".
class Dialog : public ui::Controller {
public:
    void InitiateDialogData(std::string_view inDialogName, DialogManager& inManager);
    void SetDialogPresets(DialogPreDisplayAction inAction);

    /// Runs the entry animation.
    void ShowDialog();
    void SetDataToPreviouDialogOnClose(std::any inData) { mDataToSendOnClose = std::move(inData); }

    const std::string& DialogScriptName() const { return mDialogScriptName; }
    std::uint32_t ID() const { return mInfo.m_Id; }
    std::uint32_t PriorityOrder() const { return mInfo.m_Priority; }
    bool DestoryStatus() const { return mInfo.m_DestroyOnClose; }
    game::CanvasType CanvasType() const { return mInfo.m_CanvasType; }
    ui::Canvas& DialogCanvas() const { return GetCanvas(); }
    DialogPreDisplayAction DialogPreAction() const { return mPreAction; }
    const std::any& DataToPreviousDialog() const { return mDataToSendOnClose; }
    Vec2 DialogInitialPosition() const { return mInitialPosition; }
    Vec3 DialogInitialLocalScale() const { return mInitialLocalScale; }

    /// With the showing's data, just before the entry animation.
    virtual void UpdateDetails(const std::any& /*inData*/) {}

    /// Every frame, on the current dialog.
    virtual void UpdateCall() {}
    virtual void OnBackButtonClicked() { OnCloseDialog(CloseDialogType::eCloseCurrentDialog); }
    virtual void OnCloseDialog(CloseDialogType inCloseType);
    virtual void OnDialogAboveClosed(const DialogInteractionData& /*inData*/) {}

protected:
    virtual void OnEntryAnimationStart() { DialogCanvas().SetEnabled(true); }
    virtual void OnEntryAnimationComplete() { DialogCanvas().SetTakesInput(true); }
    virtual void OnExitAnimationStart() {}
    virtual void OnExitAnimationComplete(CloseDialogType inCloseType);

private:
    /// Logs an error when it is not.
    bool IsInitialized() const;

    Handle<DialogManager> mManager;
    DialogInfo mInfo;
    std::string mDialogScriptName;
    DialogPreDisplayAction mPreAction = DialogPreDisplayAction::eNone;
    std::any mDataToSendOnClose;
    Vec2 mInitialPosition{0};
    Vec3 mInitialLocalScale{0};
};

}  // namespace wb::game
