/*
 * Keeps copies of templates in a list and finds a free one by its mark and identifier. Taking a
 * copy does not mark it: the user has to set it as used before the next request, or may get the
 * same one again.
 */
#include "game/race/pools/KSObjectPool.h"

#include "engine/core/Fields.h"

namespace wb::game {

WB_REGISTER_COMPONENT(KSObjectPool);
WB_REGISTER_COMPONENT(KSPoolableObject);

void KSPoolableObject::Configure(Fields& field) {
    field("m_ID", m_ID);
}

void KSObjectPool::InitializePool(const Template& inPrefab, int inPoolSize) {
    mPoolSize = inPoolSize;
    mPooledObjects.emplace();
    for (int i = 0; i < mPoolSize; ++i) AddCopy(inPrefab).SetActive(false);
}

Object& KSObjectPool::InstantiateObjectInPool(const Template& inPrefab, int inID) {
    // A pool that was not set up beforehand starts with two copies.
    if (!mPooledObjects) InitializePool(inPrefab, 2);
    Object* unused = nullptr;
    for (Object* copy : *mPooledObjects) {
        const auto* mark = copy ? copy->Get<KSPoolableObject>() : nullptr;
        if (mark && !mark->IsUsed() && mark->ID() == inID) unused = copy;
    }
    // The new copy joins the list and is not switched off, unlike those made in advance.
    if (!unused) return AddCopy(inPrefab);
    unused->SetPose({}, {});
    return *unused;
}

Object& KSObjectPool::AddCopy(const Template& prefab) {
    return *mPooledObjects->emplace_back(prefab.Instantiate({}, {}, &Owner()));
}

}  // namespace wb::game
