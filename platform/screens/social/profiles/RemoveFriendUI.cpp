/*
 * Runs a confirmation pop-up whose texts and subject come with the payload, and slides its panel
 * in from below. OnInitialize writes the texts and OnDisplay starts the Enter routine, which holds
 * the display callback until the slide has finished. Either button closes the pop-up, and what it
 * closes with tells the opener the decision.
 */
#include "platform/screens/social/profiles/RemoveFriendUI.h"

#include "engine/ui/Tweens.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kEntryDistance = 1000;
constexpr float kEntrySeconds = 0.3f;

}  // namespace

WB_REGISTER_COMPONENT(RemoveFriendUI);

void RemoveFriendUI::Bind(ui::View& view) {
    view.Item("panel").Hide();  // until its first entry, a frame after the opening
    view.Button("confirm").OnClick(this, &RemoveFriendUI::OnClickUnFriendButton);
    view.Button("cancel").OnClick(this, &RemoveFriendUI::CloseDialogue);
}

void RemoveFriendUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mData = inData.Or(mData);
    const ui::View view = GetView();
    view.Label("question").SetText(mData.Desc());
    view.Label("confirm").SetText(mData.YesText());
    view.Label("cancel").SetText(mData.NoText());
    view.Root().Set("flipped", mData.FlipSprites());
}

void RemoveFriendUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    StartRoutine(Enter(std::move(inDisplayCompleteCallback)));
}

// From 1000 below its place, a frame after the opening. An entry that is cut short leaves the panel in its place.
Routine RemoveFriendUI::Enter(DisplayComplete inDisplayCompleteCallback) {
    co_await NextFrame();
    ui::Widget& panel = GetView().Item("panel");
    panel.Show();
    // mPlace must be the resting place, so a running slide is stopped and undone before the offset
    // is read. With a resting height of 0, a slide caught halfway stands at -500; taken as the new
    // place, that would leave the panel too low from then on.
    if (mEntry.IsPlaying()) {
        mEntry.Kill();
        panel.SetOffset(mPlace);
    }
    mPlace = panel.Offset();
    panel.SetOffset(mPlace - Vec2(0, kEntryDistance));
    mEntry = ui::Move(panel, mPlace, kEntrySeconds)
                 .With(tween::Ease::Linear)
                 .OnComplete([this, &panel, onComplete = std::move(inDisplayCompleteCallback)] {
                     panel.SetOffset(mPlace);
                     onComplete();
                 });
}

void RemoveFriendUI::OnClickUnFriendButton() {
    PlayTap();
    // The id in the payload marks a confirmation; CloseDialogue closes without one.
    CloseWith(RemoveFriendFeedbackData{mData.ID()});
}

void RemoveFriendUI::CloseDialogue() {
    PlayTap();
    CloseWith();
}

}  // namespace wb::platform
