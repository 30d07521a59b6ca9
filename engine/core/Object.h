#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace wb {

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// Which pose stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the one tree that serves 3D and UI. The tree owns it; keep a `Handle<Object>`.
class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    /// An active, empty object at its parent's origin, or at the top level of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    /// A copy with its children and components, under `parent` with the same local pose. Components copy the fields
    /// that they list in `Configure`; references into the copied tree point into the copy.
    Object& Clone(Object* parent = nullptr) const;

    /// Destroys it with its children at the end of the frame.
    void Destroy();

    /// The same at once. Its memory stays until the end of the frame, so the caller may be one of its components.
    void DestroyNow();

    /// Its top-level object survives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    /// 0 to 31. Changing it raises `OnMoved`, which is how colliders learn of it.
    int Layer() const { return mLayer; }
    void SetLayer(int layer);

    /// Its own flag, and whether that and every ancestor's is set.
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active);

    // Tree.

    Object* Parent() const { return mParent; }
    Object& Root();

    /// Becomes the last child. Its own descendant is refused as a parent.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);

    /// Copy it before a loop that adds, moves or destroys children.
    const std::vector<Object*>& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Object& Child(int index) const { return *mChildren.at(index); }
    int SiblingIndex() const;

    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    /// The names from the top level down, joined by '/'.
    std::string Path() const;

    /// A path such as "Hull/Seat" or "../Camera"; sees inactive objects too.
    Object* Find(std::string_view path) const;

    /// The first descendant of that name at any depth, active or not.
    Object* FindDescendant(std::string_view name) const;

    /// Among the active objects of the whole tree. A name may go on as a path.
    static Object* FindByName(std::string_view name);
    static Object* FindByTag(std::string_view tag);
    static std::vector<Object*> AllWithTag(std::string_view tag);
    static const std::vector<Object*>& TopLevel();

    // Components. `T` may be a base class or an interface.

    /// On an active object, the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        ComponentFactory factory = nullptr;
        if constexpr (std::is_default_constructible_v<T>) factory = MakeComponent<T>;
        return static_cast<T&>(Install(std::make_unique<T>(std::forward<Args>(args)...), factory));
    }

    /// The same by registered type name; null when there is no such type.
    Component* AddNamed(std::string_view typeName);

    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> matches;
        for (const auto& component : mComponents) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }

    /// On this object, else on its descendants, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* match = nullptr;
        VisitComponents(search, [&](Component& each) { return (match = dynamic_cast<T*>(&each)) == nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> AllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        VisitComponents(search, [&](Component& each) {
            if (T* match = dynamic_cast<T*>(&each)) matches.push_back(match);
            return true;
        });
        return matches;
    }

    /// On this object, else on the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !mParent ? match : mParent->GetInParents<T>();
    }

    /// The first one in the whole tree.
    template <class T>
    static T* FindComponent(Search search = Search::Active) {
        for (Object* root : TopLevel()) {
            if (T* match = search == Search::All || root->IsActive() ? root->GetInChildren<T>(search) : nullptr)
                return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    /// Hands a message to this object's components that accept it (`Component::Accept`); false when none does or the
    /// object is inactive. Text travels as `std::string`.
    bool Send(std::string_view message, const std::any& argument = {});

    // Pose. Without "Local", in world space.

    Vec3 LocalPosition() const { return mLocal.position; }
    Quat LocalRotation() const { return mLocal.rotation; }
    Vec3 LocalEuler() const { return ToEuler(mLocal.rotation); }
    Vec3 LocalScale() const { return mLocal.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }

    /// The product of the scales down the tree, axis by axis.
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(mLocal.rotation * FromEuler(degrees)); }

    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::inverse(Rotation()) * world; }

private:
    friend class Assembler;
    friend class Component;
    friend class Loop;
    friend class SceneSwitcher;
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    explicit Object(std::string name) : mName(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component, ComponentFactory factory);
    Component& Install(std::unique_ptr<Component> component, ComponentFactory factory);
    void Build(Component& component);

    /// Stops, and returns false, once `visit` does.
    bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;

    std::vector<Object*>& Siblings() const;
    void NotifyReparented();

    bool ShouldBeActive() const;
    void RefreshActive();
    static void Awaken(const std::vector<Component*>& components);
    void PropagateActive();
    void Collect(std::vector<Component*>& components, Search search) const;
    void Bury();

    const Pose& WorldPose() const;
    void Moved();

    std::string mName;
    std::string mTag;
    int mLayer = 0;
    Object* mParent = nullptr;
    std::vector<Object*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Handle<Component> mGenerator;  // whose `OnBuild` made it
    Pose mLocal;
    mutable Pose mWorld;
    mutable bool mWorldIsStale = true;
    bool mComponentsWatchMoves = true;  // false once no component of it has anything to do when it moves
    bool mActiveSelf = true;
    bool mActive = false;
    bool mHeldBack = false;  // inactive whatever its flag says, while a template or scene is still being built
    bool mDoomed = false;
    bool mIsDestroying = false;
    bool mSurvivesScenes = false;
    std::size_t mSlot = 0;  // in the world's store
};

/// The usual shared instance: `instance` when set, else an active `T` of the scene, else a new one on an object `name`.
///     static Handle<ControlSystem> sInstance;   return FindOrCreate(sInstance, "ControlSystem");
/// `instance` is set before the new component's hooks run.
template <class T>
T& FindOrCreate(Handle<T>& instance, std::string_view name) {
    if (!instance) instance = Object::FindComponent<T>();
    if (instance) return *instance;
    Object& object = Object::Create(std::string(name));
    object.SetActive(false);
    T& component = object.Add<T>();
    instance = &component;
    object.SetActive(true);
    return component;
}

}  // namespace wb
