#pragma once

#include <map>
#include <memory>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/ui/Theme.h"

namespace wb::ui::detail {

/// What the kit's QML asks of the engine: the singleton `Host` of the module Kit.Native.
class Host : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool game READ IsGame CONSTANT)
    Q_PROPERTY(int language MEMBER mLanguage NOTIFY languageChanged)
    Q_PROPERTY(qreal dilation MEMBER mDilation NOTIFY dilationChanged)
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY pixelScaleChanged)
    Q_PROPERTY(int still MEMBER mStill NOTIFY stillChanged)

public:
    Host(Theme theme, QQmlEngine& engine) : QObject(&engine), mTheme(theme) {}
    static Host& Of(const QQmlEngine& engine) { return *engine.findChild<Host*>({}, Qt::FindDirectChildrenOnly); }

    bool IsGame() const { return mTheme == Theme::Game; }

    /// Device pixels per canvas unit.
    qreal PixelScale() const { return mPixelScale; }
    void SetPixelScale(qreal scale);

    void SetTextProvider(TextProvider provider) { mTextProvider = std::move(provider); }
    void RefreshTexts() { setProperty("language", mLanguage + 1); }

    /// The second argument only makes the calling binding depend on the language.
    Q_INVOKABLE QString translate(const QString& key, int) const;
    Q_INVOKABLE QString html(const QString& markup, const QStringList& sprites, int size, const QColor& color,
                             const QColor& linkColor, qreal pixelScale) const;
    /// See `Surface::TakeHoverOnlyUnderPointer`.
    Q_INVOKABLE void takeHoverOnlyUnderPointer(QQuickItem* control) const;

Q_SIGNALS:
    void languageChanged();
    void dilationChanged();
    void pixelScaleChanged();
    void stillChanged();

private:
    Theme mTheme;
    TextProvider mTextProvider;
    int mLanguage = 0;
    qreal mDilation = 0.5;
    qreal mPixelScale = 1;
    int mStill = 0;  // the number of the window's latest still, "image://still/<number>"; 0 while there is none
};

/// The control kit in one theme. Each has a QML engine of its own, so that `Theme` can be a plain singleton.
class Kit {
public:
    Kit(Theme theme, QQuickWindow& window);

    QQmlEngine& Engine() { return mEngine; }
    Host& GetHost() const { return *mHost; }
    QObject& ThemeObject();

    /// `file` is compiled once. These throw `ViewError`.
    std::unique_ptr<QQuickItem> Create(const std::string& file);

    /// Compiles `file` now, unless it was, for a later `Create`. Its errors wait for that.
    void Prepare(const std::string& file);
    bool IsCompiled(const std::string& file) const { return mComponents.contains(file); }

    std::unique_ptr<QQuickItem> Create(QQmlComponent& component, QQmlContext* context);

private:
    QQmlEngine mEngine;
    QQuickItem mFirstParent;  // so that a root's bindings to `parent` hold until it is placed
    Host* mHost;
    QObject* mTheme = nullptr;
    std::map<std::string, std::unique_ptr<QQmlComponent>> mComponents;
};

/// Window pixels per canvas unit.
qreal CanvasScale(Theme theme, QSizeF window);

}  // namespace wb::ui::detail
