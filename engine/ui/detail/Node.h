#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>

#include "engine/core/Object.h"

namespace wb::ui {
class Widget;
}

namespace wb::ui::detail {

class Kit;
class PoseTransform;

/// Lets a lambda take a signal that is known only by name.
class Relay : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QString& argument)>;
    Relay(Handler handler, QObject* parent) : QObject(parent), mHandler(std::move(handler)) {}

public Q_SLOTS:
    void fire(const QString& argument = {});

private:
    Handler mHandler;
};

/// The Qt side of a widget: keeps its item in step with its object.
class Node {
public:
    /// An item inside a view.
    Node(QQuickItem& item, Kit& kit, std::string file) : mItem(&item), mKit(kit), mFile(std::move(file)) {}

    /// The root of a view or of a template's copy.
    Node(std::unique_ptr<QQuickItem> root, Kit& kit, std::string file);
    ~Node();

    /// Throws `ViewError` when the item has gone with the view that it was moved out of.
    QQuickItem& Item() const;
    Kit& GetKit() const { return mKit; }
    const std::string& File() const { return mFile; }
    bool IsRoot() const { return mIsRoot; }

    /// The item that takes children added from code.
    QQuickItem& Container() const;

    bool Has(const char* property) const;

    /// These throw `ViewError` for an unknown property. Writing ends the property's binding.
    QVariant Read(const char* property) const;
    void Write(const char* property, const QVariant& value) const;

    /// `signal` as in "clicked()". The handlers are dropped with the node.
    void OnSignal(const char* signal, Relay::Handler handler);
    void OnSignal(const char* signal, std::function<void()> handler);
    void OnChange(const char* property, std::function<void()> handler);

    void Adopt(Object& object);
    void FollowTree(Object& object);
    void FollowPose(const Object& object);
    void SetShown(bool shown);

    // For a stage.
    void SetCanvasShown(bool shown);
    bool TakesInput() const { return mTakesInput; }
    void SetTakesInput(bool takesInput);

private:
    QQmlProperty Property(const char* name) const;

    struct KnownProperty;
    KnownProperty& Known(const char* name) const;

    /// Its property of that name as the item's type declares it; null when there is none.
    const QMetaProperty* Declared(const char* name) const;
    void Connect(const QMetaMethod& signal, Relay::Handler handler);
    void MoveToHost();
    void Restack(const Object& object);
    void Refresh();

    QPointer<QQuickItem> mItem;
    Kit& mKit;
    std::string mFile;
    bool mIsRoot = false;
    QObject mRelays;
    // Looked up by name, a property costs more than reading or writing it, and some are read or written every frame.
    struct KnownProperty {
        std::string name;
        const QMetaObject* type = nullptr;  // of the item, when `declared` was looked up
        std::optional<QMetaProperty> declared;
        std::optional<QQmlProperty> bound;
    };
    mutable std::vector<KnownProperty> mKnownProperties;

    Handle<Widget> mHost;                // the nearest widget above
    std::unique_ptr<QQuickItem> mFrame;  // around a stage that has no host
    PoseTransform* mPose = nullptr;      // the item's, made when first needed
    bool mIsShown = false;
    bool mIsCanvasShown = true;
    bool mTakesInput = true;
};

/// The kit's `widgetKind` of an item, or nothing.
QString KindOf(const QQuickItem& item);

/// Does now the layout within `item` that Qt would do before the next frame.
void LayOut(QQuickItem& item);

/// The same for the whole canvas around `item`.
void LayOutAround(QQuickItem& item);

}  // namespace wb::ui::detail
