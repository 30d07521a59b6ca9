#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "game/legacy/ChallengeData.h"

namespace wb::render {
class Camera;
}

namespace wb::game {

class PhotoTexture;

/// On a button: runs `OnClick` when it is tapped.
class ButtonAction : public Component {
public:
    virtual void OnClick() = 0;

private:
    void OnBuild() final {
        if (auto* button = Owner().Get<ui::Button>()) button->OnClick(this, &ButtonAction::OnClick);
    }
};

/// Opens the challenge race page.
class ChallengeFriendPlayButton : public ButtonAction {
public:
    void OnClick() override;
};

/// Starts a challenge race.
class PlayChallangeButtonHandler final : public ButtonAction {
public:
    static void StartRace();
    void OnClick() override { StartRace(); }
};

/// Binds the items "name" and "photo" that show one player.
class ChallengeFriend : public ui::Controller {
public:
    void ShowPlayer(const std::string& name, const std::string& id);

protected:
    void Bind(ui::View& view) override;

    int m_pictureSize = 88;  // canvas units, square
    // A cell shown again for someone else must clear the photo's started flag, or their picture is never fetched.
    bool m_refetchesPicture = true;

private:
    Handle<PhotoTexture> m_photoTexture;
};

/// Binds a `ChallengeSide`: one of the two players on the result page.
class ChallengeResultCell : public ChallengeFriend {
public:
    ChallengeResultCell() { m_refetchesPicture = false; }  // the page is made anew for every result
    void ShowLoggedInPlayer(std::string_view score);
    /// Without an entry the side stays blank.
    void ShowFriend(const ChallengeData* entry, std::string_view score);
};

/// The same on the race page, where it also says whose turn it is.
class SendChallengeCell final : public ChallengeResultCell {
public:
    SendChallengeCell() { m_refetchesPicture = true; }
    void SetPlayLabel(std::string_view text);
};

/// Blinks a widget while received challenges wait for the player.
class AcceptChallengeIndicator final : public Component {
public:
    explicit AcceptChallengeIndicator(ui::Widget& indicator) : m_indicator(indicator) {}

private:
    void OnFrame() override;

    Handle<ui::Widget> m_indicator;
    float m_time = 0;  // seconds into this blink
};

/// Binds the labels "won", "lost" and "sent", which show the player's totals.
class ChallangeModeProfile final : public ui::Controller {
public:
    void Refresh();

private:
    void OnEnabled() override { Refresh(); }
};

/// Looks for waiting challenges when the menu scene starts, unless that was done, and switches the scene's cameras.
class UIHandler final : public Component {
public:
    /// Null in a scene without one.
    static UIHandler* I();

    void Configure(Fields& field) override;
    void EnableCameras(bool enable);

private:
    void OnStart() override;

    std::vector<Handle<render::Camera>> m_uiCameras;
};

}  // namespace wb::game
