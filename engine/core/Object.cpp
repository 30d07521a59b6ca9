/*
 * Keeps the tree of objects: their creation and destruction, activity, parentage, lookup,
 * components, messages and poses. The World owns the objects, while parents and the top-level list
 * hold plain pointers, and each object owns its components. Activity and world poses are cached
 * per object and depend on the ancestors, so a change travels down from the changed object through
 * RefreshActive or Moved. Component hooks run in the middle of these operations and may change the
 * tree, which is why flags are set and lists gathered before hooks are called.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <deque>

#include "engine/core/detail/Assembler.h"
#include "engine/core/detail/World.h"
#include "engine/log/Log.h"

namespace wb {
namespace {

/// A list that keeps its memory from one use to the next, so that switching a pooled object allocates nothing.
/// Hooks nest, so each level of nesting has its own.
class ScratchList {
public:
    // A deque keeps references to its elements valid while it grows at the end, so outer lists
    // survive when a nested hook adds a level. Instances have to end in reverse order of creation,
    // as local variables do.
    ScratchList() : mList(sDepth < sLists.size() ? sLists[sDepth] : sLists.emplace_back()) { ++sDepth; }
    ~ScratchList() {
        mList.clear();
        --sDepth;
    }

    std::vector<Component*>& operator*() { return mList; }

private:
    static inline std::deque<std::vector<Component*>> sLists;
    static inline std::size_t sDepth = 0;
    std::vector<Component*>& mList;
};

/// Removes and returns the first name of a path.
std::string_view TakeName(std::string_view& path) {
    // "Level/Door" yields "Level" and leaves "Door"; without a slash the whole path is the name
    // and nothing is left.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    return name;
}

/// Depth first over the active objects; stops at the first for which `matches` holds.
template <class Predicate>
Object* FirstActive(const std::vector<Object*>& objects, const Predicate& matches) {
    for (Object* object : objects) {
        // An inactive object hides its whole subtree from the search.
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (Object* match = FirstActive(object->Children(), matches)) return match;
    }
    return nullptr;
}

}  // namespace

// Components go last to first, and each has left the list before its destructor runs.
Object::~Object() {
    while (!mComponents.empty()) {
        const std::unique_ptr<Component> last = std::move(mComponents.back());
        mComponents.pop_back();
    }
}

Object& Object::Create(std::string name, Object* parent) {
    World& world = World::Current();
    Object& object = world.Store(std::unique_ptr<Object>(new Object(std::move(name))));
    // A destroyed parent is treated as none, and the object lands at the top level. The parent is
    // set before Siblings() is called below, because that picks the list by it.
    object.mParent = parent && !parent->IsDestroyed() ? parent : nullptr;
    object.mGenerator = world.generator;
    // Set directly rather than through RefreshActive, as there are no components or children to
    // tell yet.
    object.mActive = !object.mParent || object.mParent->mActive;
    object.Siblings().push_back(&object);
    return object;
}

Object& Object::Clone(Object* parent) const {
    return Assembler::Clone(*this, parent);
}

void Object::Destroy() {
    // Only queues the object, once however often this is called; the loop destroys what is queued
    // after the end-of-frame routines.
    if (!std::exchange(mDoomed, true)) World::Current().doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    // The flag stops a hook that destroys this object again from starting over. It also makes
    // ShouldBeActive false, so the refresh below switches the whole subtree off before the first
    // OnDestroyed.
    if (IsDestroyed() || std::exchange(mIsDestroying, true)) return;
    RefreshActive();

    ScratchList components;
    Collect(*components, Search::All);
    for (Component* component : *components) {
        // A hook may have moved its object out of harm's way.
        if (!component->Owner().IsWithin(*this) || std::exchange(component->mIsDestroying, true)) continue;
        // A component that was never created gets no farewell, and an exception from one hook does
        // not keep the others from theirs.
        if (component->mCreated) RunProtected([component] { component->OnDestroyed(); });
    }
    // A hook may also have destroyed an ancestor, and this object with it.
    if (!IsDestroyed()) Bury();
}

void Object::Bury() {
    while (!mChildren.empty()) mChildren.back()->Bury();
    // Expiring the components empties the handles to them.
    for (const auto& component : mComponents) {
        component->mIsDestroying = true;
        component->Expire();
    }
    mIsDestroying = true;
    mActive = false;
    Expire();
    auto& siblings = Siblings();
    // Searches from the back, where Bury finds the child it has just been called for when a parent
    // empties its list. The base of a reverse iterator lies one past its element, hence the step
    // back.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    World::Current().Bury(*this);
}

void Object::KeepAcrossScenes() {
    // The mark belongs on the top of the tree, which answers for everything below it.
    Root().mSurvivesScenes = true;
}

void Object::SetLayer(int layer) {
    // A layer change is announced as a move, so components that watch moves hear of it.
    if (std::exchange(mLayer, layer) != layer) Moved();
}

void Object::SetActive(bool active) {
    // Records the object's own wish; it takes effect only while the ancestors are active too. A
    // child switched on under an inactive parent stays inactive until the parent is switched on.
    mActiveSelf = active;
    RefreshActive();
}

bool Object::ShouldBeActive() const {
    return mActiveSelf && !mHeldBack && !mIsDestroying && (!mParent || mParent->mActive);
}

void Object::RefreshActive() {
    if (ShouldBeActive() == mActive) return;

    // The flags change first, so that every hook sees the tree as it will be.
    ScratchList components;
    if (mActive) {
        // Gathered before the flags flip, since an active search skips inactive objects; when
        // switching on, the order is reversed for the same reason. Either way the list holds just
        // the components whose object changes.
        Collect(*components, Search::Active);
        PropagateActive();
        for (Component* component : *components) component->StopAllRoutines();
        for (Component* component : *components) component->UpdateRunning();
    } else {
        PropagateActive();
        Collect(*components, Search::Active);
        Awaken(*components);
    }
}

void Object::Awaken(const std::vector<Component*>& components) {
    // Two passes, so that when the first component starts running, the others in the list have
    // been created.
    for (Component* component : components) component->EnsureCreated();
    for (Component* component : components) component->UpdateRunning();
}

void Object::PropagateActive() {
    // An object whose own state stays the same shields everything below it, so the walk ends
    // there. The flag flips before the children are visited because they read it.
    if (ShouldBeActive() == mActive) return;
    mActive = !mActive;
    for (Object* child : mChildren) child->PropagateActive();
}

void Object::Collect(std::vector<Component*>& components, Search search) const {
    if (search == Search::Active && !mActive) return;
    // An object's components come before those of its children, which sets the order in which
    // hooks run.
    for (const auto& component : mComponents) components.push_back(component.get());
    for (const Object* child : mChildren) child->Collect(components, search);
}

Object& Object::Root() {
    return mParent ? mParent->Root() : *this;
}

// The list depends on the current parent, so code that changes mParent has to leave the old list
// first and join the new one afterwards.
std::vector<Object*>& Object::Siblings() const {
    return mParent ? mParent->mChildren : World::Current().topLevel;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == mParent || IsDestroyed()) return;
    // Accepting a descendant as parent would close a loop, and walks up the tree such as Root()
    // would never end.
    if (parent && (parent->IsDestroyed() || parent->IsWithin(*this))) {
        log::Error("{} cannot become a child of {}", Path(), parent->Path());
        return;
    }
    // Both are read under the old parent, and the pose is copied because the cached one is about
    // to change.
    const Pose world = WorldPose();
    const bool survives = Root().mSurvivesScenes;
    std::erase(Siblings(), this);
    mParent = parent;
    // Only a top-level object carries the mark: one that leaves a surviving tree for the top level
    // takes it along, while under a new parent that tree's root decides.
    mSurvivesScenes = !parent && survives;
    Siblings().push_back(this);

    if (keep == Keep::WorldPose) {
        mLocal = world;
        if (parent) {
            const Vec3 parentScale = parent->Scale();
            mLocal.position = parent->PointToLocal(world.position);
            mLocal.rotation = glm::inverse(parent->Rotation()) * world.rotation;
            // A world scale of 3 under a parent scale of 2 becomes 1.5. An axis the parent
            // flattens to zero cannot be undone and keeps its scale.
            for (int axis = 0; axis < 3; ++axis) mLocal.scale[axis] /= parentScale[axis] != 0 ? parentScale[axis] : 1;
        }
    }
    Moved();
    NotifyReparented();
    // Comes last, so that components awakened here already find the new parent and pose.
    RefreshActive();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    // A destroyed object is in no list, and the list might be empty, which would leave the clamp
    // without a valid range.
    if (IsDestroyed()) return;
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index is the final place, counted without the object itself: moving A to 1 in A, B, C
    // gives B, A, C.
    siblings.insert(siblings.begin() + index, this);
    NotifyReparented();
}

void Object::MoveToLast() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

void Object::NotifyReparented() {
    // Goes by index, because a hook may add a component and so move the list's memory. Components
    // of descendants are not told.
    for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->OnReparented();
}

bool Object::IsWithin(const Object& ancestor) const {
    // An object counts as within itself.
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::string Object::Path() const {
    return mParent ? mParent->Path() + '/' + mName : mName;
}

// Follows the path from this object, inactive objects included. An empty path gives the object
// itself, and ".." above the top gives null. Among children of the same name the first is taken,
// without trying the next if the rest of the path fails there.
Object* Object::Find(std::string_view path) const {
    Object* current = const_cast<Object*>(this);
    while (current && !path.empty()) {
        const std::string_view name = TakeName(path);
        if (name == "..") {
            current = current->mParent;
        } else if (name != ".") {
            const auto child = std::ranges::find(current->mChildren, name, &Object::mName);
            current = child != current->mChildren.end() ? *child : nullptr;
        }
    }
    return current;
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : mChildren) {
        // Each child's whole subtree comes before the next child, so a deep match under the first
        // wins over the second child itself.
        if (Object* match = child->mName == name ? child : child->FindDescendant(name)) return match;
    }
    return nullptr;
}

// A path that begins with '/' starts at the top of the tree, like "/Level/Door".
Object* Object::FindByName(std::string_view path) {
    const bool isFromTop = path.starts_with('/');
    if (isFromTop) path.remove_prefix(1);
    const std::string_view name = TakeName(path);
    Object* match = nullptr;
    const auto matches = [&](const Object& each) {
        // Unlike Find, this goes on to the next object of that name if the rest of the path is
        // missing or ends at an inactive object. A failed try can leave `match` set, so it counts
        // only when the search as a whole succeeds.
        return each.mName == name && (match = each.Find(path)) && match->mActive;
    };
    if (isFromTop) {
        const auto atTop =
            std::ranges::find_if(TopLevel(), [&](const Object* each) { return each->IsActive() && matches(*each); });
        return atTop != TopLevel().end() ? match : nullptr;
    }
    return FirstActive(TopLevel(), matches) ? match : nullptr;
}

Object* Object::FindByTag(std::string_view tag) {
    return FirstActive(TopLevel(), [tag](const Object& each) { return each.mTag == tag; });
}

std::vector<Object*> Object::AllWithTag(std::string_view tag) {
    std::vector<Object*> matches;
    // The predicate refuses each object, which drives the search through the whole active tree.
    FirstActive(TopLevel(), [&](Object& each) {
        if (each.mTag == tag) matches.push_back(&each);
        return false;
    });
    return matches;
}

const std::vector<Object*>& Object::TopLevel() {
    return World::Current().topLevel;
}

Component& Object::Attach(std::unique_ptr<Component> component, ComponentFactory factory) {
    component->mOwner = this;
    component->mFactory = factory;
    component->mGenerator = World::Current().generator;
    // On a destroyed object the component is expired at once, so handles to it read as empty.
    if (IsDestroyed()) component->Expire();
    // The newcomer may watch moves; the next Moved() checks and clears this again if nobody does.
    mComponentsWatchMoves = true;
    return *mComponents.emplace_back(std::move(component));
}

Component& Object::Install(std::unique_ptr<Component> component, ComponentFactory factory) {
    Component& added = Attach(std::move(component), factory);
    Build(added);
    // OnBuild has finished by now, so whatever it generated exists before the component is created
    // and starts running.
    added.EnsureCreated();
    added.UpdateRunning();
    return added;
}

Component* Object::AddNamed(std::string_view typeName) {
    const ComponentFactory factory = Assembler::FindFactory(typeName);
    return factory ? &Install(factory(), factory) : nullptr;
}

void Object::Build(Component& component) {
    // While OnBuild runs, new objects and components record `component` as their generator. The
    // destructor restores the outer one, also after an exception, so builds can nest.
    struct Generating {
        ~Generating() { World::Current().generator = outer; }
        Component* outer;
    } generating{std::exchange(World::Current().generator, &component)};
    component.OnBuild();
}

bool Object::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : mComponents) {
        if (!visit(*component)) return false;
    }
    return std::ranges::all_of(mChildren, [&](const Object* child) {
        // Tests the child's own switch rather than its actual state, so a tree that is inactive
        // merely because of an ancestor is still visited. The starting object is not tested at
        // all.
        return (search == Search::Active && !child->mActiveSelf) || child->VisitComponents(search, visit);
    });
}

bool Object::Send(std::string_view message, const std::any& argument) {
    if (!mActive) return false;
    // Handlers are copied out before the first one runs, since a handler may add or destroy
    // components; a receiver destroyed meanwhile is skipped. The result tells whether a component
    // accepts the message, even if its handler throws.
    std::vector<std::pair<Handle<Component>, std::function<void(const std::any&)>>> receivers;
    for (const auto& component : mComponents) {
        const auto accepted = std::ranges::find(component->mMessages, message, &Component::Message::name);
        if (accepted != component->mMessages.end()) receivers.emplace_back(component.get(), accepted->handler);
    }
    for (const auto& receiver : receivers) {
        if (receiver.first) RunProtected([&] { receiver.second(argument); });
    }
    return !receivers.empty();
}

const Object::Pose& Object::WorldPose() const {
    if (!mParent) return mLocal;
    // Computed on demand and kept until the next move. Asking also refreshes the ancestors, so
    // below a stale object there is no fresh one. A parent at x 10 with scale 2 puts a local x of
    // 1 at 12.
    if (std::exchange(mWorldIsStale, false)) {
        const Pose& parent = mParent->WorldPose();
        mWorld = {parent.position + parent.rotation * (parent.scale * mLocal.position),
                  parent.rotation * mLocal.rotation, parent.scale * mLocal.scale};
    }
    return mWorld;
}

// The moved object's own running watchers are told each time, but a descendant's only if its pose
// has been read since the last move; a watcher that wants the next move has to ask for the pose.
void Object::Moved() {
    mWorldIsStale = true;
    // Most objects have no component that answers a move, and a moving tree tells each of its objects every step.
    if (std::exchange(mComponentsWatchMoves, false)) {
        for (const auto& component : mComponents) {
            if (component->mRunning && component->mWatchesMoves) component->OnMoved();
            if (component->mWatchesMoves) mComponentsWatchMoves = true;
        }
    }
    // Below a child whose place nobody has asked for since the last move, everything knows already.
    for (Object* child : mChildren) {
        if (!child->mWorldIsStale) child->Moved();
    }
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(mLocal.position, position) != position) Moved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == mLocal.rotation) return;
    // Normalising keeps rounding errors from building up when rotations are multiplied again and
    // again.
    mLocal.rotation = glm::normalize(rotation);
    Moved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(mLocal.scale, scale) != scale) Moved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(mParent ? glm::inverse(mParent->Rotation()) * rotation : rotation);
}

// Sets both parts with a single announcement, where separate setters would make two; it is sent
// even if nothing changed.
void Object::SetPose(Vec3 position, Quat rotation) {
    mLocal.position = mParent ? mParent->PointToLocal(position) : position;
    mLocal.rotation = glm::normalize(mParent ? glm::inverse(mParent->Rotation()) * rotation : rotation);
    Moved();
}

Vec3 Object::PointToWorld(Vec3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const Pose& pose = WorldPose();
    // Undoes PointToWorld in reverse order: position, rotation, then scale. An axis scaled to zero
    // has lost its coordinate and gives 0 instead of a division by zero.
    Vec3 local = glm::inverse(pose.rotation) * (world - pose.position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = pose.scale[axis] != 0 ? local[axis] / pose.scale[axis] : 0;
    return local;
}

}  // namespace wb
