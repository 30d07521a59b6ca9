/*
 * Keeps a table from template names to templates and gets the copies themselves from
 * ObjectPoolManager. The first request in a scene finds the manager and fills the table, which
 * pre-warms the pools. Buoys bypass the table: they have one template of their own and a separate
 * call to pre-warm it.
 */
#include "game/race/pools/CTrackElementPoolManager.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"

namespace wb::game {

WB_REGISTER_COMPONENT(CTrackElementPoolManager);

CTrackElementPoolManager* CTrackElementPoolManager::SharedInstance() {
    static Handle<CTrackElementPoolManager> st_instance;
    // The handle is empty once its manager has been destroyed, so a new scene's manager is looked
    // up and initialised in turn.
    if (st_instance) return st_instance;
    st_instance = Object::FindComponent<CTrackElementPoolManager>();
    if (st_instance) {
        st_instance->Init();
    } else {
        // A failed search is not remembered; the next call searches again.
        log::Info("st_instance == null");
    }
    return st_instance;
}

void CTrackElementPoolManager::Configure(Fields& field) {
    field("m_elementPrefabArray", m_elementPrefabArray);
    field("m_maxElementCopies", m_maxElementCopies);
    field("m_buoyencyPrefab", m_buoyencyPrefab);
    field("m_maxBuoyencyPrefabCopies", m_maxBuoyencyPrefabCopies);
}

void CTrackElementPoolManager::Init() {
    // Register refuses a name that is already in the table and then skips the pre-warming, so a
    // repeated Init needs an empty one.
    m_elementDict.clear();
    InitializePool(m_elementPrefabArray, m_elementDict, m_maxElementCopies);
}

void CTrackElementPoolManager::InitializePool(const std::vector<Template>& inPrefabRefs,
                                              NamedTemplates& inReferenceDict,
                                              const std::vector<int>& inMaxElementCopies) {
    // The two lists are matched by index. If their lengths differ, nothing at all is registered
    // and later lookups in the table find none of these names.
    if (inPrefabRefs.size() != inMaxElementCopies.size()) {
        return log::Error("CTrackElementPoolManager : inPrefabRefs.Length != inMaxElementCopies.Length");
    }
    for (std::size_t i = 0; i < inPrefabRefs.size(); ++i) {
        // If two templates share a name, the first one keeps it and the second gets no copies.
        ObjectPoolManager::Register(inPrefabRefs[i], inReferenceDict, inMaxElementCopies[i]);
    }
}

void CTrackElementPoolManager::InitBuoyencyPool() {
    log::Info("InitBuoyencyPool");
    // Init does not do this. Buoys can be had without it, but they are then created on demand.
    ObjectPoolManager::Prewarm(m_buoyencyPrefab, m_maxBuoyencyPrefabCopies);
}

Object* CTrackElementPoolManager::GetTrackElement(const std::string& inElementName, Vec3 inPosition, Quat inRotation) {
    const auto prefab = m_elementDict.find(inElementName);
    if (prefab == m_elementDict.end()) return nullptr;
    return &ObjectPoolManager::CreatePooled(prefab->second, inPosition, inRotation);
}

Object& CTrackElementPoolManager::GetBuoyencyPrefab(Vec3 inPosition, Quat inRotation) {
    return ObjectPoolManager::CreatePooled(m_buoyencyPrefab, inPosition, inRotation);
}

}  // namespace wb::game
