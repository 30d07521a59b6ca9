#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace wb::game {

using NamedTemplates = std::map<std::string, Template>;

/// The waiting copies of one template, first in, first out. Only the manager calls it.
class ObjectPool : public Component {
public:
    const Template& Prefab() const { return prefab; }
    void SetPrefab(Template value) { prefab = std::move(value); }
    int Count() const { return static_cast<int>(pool.size()); }

    Object& Instanciate(Vec3 position, Quat rotation);
    void Recycle(Object& obj);

private:
    Template prefab;
    std::deque<Handle<Object>> pool;
};

/// Hands out and takes back copies of templates, so that a running race creates nothing. It ends with its scene.
class ObjectPoolManager : public Component {
public:
    static ObjectPoolManager& Instance();

    /// The copy that has waited longest, switched on at that pose; else a new one at the top level of the scene.
    static Object& CreatePooled(const Template& prefab, Vec3 position = {}, Quat rotation = {});

    /// Switches a copy off to wait; give each back once. An object that no pool handed out is destroyed.
    static void DestroyPooled(Object* obj);
    static void DestroyPooled(Object* obj, float delay);

    /// Makes sure that at least `count` copies wait.
    static void Prewarm(const Template& prefab, int count);

    /// Enters a template under its name and pre-warms it. False for none, and for a name that is taken.
    static bool Register(const Template& prefab, NamedTemplates& templates, int count);

private:
    struct Copy {
        Handle<Object> object;  // tells a copy from a later object at the same address
        Handle<ObjectPool> pool;
    };

    void OnCreated() override;
    void OnQuit() override;
    ObjectPool& PoolOf(const Template& prefab);
    static Routine DestroyLater(Handle<Object> obj, float delay);

    std::unordered_map<Template, Handle<ObjectPool>> prefab2pool;
    std::unordered_map<const Object*, Copy> instance2pool;
};

/// Pre-warms one pool when it is created.
class ObjectPoolConfiguration : public Component {
public:
    void Configure(Fields& field) override;

private:
    void OnCreated() override { ObjectPoolManager::Prewarm(prefab, defaultSize); }

    Template prefab;
    int defaultSize = 0;
};

}  // namespace wb::game
