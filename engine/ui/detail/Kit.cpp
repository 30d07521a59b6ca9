/*
 * Builds a QML engine for one theme and creates items from the QML files under the content root.
 * The engine owns a `Host`, through which QML reaches texts, markup, the pixel scale and the
 * number of the latest still, and two image providers that serve pictures by URL. Compiled
 * components are kept by file name, and both ways of creating an item end in the same two-step
 * creation. The native types are registered once for the process, while the `Host` singleton is
 * looked up for each engine.
 */
#include "engine/ui/detail/Kit.h"

#include <mutex>

#include <QQuickImageProvider>

#include "engine/storage/Resources.h"
#include "engine/ui/Widget.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Markup.h"
#include "engine/ui/detail/PictureData.h"
#include "engine/ui/detail/PictureItem.h"
#include "engine/ui/detail/Slant.h"
#include "engine/ui/detail/Surface.h"

namespace wb::ui::detail {
namespace {

/// Serves the sprites of rich text as "image://sprite/<pixels>/<name>".
class SpriteProvider : public QQuickImageProvider {
public:
    SpriteProvider() : QQuickImageProvider(Image) {}

    // For "32/icons/coin" the side is 32 and the name is "icons/coin", since only the first slash
    // divides. A side that is not a number reads as 0 and is raised to 1.
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const int side = std::max(1, id.section('/', 0, 0).toInt());
        const Picture picture = Picture::Named(id.section('/', 1).toStdString());
        if (size) *size = {side, side};
        return picture ? PictureData::Of(picture)->Render({side, side}) : QImage();
    }
};

/// Serves the window's latest still as "image://still/<number>".
class StillProvider : public QQuickImageProvider {
public:
    StillProvider() : QQuickImageProvider(Image) {}

    // The number in the id is not read. It only makes each still's URL differ, so that QML does
    // not show an earlier one from its pixmap cache.
    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        const Surface* surface = Surface::Find();
        QImage still = surface ? surface->Still() : QImage();
        if (size) *size = still.size();
        return still;
    }
};

void RegisterNativeModule() {
    qmlRegisterType<PictureItem>("Kit.Native", 1, 0, "PictureItem");
    qmlRegisterType<Slant>("Kit.Native", 1, 0, "Slant");
    qmlRegisterSingletonType<Host>("Kit.Native", 1, 0, "Host", [](QQmlEngine* engine, QJSEngine*) {
        Host* host = &Host::Of(*engine);
        // The host is a child of its engine, so the JavaScript collector must not delete it as
        // well.
        QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
        return host;
    });
}

}  // namespace

void Host::SetPixelScale(qreal scale) {
    if (std::exchange(mPixelScale, scale) != scale) Q_EMIT pixelScaleChanged();
}

QString Host::translate(const QString& key, int) const {
    return mTextProvider ? ToQt(mTextProvider(key.toStdString())) : key;
}

QString Host::html(const QString& markup, const QStringList& sprites, int size, const QColor& color,
                   const QColor& linkColor, qreal pixelScale) const {
    return MarkupToHtml(markup, {sprites, static_cast<qreal>(size), color, linkColor, pixelScale});
}

void Host::takeHoverOnlyUnderPointer(QQuickItem* control) const {
    if (Surface* surface = Surface::Find(); surface && control) surface->TakeHoverOnlyUnderPointer(*control);
}

Kit::Kit(Theme theme, QQuickWindow& window) : mHost(new Host(theme, mEngine)) {
    static std::once_flag registered;
    std::call_once(registered, RegisterNativeModule);
    mEngine.addImportPath(ToQt((storage::ContentRoot() / "engine/ui").string()));
    mEngine.addImageProvider("sprite", new SpriteProvider);
    mEngine.addImageProvider("still", new StillProvider);
    // A kit made after a still was taken has to start from that still's number.
    if (const Surface* surface = Surface::Find()) mHost->setProperty("still", surface->StillNumber());

    const auto followWindow = [this, theme, &window] {
        mHost->SetPixelScale(CanvasScale(theme, window.size()) * window.effectiveDevicePixelRatio());
    };
    // With the host as context, these connections end when the engine deletes it, so the lambda
    // does not outlive the kit it captures.
    QObject::connect(&window, &QWindow::widthChanged, mHost, followWindow);
    QObject::connect(&window, &QWindow::heightChanged, mHost, followWindow);
    QObject::connect(&window, &QWindow::screenChanged, mHost, followWindow);
    followWindow();
}

QObject& Kit::ThemeObject() {
    if (!mTheme) {
        QQmlComponent reader(&mEngine);
        reader.setData("import Kit\nQtObject { property QtObject theme: Theme }", {});
        const std::unique_ptr<QObject> holder(reader.create());
        if (!holder) throw ViewError(reader.errorString().toStdString());
        // `holder` goes at the end of this block, but the singleton belongs to the engine, so the
        // pointer stays good as long as the kit.
        mTheme = holder->property("theme").value<QObject*>();
    }
    return *mTheme;
}

namespace {

QUrl FileUrl(const std::string& file) {
    return QUrl::fromLocalFile(ToQt((storage::ContentRoot() / file).string()));
}

}  // namespace

std::unique_ptr<QQuickItem> Kit::Create(const std::string& file) {
    Prepare(file);
    return Create(*mComponents[file], nullptr);
}

void Kit::Prepare(const std::string& file) {
    // Compiled on this thread only, waiting for Qt's loader. Views compiled ahead on the loader thread, while this
    // one went on building the scene, now and then left objects whose bindings and guards pointed into freed memory.
    auto& component = mComponents[file];
    if (!component) component = std::make_unique<QQmlComponent>(&mEngine, FileUrl(file));
}

// Creation is split so that the root has a parent before `completeCreate` evaluates its bindings.
// Whatever throws after `beginCreate` also deletes the half-made object, which `object` still
// owns.
std::unique_ptr<QQuickItem> Kit::Create(QQmlComponent& component, QQmlContext* context) {
    if (!component.isReady()) throw ViewError(component.errorString().trimmed().toStdString());
    std::unique_ptr<QObject> object(component.beginCreate(context ? context : mEngine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) item->setParentItem(&mFirstParent);
    if (object) component.completeCreate();
    // Checked before the type of the root, so that an error in the QML is reported first.
    if (component.isError()) throw ViewError(component.errorString().trimmed().toStdString());
    if (!item) throw ViewError(component.url().toLocalFile().toStdString() + ": the root is not an item");
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(object.release()));
}

qreal CanvasScale(Theme theme, QSizeF window) {
    const QSizeF reference = theme == Theme::Game ? QSizeF(1280, 720) : QSizeF(1080, 1920);
    // The smaller ratio keeps the whole reference canvas in view: a game window of 1600 by 720
    // gives min(1.25, 1) = 1. The floor keeps the scale above zero for an empty window, as others
    // divide by it.
    return std::max(0.01, std::min(window.width() / reference.width(), window.height() / reference.height()));
}

}  // namespace wb::ui::detail
