/*
 * Supplies the dialog manager that lives across scenes and serves as its own utility, loading
 * templates and the database and animating dialogs with tweens. The first instance registers
 * itself, runs the setup and is kept; one created while it lives destroys itself. Both animation
 * methods end in Report, which also answers for types without a tween.
 */
#include "game/shell/UserInterfaces/KSDialogManager.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/shell/UserInterfaces/CanvasReferenceHolder.h"

namespace wb::game {
namespace {

constexpr std::uint32_t kPunch = 1;
constexpr std::uint32_t kSlide = 2;

Handle<KSDialogManager> sGlobalRef;

tween::Tween Punch(Object& object, float seconds) {
    return tween::PunchScale(object, Vec3(0.2f), seconds, /*swingsPerSecond*/ 10, /*elasticity*/ 0.5f);
}

/// Reports a tween's start and end, or both at once when there is none.
void Report(tween::Tween animation, const std::function<void()>& onStart, const std::function<void()>& onComplete) {
    if (animation.IsPlaying()) {
        animation.OnStart(onStart).OnComplete(onComplete);
    } else {
        // Both calls are needed even without a tween: the completion clears the manager's
        // animation handle, gives input to a dialog that enters, and leads a leaving one to
        // CloseDialog.
        onStart();
        onComplete();
    }
}

}  // namespace

WB_REGISTER_COMPONENT(KSDialogManager);

KSDialogManager& KSDialogManager::SharedInstance() {
    return FindOrCreate(sGlobalRef, "KSDialogManager");
}

void KSDialogManager::Configure(Fields& field) {
    field("mUICamera", mUICamera);
}

void KSDialogManager::OnCreated() {
    if (sGlobalRef && sGlobalRef != this) {
        if (mUICamera) mUICamera->Destroy();
        return Owner().Destroy();
    }
    sGlobalRef = this;
    // The holder may still be null here; IsSetUp looks for it again when a dialog is shown.
    SetUpDialogManager(this, FindCanvasHolder());
    Owner().KeepAcrossScenes();
}

CanvasReferenceHolder* KSDialogManager::FindCanvasHolder() const {
    const Object* holder = Object::FindByTag("CanvasHolder");
    return holder ? holder->Get<CanvasReferenceHolder>() : nullptr;
}

void KSDialogManager::PerformEntryAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                            Callback inCompleteCallback) {
    Object& object = inDialog.Owner();
    // Ends a tween still on the object, such as an unfinished exit, so that two do not drive the
    // same scale or position.
    tween::Kill(object);
    tween::Tween animation;
    if (inAnimationType == kPunch) {
        // A punch that was cut short leaves the scale off its rest value, so it is put back before
        // the new one swings around it.
        object.SetLocalScale(inDialog.DialogInitialLocalScale());
        animation = Punch(object, 0.5f);
    } else if (inAnimationType == kSlide) {
        animation = tween::MoveLocalY(object, 5, 5);
    }
    // Unscaled time keeps the entry going while the game is paused or slowed.
    Report(animation.Unscaled(), inStartCallback, inCompleteCallback);
}

void KSDialogManager::PerformExitAnimation(Dialog& inDialog, std::uint32_t inAnimationType, Callback inStartCallback,
                                           Callback inCompleteCallback) {
    tween::Tween animation;
    // At 10 swings per second, 0.1 seconds is a single swing, against five in the 0.5 seconds of
    // the entry.
    if (inAnimationType == kPunch) animation = Punch(inDialog.Owner(), 0.1f);
    if (inAnimationType == kSlide) animation = tween::MoveLocalY(inDialog.Owner(), -1200, 1);
    Report(animation, inStartCallback, inCompleteCallback);
}

Template KSDialogManager::LoadDialogFromPath(const std::string& inClassName) {
    const Template source("Prefabs/Dialogs/" + inClassName);
    if (source.Exists()) return source;
    log::Error("UI by name {}Not found under VQPlugins/UserInterfaces/Resources", inClassName);
    return {};
}

std::optional<DialogDataHolder> KSDialogManager::LoadDialogDataFromPath() {
    std::optional<DialogDataHolder> database = LoadDialogData();
    if (!database)
        log::Error(
            "Scriptable Asset by name DialogDataHolderNot found under VQPlugins/UserInterfaces/Resources/UIData");
    return database;
}

}  // namespace wb::game
