#include "engine/ui/detail/Surface.h"

#include <algorithm>
#include <span>

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QIcon>
#include <QJSValue>
#include <QKeyEvent>
#include <QQuickGraphicsConfiguration>
#include <QScreen>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "engine/ui/detail/Application.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/PictureData.h"
#include "engine/ui/detail/ViewFiles.h"

namespace wb::ui::detail {

namespace {

// The keys of a button's list "hotkeys", as QML hands it over.
bool HasHotkey(const QQuickItem& item, int key) {
    QVariant keys = item.property("hotkeys");
    if (keys.canConvert<QJSValue>()) keys = keys.value<QJSValue>().toVariant();
    const QVariantList list = keys.toList();
    return std::ranges::any_of(list, [key](const QVariant& each) { return each.toInt() == key; });
}

constexpr QSize kSmallestWindow{320, 240};
// A window whose screens cover the 3D view changes, once the player has left it alone, only where something loops on
// it (a badge's bounce, a pulsing icon); each of its pictures costs a software rasteriser tens of milliseconds, so it
// is then drawn at half the display's pace. Input brings the full pace back at once.
constexpr double kRestAfterSeconds = 1;
constexpr double kRestingDrawPeriod = 1.0 / 30 - 0.005;  // frames come a little later than asked for
// Room for a title bar and borders, which the desktop adds outside the window's own size.
constexpr QSize kDecorationAllowance{16, 48};

/// A window of this size would stand partly off the screen, and would again on leaving full screen.
bool IsTooBigFor(const QScreen* screen, QSize size) {
    if (!screen) return false;
    const QSize room = screen->availableGeometry().size();
    const QSize needed = size + kDecorationAllowance;
    return needed.width() > room.width() || needed.height() > room.height();
}

constexpr QSize kIconPixels{128, 128};

// Views named ahead wait for the first pictures of the start, which are slow enough without them.
constexpr double kPrepareAfterSeconds = 2;

Handle<Surface> sCurrent;

std::optional<input::Key> ToInputKey(int key) {
    switch (key) {
        case Qt::Key_Escape:
        case Qt::Key_Back: return input::Key::Back;
        case Qt::Key_Left:
        case Qt::Key_A: return input::Key::Left;
        case Qt::Key_Right:
        case Qt::Key_D: return input::Key::Right;
        case Qt::Key_Up: return input::Key::Up;
        case Qt::Key_Down: return input::Key::Down;
        case Qt::Key_Space: return input::Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return input::Key::Enter;
        case Qt::Key_I: return input::Key::I;
        case Qt::Key_M: return input::Key::M;
        case Qt::Key_R: return input::Key::R;
        case Qt::Key_S: return input::Key::S;
        case Qt::Key_X: return input::Key::X;
        default: return std::nullopt;
    }
}

QIcon AppIcon() {
    const Picture icon = Picture::Named("wakeblitz");
    return icon ? QPixmap::fromImage(PictureData::Of(icon)->Render(kIconPixels)) : QIcon();
}

bool IsEditor(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool TakesTaps(const QQuickItem& item) {
    static constexpr std::array kTypes{"QQuickAbstractButton", "QQuickMouseArea", "QQuickFlickable", "QQuickSlider"};
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) &&
           (IsEditor(&item) || std::ranges::any_of(kTypes, [&](const char* type) { return item.inherits(type); }));
}

/// The front-most visible, enabled item within `item` that `matches`; with a point, only among those under it.
QQuickItem* FrontMost(QQuickItem& item, std::optional<QPointF> point, const std::function<bool(QQuickItem&)>& matches) {
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    const bool isUnder = !point || item.contains(item.mapFromScene(*point));
    if (item.clip() && !isUnder) return nullptr;
    for (QQuickItem* child : FrontToBack(item)) {
        if (QQuickItem* match = FrontMost(*child, point, matches)) return match;
    }
    return isUnder && matches(item) ? &item : nullptr;
}

/// Each pixel the mean of the 3 by 3 around it, the edges repeated.
QImage Blurred(const QImage& image) {
    QImage blurred(image.size(), QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int red = 0, green = 0, blue = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y + dy, 0, height - 1)));
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb pixel = row[std::clamp(x + dx, 0, width - 1)];
                    red += qRed(pixel), green += qGreen(pixel), blue += qBlue(pixel);
                }
            }
            out[x] = qRgb(red / 9, green / 9, blue / 9);
        }
    }
    return blurred;
}

}  // namespace

QList<QQuickItem*> FrontToBack(const QQuickItem& parent) {
    QList<QQuickItem*> children = parent.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    return children;
}

Surface::Surface(const WindowOptions& options, std::unique_ptr<FrameClock> clock)
    : mIsHeadless(options.headless),
      mDrawsOnDemand(options.headless || options.drawsOnDemand),
      mBackdrop(new QQuickItem(contentItem())),
      mCanvases(new QQuickItem(contentItem())),
      mUnshown(std::make_unique<QQuickItem>()),
      mCovered(std::make_unique<QQuickItem>()),
      mClock(std::move(clock)),
      mFiles(std::make_unique<ViewFiles>()) {
    sCurrent = this;
    Loop& loop = Loop::Current();
    loop.On(Phase::Input).Add(this, &Surface::TakeInput);
    loop.On(Phase::Animate).Add(this, &Surface::Animate);
    loop.On(Phase::Present).Add(this, &Surface::Present);

    connect(mCanvases, &QQuickItem::childrenChanged, this, [this] { mCanvasesChanged = mCoverMayHaveChanged = true; });
    connect(this, &QWindow::widthChanged, this, &Surface::FollowSize);
    connect(this, &QWindow::heightChanged, this, &Surface::FollowSize);
    // The 3D scene leaves its depths behind, and whatever is near in it would hide the views drawn first.
    QQuickGraphicsConfiguration graphics;
    graphics.setDepthBufferFor2D(false);
    setGraphicsConfiguration(graphics);

    setTitle(ToQt(options.title));
    if (!mIsHeadless) setIcon(AppIcon());
    setColor(Qt::black);
    setMinimumSize(kSmallestWindow);
    resize(options.width, options.height);
    // Too big a window opens maximised, which the desktop fits to the screen; full screen comes back to that too.
    const Qt::WindowStates fitted =
        !mIsHeadless && IsTooBigFor(screen(), size()) ? Qt::WindowMaximized : Qt::WindowNoState;
    setWindowStates(fitted | (options.fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState));
    setVisible(true);
    requestActivate();
    QCoreApplication::processEvents();
}

Surface::~Surface() {
    Expire();
    for (const auto& [key, taker] : mHoverTakers) {
        if (taker.control) disconnect(taker.control, nullptr, this, nullptr);
    }
    mHoverTakers.clear();
    // The 3D view's owner may hold items that belong to the kits' engines.
    qDeleteAll(mBackdrop->childItems());
}

Surface& Surface::Current() {
    if (!sCurrent) throw std::logic_error("Views need a window: make a ui::Window first");
    return *sCurrent;
}

Surface* Surface::Find() {
    return sCurrent;
}

// Asked each frame; found again only after a canvas came, went, showed, hid or changed whether it covers.
bool Surface::IsBackdropCovered() const {
    if (!std::exchange(mCoverMayHaveChanged, false)) return mIsBackdropCovered;
    mIsBackdropCovered = std::ranges::any_of(
        mCanvases->childItems(), [this](const QQuickItem* frame) { return frame->isVisible() && Covers(*frame); });
    return mIsBackdropCovered;
}

// A frame keeps its holder for life, and tells when it shows, moves in front or behind, or starts or stops covering.
QQuickItem* Surface::HolderOf(QQuickItem& frame) {
    if (const auto found = mHolders.find(&frame); found != mHolders.end()) return found->second;
    auto* holder = frame.property("holder").value<QQuickItem*>();
    mHolders.emplace(&frame, holder);
    const QQuickItem* key = &frame;
    connect(&frame, &QObject::destroyed, this, [this, key] { mHolders.erase(key); });

    // A frame without a holder is never set aside, but it may still cover the backdrop.
    const auto noteChange = [this] { mCanvasesChanged = mCoverMayHaveChanged = true; };
    connect(&frame, &QQuickItem::visibleChanged, this, noteChange);
    if (holder) connect(&frame, &QQuickItem::zChanged, this, noteChange);
    const QMetaProperty covers = frame.metaObject()->property(frame.metaObject()->indexOfProperty("covers"));
    if (covers.hasNotifySignal()) {
        auto* relay = new Relay(
            [surface = QPointer<Surface>(this)](const QString&) {
                if (surface) surface->mCanvasesChanged = surface->mCoverMayHaveChanged = true;
            },
            &frame);
        const QMetaObject& type = *relay->metaObject();
        connect(&frame, covers.notifySignal(), relay, type.method(type.indexOfSlot("fire()")));
    }
    return holder;
}

bool Surface::Covers(const QQuickItem& frame) const {
    if (frame.metaObject() != mFrameType) {
        mFrameType = frame.metaObject();
        mCoversProperty = mFrameType->property(mFrameType->indexOfProperty("covers"));
    }
    return mCoversProperty.isValid() && mCoversProperty.read(&frame).toBool();
}

QQmlEngine& Surface::Engine() {
    return KitOf(Theme::Game).Engine();
}

Kit& Surface::KitOf(Theme theme) {
    auto& kit = mKits[static_cast<std::size_t>(theme)];
    if (!kit) kit = std::make_unique<Kit>(theme, *this);
    return *kit;
}

void Surface::TakeStill() {
    // The field beside a column is a mood, not a picture to read: blurred at a small size, then made big enough that
    // drawing it at the window's size only smooths it.
    constexpr int kBlurWidth = 128;
    constexpr int kBlurPasses = 3;
    constexpr int kStillWidth = 640;
    constexpr int kDarkestMeanLevel = 24;  // of 255
    constexpr int kKeptPercent = 40;
    constexpr QRgb kTint = qRgb(4, 18, 44);
    constexpr int kTintPercent = 30;

    if (mIsHeadless || width() <= 0 || height() <= 0) return;
    QImage still = grabWindow();
    still = still.scaledToWidth(kBlurWidth, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    if (still.isNull()) return;
    std::int64_t level = 0;
    for (int y = 0; y < still.height(); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(still.constScanLine(y)), still.width())) {
            level += qGray(pixel);
        }
    }
    // A curtain between scenes, say.
    if (level < std::int64_t{kDarkestMeanLevel} * still.width() * still.height()) return;

    const auto dim = [](int channel, int tint) {
        return (channel * kKeptPercent * (100 - kTintPercent) + tint * 100 * kTintPercent) / (100 * 100);
    };
    for (int y = 0; y < still.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(still.scanLine(y)), still.width())) {
            pixel =
                qRgb(dim(qRed(pixel), qRed(kTint)), dim(qGreen(pixel), qGreen(kTint)), dim(qBlue(pixel), qBlue(kTint)));
        }
    }
    for (int pass = 0; pass < kBlurPasses; ++pass) still = Blurred(still);
    mStill = still.scaledToWidth(kStillWidth, Qt::SmoothTransformation);
    ++mStillNumber;
    for (const auto& kit : mKits) {
        if (kit) kit->GetHost().setProperty("still", mStillNumber);
    }
}

void Surface::Draw() {
    // Changes ask for their frame through a timer.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // That pass sets aside the input that came meanwhile, and the window system's source of events may then not look
    // at it again before its next event: a click would wait for the next move of the mouse.
    QCoreApplication::eventDispatcher()->wakeUp();
    mLayoutChanged = false;
    if (!std::exchange(mIsStale, false)) return;
    ++mDrawnFrames;
    UpdateHover();
    QEvent request(QEvent::UpdateRequest);
    QQuickWindow::event(&request);
}

void Surface::Withdraw(QQuickItem& item) {
    item.setParentItem(nullptr);
    if (!DrawsOnItsOwnThread()) return;
    // The drawing thread takes the next picture only once it has drawn the last, and lets go of what left with it. A
    // window that is not shown has no picture in hand, and hands none over.
    QEvent request(QEvent::UpdateRequest);
    QQuickWindow::event(&request);
}

void Surface::StopDrawing() {
    // Hiding waits for the drawing thread to finish its picture, and then to release the whole scene.
    if (DrawsOnItsOwnThread()) setVisible(false);
}

QQuickItem* Surface::ControlAt(QPointF point) const {
    return FrontMost(*mCanvases, point, TakesTaps);
}

bool Surface::CanBeTapped(const QQuickItem& item) const {
    const QQuickItem* hit = ControlAt(item.mapToScene(item.boundingRect().center()));
    return hit && (hit == &item || item.isAncestorOf(hit));
}

void Surface::TakeHoverOnlyUnderPointer(QQuickItem& control) {
    HoverTaker& taker = mHoverTakers[&control];
    taker.control = &control;
    for (QObject* child : control.children()) {
        if (child->inherits("QQuickHoverHandler")) taker.handlers.emplace_back(child);
    }
    // Only noted here: the item may be on its way out, which is no time to change it.
    const auto follow = [this, &taker] {
        if (taker.control->isVisible() && std::ranges::find(mShownHoverTakers, &taker) == mShownHoverTakers.end())
            mShownHoverTakers.push_back(&taker);
    };
    connect(&control, &QQuickItem::visibleChanged, this, follow);
    connect(&control, &QObject::destroyed, this, [this, key = &control, &taker] {
        std::erase(mShownHoverTakers, &taker);
        mHoverTakers.erase(key);
    });
    // Decided with the others before the next frame or move of the pointer: a list that makes many at once would
    // otherwise look at them all again for each.
    SetTakesHover(taker, false);
    follow();
}

void Surface::NotePointer(std::optional<QPointF> position) {
    mPointer = position;
    UpdateHover();
}

// Before Qt hands out the hover of a frame or of the pointer's move, so that it finds every control under the pointer.
// Bounds that another item covers, or a corner that a control's shape leaves out, are Qt's to judge.
void Surface::UpdateHover() {
    for (std::size_t at = 0; at < mShownHoverTakers.size(); ++at) {
        HoverTaker& taker = *mShownHoverTakers[at];
        const QQuickItem& control = *taker.control;
        SetTakesHover(taker, mPointer && control.isVisible() && control.window() == this &&
                                 control.mapRectToScene(control.boundingRect()).contains(*mPointer));
    }
    std::erase_if(mShownHoverTakers, [](const HoverTaker* taker) { return !taker->control->isVisible(); });
}

void Surface::SetTakesHover(HoverTaker& taker, bool takes) {
    if (std::exchange(taker.takesHover, takes) == takes) return;
    // Qt walks to an item for as long as it or a hover handler of its takes hover, and looks again only as the item's
    // own hover goes: the handlers go first.
    if (takes) taker.control->setProperty("hoverEnabled", true);
    for (const QPointer<QObject>& handler : taker.handlers) {
        if (handler) handler->setProperty("enabled", takes);
    }
    if (!takes) taker.control->setProperty("hoverEnabled", false);
}

bool Surface::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter: NotePointer(static_cast<QEnterEvent*>(event)->position()); break;
        case QEvent::Leave: NotePointer(std::nullopt); break;
        case QEvent::UpdateRequest:  // drawing waits for the end of the loop's frame
            return mIsStale = true;
        case QEvent::Close:
            Loop::Current().RequestQuit();
            event->ignore();
            return true;
        case QEvent::FocusOut: ReleaseInput(); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (HandleKey(*static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::Wheel: mInputAt = Time::Unscaled(); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            mInputAt = Time::Unscaled();
            NotePointer(static_cast<QMouseEvent*>(event)->position());
            FeedPointer(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonDblClick:  // two quick taps on a button are two clicks
            if (!IsEditor(ControlAt(static_cast<QMouseEvent*>(event)->position()))) return true;
            break;
        default: break;
    }
    return QQuickWindow::event(event);
}

/// True when the key is used up.
bool Surface::HandleKey(const QKeyEvent& event) {
    mInputAt = Time::Unscaled();
    const bool isDown = event.type() == QEvent::KeyPress;
    if (event.key() == Qt::Key_F11) {
        if (isDown && !event.isAutoRepeat()) setWindowStates(windowStates() ^ Qt::WindowFullScreen);
        return true;
    }
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        if (isDown) MoveFocus(event.key() == Qt::Key_Tab);
        return true;
    }
    // Keys must not reach a control that has been hidden or covered since it took the focus.
    if (QQuickItem* focused = activeFocusItem(); focused && focused != contentItem() && IsShielded(*focused)) {
        focused->setFocus(false);
    }
    const std::optional<input::Key> key = ToInputKey(event.key());
    if (isDown && key != input::Key::Back && IsEditor(activeFocusItem())) return false;
    if (event.isAutoRepeat()) return mHeldHotkeys.contains(event.key());
    if (PressChosenButton(event)) return true;
    if (key) input::feed::SetKey(*key, isDown);
    return PressHotkey(event.key(), isDown);
}

/// Enter works the button that the keyboard has moved to, as Space does, ahead of any button that Enter is a key of.
bool Surface::PressChosenButton(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
    if (event.type() == QEvent::KeyPress) {
        QQuickItem* focused = activeFocusItem();
        if (!focused || !focused->inherits("QQuickAbstractButton") || !focused->property("visualFocus").toBool()) {
            return false;
        }
        mEnterHeldOn = focused;
    } else if (!mEnterHeldOn) {
        return false;
    }
    // The button answers Space itself, toggles and held looks included.
    QKeyEvent space(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "));
    QCoreApplication::sendEvent(mEnterHeldOn, &space);
    if (event.type() == QEvent::KeyRelease) mEnterHeldOn.clear();
    return true;
}

bool Surface::IsShielded(const QQuickItem& item) const {
    const QPointF center = item.mapToScene(item.boundingRect().center());
    return &item != FrontMost(*mCanvases, std::nullopt, [&](const QQuickItem& each) {
        return &each == &item || (each.property("isShield").toBool() && each.contains(each.mapFromScene(center)));
    });
}

// Qt's own Tab order would go through the controls behind a pop-up too.
void Surface::MoveFocus(bool forward) {
    QQuickItem* item = activeFocusItem() ? activeFocusItem() : contentItem();
    for (std::set<QQuickItem*> seen; item && seen.insert(item).second;) {
        item = item->nextItemInFocusChain(forward);
        if (item && !IsShielded(*item)) return item->forceActiveFocus(Qt::TabFocusReason);
    }
}

bool Surface::PressHotkey(int key, bool down) {
    QPointer<QQuickItem> button;
    if (down) {
        button = FrontMost(*mCanvases, std::nullopt, [&](const QQuickItem& item) {
            return key != 0 && item.inherits("QQuickAbstractButton") &&
                   (item.property("hotkey").toInt() == key || HasHotkey(item, key)) && CanBeTapped(item);
        });
        if (button) mHeldHotkeys[key] = button;
    } else if (const auto held = mHeldHotkeys.extract(key)) {
        button = held.mapped();
    }
    if (!button) return false;
    QQmlProperty isDown(button, "down");
    down ? isDown.write(true) : isDown.reset();
    QMetaObject::invokeMethod(button, down ? "pressed" : "released");
    if (down) QMetaObject::invokeMethod(button, "clicked");
    return true;
}

void Surface::FeedPointer(const QMouseEvent& event) {
    const Vec2 position(event.position().x(), height() - event.position().y());
    if (event.type() == QEvent::MouseMove) return input::feed::PointerMove(position);
    if (event.button() != Qt::LeftButton) return;
    if (event.type() == QEvent::MouseButtonRelease) return input::feed::PointerUp(position);
    input::feed::PointerDown(position, ControlAt(event.position()) != nullptr);
}

void Surface::ReleaseInput() {
    input::feed::ReleaseAll();
    while (!mHeldHotkeys.empty()) PressHotkey(mHeldHotkeys.begin()->first, false);
}

void Surface::FollowSize() {
    mBackdrop->setSize(size());
    mCanvases->setSize(size());
    mUnshown->setSize(size());
    input::feed::SetScreenSize({width(), height()});
}

void Surface::TakeInput() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Surface::Animate() {
    mClock->Advance(Time::UnscaledDelta());
}

// Whatever moves in a canvas makes the whole window draw again, even where an opaque canvas hides it. Out of the
// window it cannot: the contents of covered canvases wait outside it until they show again.
void Surface::SetAsideCovered() {
    if (!std::exchange(mCanvasesChanged, false)) return;
    bool isCovered = false;
    for (QQuickItem* frame : FrontToBack(*mCanvases)) {
        QQuickItem* holder = HolderOf(*frame);
        if (!holder) continue;
        const bool isAside = holder->parentItem() != frame;
        if (isCovered && !isAside) {
            const QList<QQuickItem*> siblings = frame->childItems();
            const qsizetype at = siblings.indexOf(holder);
            mCoveredNext[holder] = at + 1 < siblings.size() ? siblings[at + 1] : nullptr;
            holder->setParentItem(mCovered.get());
        } else if (!isCovered && isAside) {
            holder->setParentItem(frame);
            if (const auto next = mCoveredNext.extract(holder); next && next.mapped())
                holder->stackBefore(next.mapped());
        }
        isCovered = isCovered || (frame->isVisible() && Covers(*frame));
    }
}

double Surface::LeastDrawPeriod() const {
    const bool isResting = Time::Unscaled() - mInputAt >= kRestAfterSeconds && IsBackdropCovered();
    return std::max(mLeastDrawPeriod, isResting ? kRestingDrawPeriod : 0.0);
}

void Surface::Present() {
    AboutToDraw.Raise();
    SetAsideCovered();
    if (mDrawsOnDemand) {
        if (std::exchange(mLayoutChanged, false)) LayOut(*mCanvases);
        return;
    }
    const std::int64_t drawnFrames = mDrawnFrames;
    // A change may ask for its frame only as the events are taken in, inside `Draw`.
    if (!mIsLive || Time::Unscaled() - mDrawnAt >= LeastDrawPeriod()) Draw();
    if (mDrawnFrames != drawnFrames) {
        mDrawnAt = Time::Unscaled();
    } else if (mIsLive && Time::Unscaled() - mLiveSince >= kPrepareAfterSeconds) {
        // Only in a frame that drew nothing, whose time is the main thread's to spend.
        PrepareNextView();
    }
}

void Surface::SetLive(bool live) {
    if (live && !mIsLive) mLiveSince = Time::Unscaled();
    mIsLive = live;
}

void Surface::PrepareNextView() {
    std::deque<std::string>& names = ViewsToPrepare();
    if (names.empty()) return;
    const std::string name = std::move(names.front());
    names.pop_front();
    try {
        const std::string file = Files().Find(name);
        KitOf(ViewFiles::DefaultTheme(file)).Prepare(file);
    } catch (const ViewError&) {
        // Said where the view is loaded, as it would be without this.
    }
}

std::deque<std::string>& ViewsToPrepare() {
    static auto& names = *new std::deque<std::string>;
    return names;
}

}  // namespace wb::ui::detail
