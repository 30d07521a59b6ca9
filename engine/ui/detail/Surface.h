#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAnimationDriver>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickWindow>

#include "engine/core/Event.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Window.h"

class QQmlEngine;

namespace wb::ui::detail {

class Kit;
class ViewFiles;

/// Steps QML's animations by the loop's unscaled time, so that they are as repeatable as everything else.
class FrameClock final : public QAnimationDriver {
public:
    FrameClock() { install(); }

    void Advance(double seconds) {
        if (!isRunning()) return;
        mSeconds += seconds;
        advance();
    }

    qint64 elapsed() const override { return std::llround(mSeconds * 1000); }

private:
    void start() override {
        mSeconds = 0;
        QAnimationDriver::start();
    }

    double mSeconds = 0;
};

/// The clock of the next window's QML animations. Made before the window, so that it and not the driver of Qt's
/// threaded render loop, which comes with the process's first window, is the one that steps them.
inline std::unique_ptr<FrameClock> StartFrameClock() {
    return std::make_unique<FrameClock>();
}

/// The Qt side of `Window`, for the rest of the engine and the test harness.
class Surface final : public QQuickWindow, public Tracked {
public:
    Surface(const WindowOptions& options, std::unique_ptr<FrameClock> clock);
    ~Surface() override;

    /// Throws when there is no window.
    static Surface& Current();
    static Surface* Find();

    bool IsHeadless() const { return mIsHeadless; }

    /// Fills the window beneath every canvas: the parent for the 3D view.
    QQuickItem& Backdrop() const { return *mBackdrop; }

    /// True while an opaque canvas hides the backdrop. Up to date in the loop's Present phase.
    bool IsBackdropCovered() const;

    /// For QML that is no view.
    QQmlEngine& Engine();

    /// Raised in every frame after the Present phase's other work, just before drawing.
    Event<> AboutToDraw;

    /// Parent of the top-level canvases' frames.
    QQuickItem& Canvases() const { return *mCanvases; }

    /// Holds the frames of canvases that have never been shown, as big as the window but outside it, so that building
    /// a hidden view does not make the window draw again.
    QQuickItem& Unshown() const { return *mUnshown; }

    /// Made when first asked for.
    Kit& KitOf(Theme theme);
    ViewFiles& Files() const { return *mFiles; }

    /// See `Window::TakeStill`.
    void TakeStill();
    const QImage& Still() const { return mStill; }
    /// Changes with every new still; 0 while there is none.
    int StillNumber() const { return mStillNumber; }

    /// Lays out and draws now if anything has changed.
    void Draw();

    /// Takes the item out of the window for good: it may be destroyed once this returns. Qt's drawing thread may still
    /// be drawing a picture with it, and a 3D view's renderer reads the view's own objects as it draws, so the next
    /// picture is handed over without it, which waits for that one to be done.
    void Withdraw(QQuickItem& item);

    /// From now on nothing is drawn, and Qt's drawing thread has finished its last picture and let go of everything
    /// in it: what the window shows may be destroyed.
    void StopDrawing();

    /// How many frames have been drawn into the window so far.
    std::int64_t DrawnFrames() const { return mDrawnFrames; }

    /// True while `Window::Run` paces the frames by the display, rather than a caller stepping them.
    bool IsLive() const { return mIsLive; }
    void SetLive(bool live);

    /// Compiles the oldest view of `PrepareViews` that is still waiting, which a live window does in its idle frames.
    void PrepareNextView();

    /// While live, frames are drawn at most this often; 0 draws every frame that has changed.
    void SetLeastDrawPeriod(double seconds) { mLeastDrawPeriod = seconds; }
    /// The shortest time between two pictures now: the one set, or more while the window rests.
    double LeastDrawPeriod() const;

    /// A window that draws on demand then lays its views out at the end of the frame.
    void NoteLayoutChange() { mLayoutChanged = true; }

    /// The canvases were put in another order, which no signal of Qt's tells.
    void NoteRestacked() { mCanvasesChanged = true; }

    /// What would take a tap at that point of the window, if anything.
    QQuickItem* ControlAt(QPointF point) const;

    /// Whether a tap at the centre of `item` would reach it.
    bool CanBeTapped(const QQuickItem& item) const;

    /// The control, whose `hoverEnabled` says whether it takes hover, takes it only while the pointer lies within its
    /// bounds. Qt walks every visible item that takes hover, and its ancestors, in each frame in which anything in the
    /// window changed, to find whether it moved under a resting pointer; a control that lies elsewhere cannot be found
    /// by that, and so need not be walked to.
    void TakeHoverOnlyUnderPointer(QQuickItem& control);

private:
    bool event(QEvent* event) override;
    bool HandleKey(const QKeyEvent& event);
    bool IsShielded(const QQuickItem& item) const;
    void MoveFocus(bool forward);
    bool PressHotkey(int key, bool down);
    bool PressChosenButton(const QKeyEvent& event);
    void FeedPointer(const QMouseEvent& event);
    void ReleaseInput();
    void FollowSize();
    struct HoverTaker;
    void NotePointer(std::optional<QPointF> position);
    void UpdateHover();
    void SetTakesHover(HoverTaker& taker, bool takes);

    void SetAsideCovered();
    QQuickItem* HolderOf(QQuickItem& frame);
    bool Covers(const QQuickItem& frame) const;
    void TakeInput();
    void Animate();
    void Present();

    const bool mIsHeadless;
    const bool mDrawsOnDemand;
    QQuickItem* mBackdrop;
    QQuickItem* mCanvases;
    std::unique_ptr<QQuickItem> mUnshown;
    std::unique_ptr<QQuickItem> mCovered;
    std::map<const QQuickItem*, QPointer<QQuickItem>> mCoveredNext;  // what each set-aside holder lay beneath
    // Looked up by name, the frames' properties cost more than the rest of a headless frame's drawing.
    std::map<const QQuickItem*, QQuickItem*> mHolders;
    mutable const QMetaObject* mFrameType = nullptr;
    mutable QMetaProperty mCoversProperty;
    std::unique_ptr<FrameClock> mClock;
    std::unique_ptr<ViewFiles> mFiles;
    std::array<std::unique_ptr<Kit>, 2> mKits;
    std::map<int, QPointer<QQuickItem>> mHeldHotkeys;
    QPointer<QQuickItem> mEnterHeldOn;  // the focused button that a held Enter works
    struct HoverTaker {
        QQuickItem* control;
        std::vector<QPointer<QObject>> handlers;
        bool takesHover = true;
    };
    std::map<const QQuickItem*, HoverTaker> mHoverTakers;
    std::vector<HoverTaker*> mShownHoverTakers;  // those that are visible in this window, which alone Qt can hover
    std::optional<QPointF> mPointer;             // in the window's coordinates, while it is over the window
    QImage mStill;
    int mStillNumber = 0;
    std::int64_t mDrawnFrames = 0;
    bool mIsLive = false;
    double mLiveSince = 0;  // unscaled
    double mLeastDrawPeriod = 0;
    double mDrawnAt = 0;  // unscaled
    double mInputAt = 0;  // unscaled: the last key, click, move or turn of the wheel
    bool mIsStale = true;
    bool mLayoutChanged = true;
    bool mCanvasesChanged = true;  // which canvases are covered may have changed: their order, shows or looks
    mutable bool mCoverMayHaveChanged = true;  // a canvas came, went, showed, hid or changed its looks
    mutable bool mIsBackdropCovered = false;
};

/// The names given to `PrepareViews` that no window has compiled yet, oldest first.
std::deque<std::string>& ViewsToPrepare();

/// The children in the order in which they take input.
QList<QQuickItem*> FrontToBack(const QQuickItem& parent);

}  // namespace wb::ui::detail
