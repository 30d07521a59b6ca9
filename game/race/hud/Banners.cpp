/*
 * Animates the two HUD banners by handing setters for position and alpha to tweens. The event
 * banner slides one of two plates in, then either fades the whole root or holds until it is
 * completed; m_currentNotification is the gate that turns further events away meanwhile. The
 * objective line drops in, waits, and runs the same tween backward. Bind must come first, since it
 * fetches the widgets and sets up the tweens.
 */
#include "game/race/hud/Banners.h"

#include "game/race/audio/AudioManager.h"

namespace wb::game {
namespace {

constexpr float kSlideSeconds = 0.45f;
constexpr float kFadeSeconds = 0.9f;
constexpr float kEventSlide = 760;
constexpr float kCentredSlide = 800;
constexpr float kObjectiveDrop = 70;

ui::Picture IconOf(GameEventType type) {
    switch (type) {
        case GameEventType::NearMiss: return ui::Picture::Named("banners/near_miss");
        case GameEventType::Magnet: return ui::Picture::Named("banners/collect_magnet");
        case GameEventType::ScoreMultiplier: return ui::Picture::Named("banners/collect_2x");
        case GameEventType::MegaCoins: return ui::Picture::Named("banners/collect_mega_coin");
        case GameEventType::Gem: return ui::Picture::Named("gem");
        case GameEventType::HighScore: return ui::Picture::Named("trophy");
        default: return {};
    }
}

}  // namespace

void PowerUpUINotification::Bind(ui::View& view) {
    mEventPlate = view.Item("eventPlate");
    m_sprite = view.Image("eventIcon");
    m_text = view.Label("eventText");
    m_spriteObjectiveBg = view.Item("finishedPlate");
    mObjectiveText = view.Label("finishedText");

    // Both plates move on each step, though just the chosen one is shown. At t = 0.75 the event
    // plate still stands 760 * 0.25 = 190 to the right.
    const auto slide = [this](float t) {
        mEventPlate->SetOffset({kEventSlide * (1 - t), 0});
        m_spriteObjectiveBg->SetOffset({kCentredSlide * (1 - t), 0});
    };
    const auto fade = [this](float t) { RootWidget().SetAlpha(1 - t); };
    mSlide.Set(kSlideSeconds, slide, tween::Ease::OutQuint);
    mFade.Set(kFadeSeconds, fade, tween::Ease::InQuint);
    mFade.OnFinished([this] { OnAnimationCompleted(); });
}

void PowerUpUINotification::PlayGameEventNotificationAnimation(GameEventType type, std::string_view text,
                                                               bool isPlayContinous) {
    if (IsShowingGameEventNotification()) return;
    m_currentNotification = type;
    AudioManager::PlaySFX("Powerup");

    const bool isCentred = type == GameEventType::OnObjectiveFinished || type == GameEventType::OnCheckPointFinished;
    (isCentred ? mObjectiveText : m_text)->SetText(text);
    (isCentred ? m_spriteObjectiveBg : mEventPlate)->Show();
    // Types with no picture of their own get an empty one, which also clears the icon of the
    // banner before.
    m_sprite->SetPicture(IconOf(type));

    mSlide.Rewind();
    mFade.Rewind();
    // Set anew for each banner, because the callback carries this call's isPlayContinous. A banner
    // that fades by itself takes 0.45 + 0.9 = 1.35 seconds.
    mSlide.OnFinished([this, isPlayContinous] {
        if (isPlayContinous) PlayAlphaAnimation();
    });
    PlayPositionAnimation();
}

void PowerUpUINotification::CompleteGameEventAnimation() {
    m_text->SetText({});
    mObjectiveText->SetText({});
    m_sprite->SetPicture({});
    mSlide.Rewind();
    mFade.Rewind();
    OnAnimationCompleted();
}

void PowerUpUINotification::OnAnimationCompleted() {
    m_currentNotification = GameEventType::None;
    mEventPlate->Hide();
    m_spriteObjectiveBg->Hide();
}

void ObjectiveUINotification::Bind(ui::View& view) {
    m_text = view.Label("objectiveText");
    const auto drop = [this](float t) {
        RootWidget().SetOffset({0, kObjectiveDrop * (1 - t)});
        RootWidget().SetAlpha(t);
    };
    m_PositionTween.Set(kSlideSeconds, drop, tween::Ease::OutCubic);
}

// A slide-out still due from an earlier line stays due, and takes this line with it.
void ObjectiveUINotification::PlayObjectveAnimation(std::string_view objectiveText) {
    m_PositionTween.OnFinished([this] { InvokeReverseAnime(); });
    m_text->SetText(objectiveText);
    m_PositionTween.PlayForward();
}

void ObjectiveUINotification::InvokeReverseAnime() {
    CallLater("PlayAnimationReverese", m_animeStayTime, [this] { PlayAnimationReverese(); });
}

void ObjectiveUINotification::PlayAnimationReverese() {
    // The finish callback goes first, so that the end of the way back cannot schedule another
    // return; PlayObjectveAnimation sets it again.
    m_PositionTween.OnFinished({});
    m_PositionTween.PlayBackward();
}

void ObjectiveUINotification::CompleteObjectiveUINotification() {
    // At t = 0 the drop setter leaves alpha 0, so the line is out of sight at once.
    m_PositionTween.Rewind();
}

}  // namespace wb::game
