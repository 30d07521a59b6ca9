/*
 * Lends out copies of templates and keeps returned ones switched off in a queue for each template.
 * One table finds the queue by template, the other finds it by the copy's address, so a copy can
 * be given back without naming its template. Pools are created on first use as children of the
 * manager.
 */
#include "game/race/pools/ObjectPoolManager.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/log/Log.h"

namespace wb::game {
namespace {

Handle<ObjectPoolManager> instance;

}  // namespace

WB_REGISTER_COMPONENT(ObjectPoolManager);
WB_REGISTER_COMPONENT(ObjectPoolConfiguration);

Object& ObjectPool::Instanciate(Vec3 position, Quat rotation) {
    while (!pool.empty()) {
        Object* copy = pool.front();
        pool.pop_front();
        if (!copy) continue;  // it waited under a parent that has been destroyed
        // The pose comes before the activation, because components such as DistanceBoat read their
        // position when they are enabled.
        copy->SetPose(position, rotation);
        copy->SetActive(true);
        return *copy;
    }
    return prefab.Instantiate(position, rotation);
}

void ObjectPool::Recycle(Object& obj) {
    obj.SetActive(false);
    pool.emplace_back(obj);
}

ObjectPoolManager& ObjectPoolManager::Instance() {
    return FindOrCreate(instance, "ObjectPoolManager");
}

void ObjectPoolManager::OnCreated() {
    // The first manager stays in charge if a scene holds several.
    if (!instance) instance = this;
}

void ObjectPoolManager::OnQuit() {
    // Cleared before the object goes, so that copies given back during the shutdown are ignored by
    // DestroyPooled.
    instance = nullptr;
    Owner().Destroy();
}

ObjectPool& ObjectPoolManager::PoolOf(const Template& prefab) {
    Handle<ObjectPool>& pool = prefab2pool[prefab];
    // True for a template seen for the first time and also when its pool object has been
    // destroyed.
    if (!pool) {
        pool = Object::Create(prefab.Name() + " Pool", &Owner()).Add<ObjectPool>();
        pool->SetPrefab(prefab);
    }
    return *pool;
}

Object& ObjectPoolManager::CreatePooled(const Template& prefab, Vec3 position, Quat rotation) {
    ObjectPoolManager& manager = Instance();
    ObjectPool& pool = manager.PoolOf(prefab);
    Object& copy = pool.Instanciate(position, rotation);
    // Written on each loan, which replaces a stale entry if a new object has the address of a
    // destroyed one.
    manager.instance2pool[&copy] = {copy, pool};
    return copy;
}

void ObjectPoolManager::DestroyPooled(Object* obj) {
    if (!instance || !obj) return;
    const auto known = instance->instance2pool.find(obj);
    if (known != instance->instance2pool.end() && known->second.object) return known->second.pool->Recycle(*obj);
    log::Warning("Destroying non-pooled object {}", obj->Name());
    obj->Destroy();
}

void ObjectPoolManager::DestroyPooled(Object* obj, float delay) {
    // The routine runs on the manager, not on the object, whose own state then does not matter to
    // the wait.
    Instance().StartRoutine(DestroyLater(obj, delay));
}

Routine ObjectPoolManager::DestroyLater(Handle<Object> obj, float delay) {
    co_await WaitSeconds(delay);
    // If the object was destroyed in the meantime, the handle yields null and nothing happens.
    DestroyPooled(obj);
}

void ObjectPoolManager::Prewarm(const Template& prefab, int count) {
    std::vector<Handle<Object>> objectList;
    // All copies are taken before the first is given back; otherwise one copy would go round count
    // times. With 3 waiting and a count of 5, the 3 are reused and 2 are created.
    for (int i = 0; i < count; ++i) objectList.emplace_back(CreatePooled(prefab));
    for (Object* copy : objectList) DestroyPooled(copy);
}

bool ObjectPoolManager::Register(const Template& prefab, NamedTemplates& templates, int count) {
    // The order matters: a null or nameless template is turned away before it can enter the table.
    if (!prefab || prefab.Name().empty() || !templates.emplace(prefab.Name(), prefab).second) return false;
    Prewarm(prefab, count);
    return true;
}

void ObjectPoolConfiguration::Configure(Fields& field) {
    field("prefab", prefab);
    field("defaultSize", defaultSize);
}

}  // namespace wb::game
