/*
 * Keeps a Qt item in step with an engine object: its parent, stacking, pose, visibility and
 * layout. `Adopt` sets the starting state, and the `Follow` and `Set` methods then pass on later
 * changes, most of them ending in `Refresh`. A stage without a host widget is wrapped in a frame,
 * which waits among the unshown items until it first becomes visible. Properties are reached by
 * name through a small cache, and signals through relays that the node owns. The layout functions
 * at the end settle sizes at once instead of at the next frame.
 */
#include "engine/ui/detail/Node.h"

#include <algorithm>

#include <QMatrix4x4>

#include "engine/core/Loop.h"
#include "engine/ui/Widget.h"
#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/Surface.h"

namespace wb::ui::detail {

/// An object's local pose, applied on top of the place that the layout gives its item.
class PoseTransform final : public QQuickTransform {
public:
    explicit PoseTransform(QQuickItem& item) : QQuickTransform(&item), mItem(item) {
        appendToItem(&item);
        // The pose turns and scales about the item's centre, which moves with its size.
        connect(&item, &QQuickItem::widthChanged, this, [this] { update(); });
        connect(&item, &QQuickItem::heightChanged, this, [this] { update(); });
    }

    // The object's y axis points up and Qt's points down, so y and the angle change sign: a local
    // y of 10 moves the item up by 10.
    void Follow(const Object& object) {
        QMatrix4x4 pose;
        pose.translate(object.LocalPosition().x, -object.LocalPosition().y);
        pose.rotate(-object.LocalEuler().z, 0, 0, 1);
        pose.scale(object.LocalScale().x, object.LocalScale().y);
        if (std::exchange(mPose, pose) != pose) update();
    }

    // Shifting to the centre and back makes it the fixed point: at scale 2, an item 100 wide spans
    // -50 to 150.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D center(mItem.width() / 2, mItem.height() / 2, 0);
        matrix->translate(center);
        *matrix *= mPose;
        matrix->translate(-center);
    }

private:
    QQuickItem& mItem;
    QMatrix4x4 mPose;
};

namespace {

// Wrapped text needs a pass for its width and another for the height that follows from it, at each level of cards.
constexpr int kMostLayoutPasses = 4;

void NoteLayoutChange() {
    if (Surface* surface = Surface::Find()) surface->NoteLayoutChange();
}

// The search starts at the parent, so that an object's own widget is not taken for its host.
Widget* HostOf(const Object& object) {
    return object.Parent() ? object.Parent()->GetInParents<Widget>() : nullptr;
}

/// Returns the sum of the sizes, by which the caller sees whether another pass is needed.
qreal PolishTree(QQuickItem& item) {
    const QList<QQuickItem*> children = item.childItems();
    const bool arranges = !children.isEmpty() && item.inherits("QQuickLayout");
    // The layout is polished before its children, to hand them their widths, and again after them,
    // to take up the heights that follow.
    if (arranges) item.ensurePolished();
    qreal sum = 0;
    for (QQuickItem* child : children) {
        if (child->isVisible()) sum += PolishTree(*child);
    }
    if (arranges) item.ensurePolished();
    return sum + item.width() + item.height() + item.implicitHeight();
}

}  // namespace

void Relay::fire(const QString& argument) {
    // An exception must not unwind through Qt.
    RunProtected([&] { mHandler(argument); });
}

Node::Node(std::unique_ptr<QQuickItem> root, Kit& kit, std::string file) : Node(*root.release(), kit, std::move(file)) {
    mIsRoot = true;
}

Node::~Node() {
    // The relays go first, so that no signal sent while the item is torn down reaches a handler.
    // The list is copied because each deletion takes an entry out of the original.
    qDeleteAll(QObjectList(mRelays.children()));
    if (mFrame) mFrame->setProperty("stage", QVariant::fromValue<QQuickItem*>(nullptr));
    // An item inside a view belongs to that view. `mItem` is null if a root has already gone, and
    // deleting null does nothing.
    if (mIsRoot) delete mItem;
}

QQuickItem& Node::Item() const {
    if (!mItem) throw ViewError(mFile + ": an item was used after its view was destroyed");
    return *mItem;
}

QQuickItem& Node::Container() const {
    auto* container = Item().property("container").value<QQuickItem*>();
    return container ? *container : Item();
}

bool Node::Has(const char* property) const {
    return Declared(property) != nullptr;
}

// Adds an empty entry for a new name. The reference holds only until the next new name, which may
// move the vector's contents.
Node::KnownProperty& Node::Known(const char* name) const {
    const auto found = std::ranges::find(mKnownProperties, std::string_view(name), &KnownProperty::name);
    return found != mKnownProperties.end() ? *found
                                           : mKnownProperties.emplace_back(KnownProperty{name, nullptr, {}, {}});
}

const QMetaProperty* Node::Declared(const char* name) const {
    QQuickItem& item = Item();
    KnownProperty& known = Known(name);
    // A failed lookup is remembered too, as an invalid property, and is repeated only if the
    // item's meta-object changes.
    if (!known.declared || known.type != item.metaObject()) {
        known.type = item.metaObject();
        known.declared = known.type->property(known.type->indexOfProperty(name));
    }
    return known.declared->isValid() ? &*known.declared : nullptr;
}

// Unlike `Declared`, this also resolves grouped names such as "anchors.fill". Only a successful
// lookup is kept, so an unknown name throws on each call.
QQmlProperty Node::Property(const char* name) const {
    QQuickItem& item = Item();
    KnownProperty& known = Known(name);
    if (known.bound) return *known.bound;
    QQmlProperty property(&item, name, qmlContext(&item));
    if (!property.isProperty()) {
        throw ViewError(fmt::format("{}: \"{}\" has no property \"{}\"", mFile, item.objectName().toStdString(), name));
    }
    known.bound = property;
    return property;
}

// Tries the declared property, then a dynamic one, and last `Property`, which resolves grouped
// names and throws for unknown ones.
QVariant Node::Read(const char* property) const {
    const QMetaProperty* declared = Declared(property);
    const QVariant value = declared ? declared->read(&Item()) : Item().property(property);
    return value.isValid() ? value : Property(property).read();
}

void Node::Write(const char* property, const QVariant& value) const {
    NoteLayoutChange();
    if (Property(property).write(value)) return;
    throw ViewError(fmt::format("{}: \"{}\" of \"{}\" does not take a {}", mFile, property,
                                Item().objectName().toStdString(), value.typeName()));
}

void Node::Connect(const QMetaMethod& signal, Relay::Handler handler) {
    // Only a first argument of type QString is passed on. For other signals the slot without
    // arguments is used, and the handler gets an empty text.
    const bool hasText = signal.parameterCount() > 0 && signal.parameterType(0) == QMetaType::QString;
    const QMetaObject& relay = Relay::staticMetaObject;
    QObject::connect(&Item(), signal, new Relay(std::move(handler), &mRelays),
                     relay.method(relay.indexOfSlot(hasText ? "fire(QString)" : "fire()")));
}

void Node::OnSignal(const char* signal, Relay::Handler handler) {
    const QMetaObject& type = *Item().metaObject();
    Connect(type.method(type.indexOfSignal(signal)), std::move(handler));
}

void Node::OnSignal(const char* signal, std::function<void()> handler) {
    OnSignal(signal, [handler = std::move(handler)](const QString&) { handler(); });
}

void Node::OnChange(const char* property, std::function<void()> handler) {
    auto* relay = new Relay([handler = std::move(handler)](const QString&) { handler(); }, &mRelays);
    Property(property).connectNotifySignal(relay, SLOT(fire()));
}

void Node::Adopt(Object& object) {
    mHost = HostOf(object);
    mIsShown = object.IsActive();
    // An item inside a view already lies where its QML put it; only a root has to be placed.
    if (mIsRoot) MoveToHost();
    Refresh();
}

void Node::FollowTree(Object& object) {
    if (!mItem) return;
    if (Widget* host = HostOf(object); host != mHost) {
        mHost = host;
        MoveToHost();
        Refresh();
    }
    Restack(object);
}

void Node::MoveToHost() {
    const bool isStage = KindOf(*mItem) == "stage";

    // A slot has anchored the item to itself.
    const QQuickItem* former = mItem->parentItem();
    // The anchor has to go before the move, as Qt lets an item anchor only to its parent or a
    // sibling.
    if (former && KindOf(*former) == "slot" && !isStage) Property("anchors.fill").reset();

    if (mHost) {
        // A stage fills its host's item itself, while other widgets go into the container.
        mItem->setParentItem(isStage ? &mHost->Node().Item() : &mHost->Node().Container());
        // Dropped only after the item has moved out of the frame's holder.
        mFrame.reset();
    } else if (isStage) {
        mFrame = mKit.Create("engine/ui/Kit/CanvasFrame.qml");
        mFrame->setParentItem(&Surface::Current().Unshown());
        mFrame->setProperty("stage", QVariant::fromValue(mItem.data()));
        mItem->setParentItem(mFrame->property("holder").value<QQuickItem*>());
    } else {
        mItem->setParentItem(nullptr);
    }
}

// Named siblings may lie in different unnamed items; only those that share the item's parent can be ordered.
void Node::Restack(const Object& object) {
    if (!object.Parent() || !mItem->parentItem()) return;
    QQuickItem* previous = nullptr;
    bool isPast = false;
    for (const Object* sibling : object.Parent()->Children()) {
        isPast = isPast || sibling == &object;
        const Widget* widget = sibling != &object ? sibling->Get<Widget>() : nullptr;
        QQuickItem* item = widget ? widget->Node().mItem.data() : nullptr;
        if (!item || item->parentItem() != mItem->parentItem()) continue;
        // The first usable sibling after the object settles the place. Among A, X, B, item X goes
        // directly below B; without B, it goes directly above A. With no usable sibling the order
        // stays as it is.
        if (isPast) return mItem->stackBefore(item);
        previous = item;
    }
    if (previous) mItem->stackAfter(previous);
}

void Node::FollowPose(const Object& object) {
    if (!mItem) return;
    const bool isPosed =
        object.LocalPosition() != Vec3() || object.LocalScale() != Vec3(1) || object.LocalRotation() != Quat();
    // Made only for a pose that differs from the identity, but then kept, so that a return to the
    // identity is followed too.
    if (isPosed && !mPose) mPose = new PoseTransform(*mItem);
    if (mPose) mPose->Follow(object);
    if (mFrame) mFrame->setProperty("posed", isPosed);
}

void Node::SetShown(bool shown) {
    if (std::exchange(mIsShown, shown) == shown) return;
    // A canvas that is shown again comes to the front of its siblings.
    if (shown && mFrame) {
        QQuickItem* last = mFrame->parentItem()->childItems().last();
        if (last != mFrame.get()) mFrame->stackAfter(last);
        if (Surface* surface = Surface::Find()) surface->NoteRestacked();
    }
    Refresh();
}

void Node::SetCanvasShown(bool shown) {
    mIsCanvasShown = shown;
    Refresh();
}

void Node::SetTakesInput(bool takesInput) {
    mTakesInput = takesInput;
    // With a frame, input is switched by the frame's `takesInput`, which `Refresh` sets.
    if (!mFrame) Item().setEnabled(takesInput);
    Refresh();
}

void Node::Refresh() {
    if (!mItem) return;
    const bool visible = mIsShown && mIsCanvasShown;
    if (mFrame) {
        QQuickItem& canvases = Surface::Current().Canvases();
        // The frame moves here when first visible; hiding it later leaves it in place, so its
        // stacking is kept.
        if (visible && mFrame->parentItem() != &canvases) mFrame->setParentItem(&canvases);
        mFrame->setVisible(visible);
        mFrame->setProperty("takesInput", mTakesInput);
    }
    mItem->setVisible(visible);
    NoteLayoutChange();
}

QString KindOf(const QQuickItem& item) {
    return item.property("widgetKind").toString();
}

// Stops once two passes give the same sum: 900, 940, 940 ends after the third. The starting value
// of -1 makes a first pass that sums to 0 still run a second.
void LayOut(QQuickItem& item) {
    qreal previous = -1;
    for (int pass = 0; pass < kMostLayoutPasses; ++pass) {
        const qreal sizes = PolishTree(item);
        if (std::exchange(previous, sizes) == sizes) return;
    }
}

// Climbs to the item directly below the canvases, or to the topmost parent if the item is not
// shown there, since a change of size inside may move anything around it.
void LayOutAround(QQuickItem& item) {
    QQuickItem* top = &item;
    while (top->parentItem() && top->parentItem() != &Surface::Current().Canvases()) top = top->parentItem();
    LayOut(*top);
}

}  // namespace wb::ui::detail
