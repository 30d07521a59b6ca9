#pragma once

#include <string>
#include <vector>

#include "game/race/pools/ObjectPoolManager.h"

namespace wb::game {

/// Hands out pooled track elements by the name of their template, and buoys.
class CTrackElementPoolManager : public Component {
public:
    /// The scene's manager, initialised; null when it has none.
    static CTrackElementPoolManager* SharedInstance();

    void Create() {}
    void Init();

    /// One count for each template.
    static void InitializePool(const std::vector<Template>& inPrefabRefs, NamedTemplates& inReferenceDict,
                               const std::vector<int>& inMaxElementCopies);
    void InitBuoyencyPool();

    /// Null for a name that is not registered.
    Object* GetTrackElement(const std::string& inElementName, Vec3 inPosition, Quat inRotation);
    void RemoveTrackElement(Object& inElemObj) { ObjectPoolManager::DestroyPooled(&inElemObj); }
    Object& GetBuoyencyPrefab(Vec3 inPosition, Quat inRotation);
    void RemoveBuoyency(Object& inBuoyencyObj) { ObjectPoolManager::DestroyPooled(&inBuoyencyObj); }

    void Configure(Fields& field) override;

private:
    std::vector<Template> m_elementPrefabArray;
    std::vector<int> m_maxElementCopies;
    Template m_buoyencyPrefab;
    int m_maxBuoyencyPrefabCopies = 10;
    NamedTemplates m_elementDict;
};

}  // namespace wb::game
