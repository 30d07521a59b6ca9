/*
 * Dresses chunks with pooled structures from patterns in a resource file. LoadStructureSet picks a
 * random pattern for the chunk's type and gives the chunk a CStructureSet, which resolves the
 * markers at once but places nothing. Its Update asks the manager for a copy when the jet ski
 * comes near a marker. The pattern table and the template dictionaries must be filled before that,
 * or no set or structure comes out. RemoveStructureSet hands the copies back to the pool.
 */
#include "game/race/track/StructureSets.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunk.h"
#include "game/shell/save/XmlParser.h"

namespace wb::game {
namespace {

constexpr float kStructureHeight = 1;
constexpr float kLeastLead = 1;  // m that a marker must lie ahead of the jet ski

Handle<CStructureSetManager> s_instance;

// Several chunk types share the patterns of one key. The types without a case get -1, which
// LoadStructureSet looks up like any other key.
int PatternKey(eChunkType type) {
    switch (type) {
        case eChunkType::eChunkType_StPlain:
        case eChunkType::eChunkType_StBendSingle:
        case eChunkType::eChunkType_StBendDouble: return 0;
        case eChunkType::eChunkType_LtPlain:
        case eChunkType::eChunkType_LtCenterUp: return 3;
        case eChunkType::eChunkType_RtPlain: return 4;
        default: return -1;
    }
}

// The list must not be empty. The result refers into the list and lasts no longer than its entry
// there.
template <class T>
const T& AnyOf(const std::vector<T>& items) {
    return items[Random::Shared().Int(0, static_cast<int>(items.size()))];
}

// PosIndex counts among the bridge markers for a bridge, and among the points of a side and lane
// for anything else. A bridge returns early and so keeps the unknown type, which GetStructureName
// later turns back into a bridge.
StructureData ReadPlacement(const CChunk& chunk, int patternIndex, int side, const SaveValue& placement) {
    StructureData data(patternIndex);
    data.lanePointIndex = placement["PosIndex"].ToInt();
    const auto type = static_cast<eStructureType>(placement["StructType"].ToInt());
    if (type == eStructureType::eStructureTypeBridge) {
        data.transform = chunk.GetBridgeMarker(data.lanePointIndex);
        return data;
    }
    data.side = side;
    data.lane = placement["LaneNo"].ToInt();
    data.structureType = type;
    data.transform = chunk.GetStructureMarker(side, data.lane, data.lanePointIndex);
    return data;
}

}  // namespace

WB_REGISTER_COMPONENT(CStructure);
WB_REGISTER_COMPONENT(CStructureSetManager);

void CStructure::Configure(Fields& field) {
    field("m_structureType", m_structureType);
}

CStructureSet::CStructureSet(const CChunk& inChunk, int inPatternIndex, const SaveTable& inLaneSides) {
    for (const auto& [name, side] : {std::pair{"Left", 0}, std::pair{"Right", 1}, std::pair{"Middle", 3}}) {
        const SaveValue* placements = inLaneSides.Find(name);
        // A pattern may leave out a side.
        if (!placements) continue;
        for (const SaveValue& placement : placements->AsList()) {
            m_structureDataList.push_back(ReadPlacement(inChunk, inPatternIndex, side, placement));
        }
    }
}

void CStructureSet::Update() {
    const JetSki* rider = JetSki::instance();
    CStructureSetManager* manager = CStructureSetManager::SharedInstance();
    if (!rider || !manager) return;
    for (StructureData& data : m_structureDataList) {
        // A filled structureObj keeps a placement from being made twice; one whose marker was not
        // found is passed over.
        if (data.structureObj || !data.transform) continue;
        const Vec3 offset = data.transform->Position() - rider->Trans().Position();
        // The dot product gives the metres ahead along the jet ski's heading. For an offset of
        // (30, 0, 40) and a heading of (0, 0, 1) that is 40, and the length is 50, so the
        // structure is placed. A marker beside or behind the rider stays empty.
        if (glm::dot(offset, rider->Trans().Forward()) <= kLeastLead) continue;
        if (glm::length(offset) > m_maxPlacementDistance) continue;

        data.structureObj =
            manager->AddStructure(data.structureType, data.transform->Position(), data.transform->Rotation());
        // The record stays open, so the next frame tries again.
        if (!data.structureObj) continue;
        // Written after each placement, since a copy from the pool may carry the values of an
        // earlier use.
        data.structureObj->m_side = data.side;
        data.structureObj->m_lane = data.lane;
        data.structureObj->m_lanePointIndex = data.lanePointIndex;
        data.structureObj->m_structureType = data.structureType;
    }
}

// The records keep their handles; RemoveStructureSet drops the whole set right afterwards.
void CStructureSet::RemoveAllStructures() {
    CStructureSetManager* manager = CStructureSetManager::SharedInstance();
    for (const StructureData& data : m_structureDataList) {
        if (manager && data.structureObj) manager->RemoveStructure(data.structureObj->Owner());
    }
}

CStructureSetManager* CStructureSetManager::SharedInstance() {
    // The search is repeated only while the handle is empty.
    if (!s_instance) s_instance = Object::FindComponent<CStructureSetManager>();
    return s_instance;
}

void CStructureSetManager::Configure(Fields& field) {
    field("m_structurePrefabArray", m_structurePrefabArray);
    field("m_bridgePrefabArray", m_bridgePrefabArray);
    field("m_maxStructureCopies", m_maxStructureCopies);
    field("m_maxBridgeCopies", m_maxBridgeCopies);
}

void CStructureSetManager::LoadStructurePatternData() {
    XmlParser::SharedInstance().loadFromResourceFolder("StructurePatternData2.txt", m_structPatternDataDict,
                                                       /*enciphered*/ false);
}

// Registers each template under its name and fills its pool. Null templates and names already
// present are skipped, so two templates of one name with 5 copies each give 5 copies of the first,
// not 10. With inDict the names are also grouped by structure type, for the random choice in
// GetStructureName.
void CStructureSetManager::InitializePool(const std::vector<Template>& inPrefabRefs, NamedTemplates& inReferenceDict,
                                          int inMaxCopies, NamesByType* inDict) {
    for (const Template& prefab : inPrefabRefs) {
        if (!prefab || !inReferenceDict.emplace(prefab.Name(), prefab).second) continue;
        if (inDict) {
            // A template's fields are read from a copy of its own, unseen, so that the pool holds just its count.
            Object& holder = Object::Create("CStructureSample");
            // Must come before the copy is made, so that the copy is never active in the scene.
            holder.SetActive(false);
            if (const auto* structure = prefab.Instantiate(&holder).Get<CStructure>())
                (*inDict)[structure->m_structureType].push_back(prefab.Name());
            holder.Destroy();
        }
        ObjectPoolManager::Prewarm(prefab, inMaxCopies);
    }
}

CStructureSet* CStructureSetManager::LoadStructureSet(CChunk& inChunk) {
    const int key = PatternKey(inChunk.m_chunkType);
    log::Info("LoadStructureSet : {}", key);
    const SaveValue* patterns = m_structPatternDataDict.Find(std::to_string(key));
    if (!patterns || patterns->AsList().empty()) return nullptr;
    // The chunk owns the set; the pointer returned is good only as long as the chunk keeps it.
    inChunk.SetStructureSet(std::make_shared<CStructureSet>(inChunk, 0, AnyOf(patterns->AsList()).AsTable()));
    return inChunk.structureSet();
}

void CStructureSetManager::RemoveStructureSet(CChunk& inChunk) {
    // Comes first because only the set knows which copies are its own.
    if (CStructureSet* set = inChunk.structureSet()) set->RemoveAllStructures();
    inChunk.SetStructureSet(nullptr);
}

std::string CStructureSetManager::GetStructureName(eStructureType inStructureType) const {
    const bool isBridge = inStructureType == eStructureType::eStructureTypeUnKnown;
    const auto names = m_buildTypeDict.find(isBridge ? eStructureType::eStructureTypeBridge : inStructureType);
    // InitializePool starts a list only to add a name to it, so a list that it made has something
    // to choose from.
    return names == m_buildTypeDict.end() ? std::string() : AnyOf(names->second);
}

// The name is drawn afresh on each call, and a structure template comes before a bridge of the
// same name. Of the position only x and z count: the copy stands at the fixed height.
CStructure* CStructureSetManager::AddStructure(eStructureType inStructureType, Vec3 inPosition, Quat inRotation) {
    const std::string name = GetStructureName(inStructureType);
    const NamedTemplates& templates = m_structureDict.contains(name) ? m_structureDict : m_bridgeDict;
    if (!templates.contains(name)) return nullptr;
    const Template& prefab = templates.at(name);
    Object& copy = ObjectPoolManager::CreatePooled(prefab, {inPosition.x, kStructureHeight, inPosition.z}, inRotation);
    if (auto* structure = copy.Get<CStructure>()) return structure;
    log::Error("GetStructure Error! CStructure not found not found for Structure {} {}", name, prefab.Name());
    // Without this the unusable copy would stay in the scene, with no record to remove it by.
    RemoveStructure(copy);
    return nullptr;
}

}  // namespace wb::game
