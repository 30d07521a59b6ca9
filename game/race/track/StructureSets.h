#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/race/pools/ObjectPoolManager.h"
#include "game/shell/save/SaveValue.h"

/// A way to dress a chunk with single, pooled buildings at its markers. The shipped chunks bring merged scenery
/// instead.
namespace wb::game {

class CChunk;

enum class eStructureType {
    eStructureTypeBridge,
    eStructureType1xBuilding,
    eStructureType2xBuilding,
    eStructureType3xBuilding,
    eStructureTypeUnKnown,
    eStructureTotalTypes,
};

class CStructure : public Component {
public:
    void Configure(Fields& field) override;

    int m_side = 0;
    int m_lane = 0;
    int m_lanePointIndex = 0;
    eStructureType m_structureType = eStructureType::eStructureTypeUnKnown;
};

/// One placement of a pattern. A bridge has neither side nor lane, and its type stays unknown.
struct StructureData {
    explicit StructureData(int inPatternIndex) : patternIndex(inPatternIndex) {}

    Handle<Object> transform;
    eStructureType structureType = eStructureType::eStructureTypeUnKnown;
    int side = -1;
    int lane = -1;
    int lanePointIndex = -1;
    Handle<CStructure> structureObj;
    int patternIndex;
};

class CStructureSet {
public:
    CStructureSet(const CChunk& inChunk, int inPatternIndex, const SaveTable& inLaneSides);

    /// Places what the jet ski approaches. Its owner calls it every frame.
    void Update();
    void RemoveAllStructures();

private:
    std::vector<StructureData> m_structureDataList;
    float m_maxPlacementDistance = 600;
};

class CStructureSetManager : public Component {
public:
    using NamesByType = std::map<eStructureType, std::vector<std::string>>;

    /// The scene's manager, or null.
    static CStructureSetManager* SharedInstance();

    void Init() {}
    void LoadStructurePatternData();
    static void InitializePool(const std::vector<Template>& inPrefabRefs, NamedTemplates& inReferenceDict,
                               int inMaxCopies, NamesByType* inDict);

    /// Null for a kind of chunk that has no patterns.
    CStructureSet* LoadStructureSet(CChunk& inChunk);
    void RemoveStructureSet(CChunk& inChunk);

    /// Null for a type without a template. The unknown type, which bridge placements have, gets a bridge.
    CStructure* AddStructure(eStructureType inStructureType, Vec3 inPosition, Quat inRotation);
    void RemoveStructure(Object& inStructureGO) { ObjectPoolManager::DestroyPooled(&inStructureGO); }
    std::string GetStructureName(eStructureType inStructureType) const;

    void Configure(Fields& field) override;

    std::vector<Template> m_structurePrefabArray;
    std::vector<Template> m_bridgePrefabArray;
    int m_maxStructureCopies = 0;
    int m_maxBridgeCopies = 0;
    NamedTemplates m_structureDict;
    NamedTemplates m_bridgeDict;
    NamesByType m_buildTypeDict;

private:
    SaveTable m_structPatternDataDict;
};

}  // namespace wb::game
