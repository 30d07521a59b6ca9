/*
 * Keeps a moving stretch of track out of pooled chunks, adding at the back of m_loadedChunkList
 * and dropping from the front. For each new chunk the track sequence names the type and the
 * previous chunk gives the pose; the chunk is then linked and gets its obstacles and power-ups.
 * m_noPlacedChunks is the place in that sequence and grows with each chunk placed until Reset.
 * Chunks leave through RemoveChunk, which empties them before they return to the pool.
 */
#include "game/race/track/CChunkManager.h"

#include <set>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CPowerUpsManager.h"
#include "game/race/track/CTrackElementSet.h"
#include "game/race/track/ChunkSensor.h"
#include "game/race/track/TrackConfigs.h"

namespace wb::game {
namespace {

constexpr float kDummyChunkSeconds = 25;

Handle<CChunkManager> s_instance;

/// A pooled copy's `T`. A copy without one goes straight back.
template <class T>
T* TakeCopy(const Template& prefab, Vec3 position, Quat rotation) {
    Object& copy = ObjectPoolManager::CreatePooled(prefab, position, rotation);
    T* component = copy.Get<T>();
    if (!component) ObjectPoolManager::DestroyPooled(&copy);
    return component;
}

}  // namespace

WB_REGISTER_COMPONENT(CChunkManager);

CChunkManager* CChunkManager::SharedInstance() {
    // Creates nothing, unlike GameController::SharedInstance: it is null until a manager has been
    // created.
    return s_instance;
}

void CChunkManager::Configure(Fields& field) {
    field("m_chunkPrefabArray", m_chunkPrefabArray);
    field("m_maxChunkCopies", m_maxChunkCopies);
    field("m_trackElementSetPrefabArray", m_trackElementSetPrefabArray);
    field("m_maxTrackElementSetCopies", m_maxTrackElementSetCopies);
    field("m_checkPointEndIndicatorPrefab", m_checkPointEndIndicatorPrefab);
    field("m_maxDistanceToActivateElems", m_maxDistanceToActivateElems);
    field("m_noChunksOnInit", m_noChunksOnInit);
    field("m_canAddTrackElementSet", m_canAddTrackElementSet);
    field("m_powerupManager", m_powerupManager);
    field("m_dummyChunkGO", m_dummyChunkGO);
}

void CChunkManager::SetChunkSensor(ChunkSensor* sensor) {
    m_chunkSensor = sensor;
}

void CChunkManager::OnCreated() {
    // Set before the first chunks load, because a chunk that holds the check point asks
    // SharedInstance for its marker while it is being placed. Init comes next, since GetChunk
    // looks up the prefabs registered there.
    s_instance = this;
    Init();
    LoadInitialChunks();
}

void CChunkManager::Init() {
    for (const Template& prefab : m_chunkPrefabArray)
        ObjectPoolManager::Register(prefab, m_chunkDict, m_maxChunkCopies);
    if (m_canAddTrackElementSet) {
        for (const Template& prefab : m_trackElementSetPrefabArray) {
            ObjectPoolManager::Register(prefab, m_trackElemeSetDict, m_maxTrackElementSetCopies);
        }
        InitTrackElementSetCounts();
    }
    m_powerupManager->Init();
    ObjectPoolManager::Prewarm(m_checkPointEndIndicatorPrefab, 1);
}

// Sorts the set prefabs by the parts of their names: TES_3_A_2 adds variant "2" under type "3" and
// category "A". A prefab listed twice counts once, so it is not drawn more often, and a name with
// fewer than four parts is left out.
void CChunkManager::InitTrackElementSetCounts() {
    std::set<std::string> seen;
    for (const Template& prefab : m_trackElementSetPrefabArray) {
        if (!prefab || !seen.insert(prefab.Name()).second) continue;
        const std::vector<std::string> parts = text::Split(prefab.Name(), '_');
        if (parts.size() >= 4) m_tes_set[parts[1]][parts[2]].push_back(parts[3]);
    }
}

void CChunkManager::Reset() {
    while (!m_loadedChunkList.empty()) RemoveChunk(m_loadedChunkList.front(), /*onReset*/ true);
    // Has to be zeroed before the reload, so that the track sequence begins again at its first
    // entry.
    m_noPlacedChunks = 0;
    LoadInitialChunks();
    m_powerupManager->Reset();
}

void CChunkManager::LoadInitialChunks() {
    KSObstaclePatternInfoManager::SharedInstance().Reset();
    if (m_dummyChunkGO) m_dummyChunkGO->SetActive(true);
    CallLater("DisableDummyChunk", kDummyChunkSeconds, [this] { DisableDummyChunk(); });
    for (int i = 0; i < m_noChunksOnInit; ++i) AddNextChunk();
}

void CChunkManager::DisableDummyChunk() {
    if (m_dummyChunkGO) m_dummyChunkGO->SetActive(false);
}

// With an empty list the new chunk has no predecessor and stands at the origin.
CChunk* CChunkManager::AddNextChunk() {
    return AddChunkAfter(m_loadedChunkList.empty() ? nullptr : m_loadedChunkList.back().Get());
}

CChunk* CChunkManager::AddChunkAfter(CChunk* inChunk) {
    // The count goes up only at the end of a successful placement, so after a failure the next
    // call tries the same track number again.
    const int index = KSTrackSequenceInfoManager::SharedInstance().GetChunkIndexForTrackNumber(m_noPlacedChunks);
    if (!IsChunkIndex(index)) {
        log::Warning("LoadNextChunk Error! chunkType not found at index {}", index);
        return nullptr;
    }
    CChunk* chunk = GetChunk(std::string(kChunkNames[index]), inChunk ? inChunk->GetNextPlacement() : Vec3{},
                             inChunk ? inChunk->GetNextRotation() : Quat{});
    if (!chunk) return nullptr;

    // Counts placements since the last reset. It differs from the position in m_loadedChunkList
    // once chunks have been removed from the front.
    chunk->m_chunkRunningIndex = m_noPlacedChunks;
    if (!m_loadedChunkList.empty() && !inChunk) log::Warning("Could not find prev chunk {}", m_noPlacedChunks);
    chunk->SetAtfer(m_loadedChunkList.empty() ? nullptr : inChunk);
    m_loadedChunkList.emplace_back(chunk);
    if (m_canAddTrackElementSet) {
        // Comes before the category is copied, because choosing a set moves
        // m_currentObstacleCategory on to the next pattern. A chunk type without sets takes no
        // pattern and shows the category of the chunk before it.
        AddTrackElementSet(*chunk);
        chunk->m_currentObstacleCategory = m_currentObstacleCategory;
        chunk->LoadOnChunkObstacle();
    }
    m_powerupManager->SpawnPowerUp(*chunk);
    ++m_noPlacedChunks;
    return chunk;
}

CChunk* CChunkManager::GetChunk(const std::string& inChunkID, Vec3 inPosition, Quat inRotation) {
    const auto prefab = m_chunkDict.find(inChunkID);
    if (prefab == m_chunkDict.end()) {
        log::Error("GetChunk Error! CChunk not found not found for chunkID {}", inChunkID);
        return nullptr;
    }
    auto* chunk = TakeCopy<CChunk>(prefab->second, inPosition, inRotation);
    if (chunk) {
        // A pooled copy may have been on the track before, so its old links, flags and planes are
        // cleared here.
        chunk->Init();
    } else {
        log::Error("GetChunk Error! CChunk script not attached for chunk {}", inChunkID);
    }
    return chunk;
}

int CChunkManager::GetChunkType(const CChunk& inChunk) {
    return ElementSetTypeCode(inChunk.m_chunkType);
}

void CChunkManager::AddTrackElementSet(CChunk& inChunk) {
    const std::string code = std::to_string(GetChunkType(inChunk));
    if (!m_tes_set.contains(code)) return;
    const Object& place = inChunk.Owner();
    if (CTrackElementSet* set = GetTrackElemSet(PatternBasedTrackSelection(code), place.Position(), place.Rotation())) {
        // Resets the set while attaching it, so the set's own Init has to follow.
        inChunk.AddTrackElemSet(*set);
        set->Init(inChunk);
    }
}

std::string CChunkManager::PatternBasedTrackSelection(const std::string& inTrackElemIndex) {
    // The pattern is taken before the lookup, so it is used up even when this chunk type has no
    // set for it. The category still selects the chunk's own obstacle groups.
    m_currentObstacleCategory = KSObstaclePatternInfoManager::SharedInstance().GetNextObstaclePattern();
    const auto categories = m_tes_set.find(inTrackElemIndex);
    if (categories == m_tes_set.end() || !categories->second.contains(m_currentObstacleCategory)) return {};
    const std::vector<std::string>& variants = categories->second.at(m_currentObstacleCategory);
    // The list has at least one entry, because a category is created together with its first
    // variant. Type 3, category A and variant 2 give back the prefab name TES_3_A_2.
    const int choice = Random::Shared().Int(0, static_cast<int>(variants.size()));
    return fmt::format("TES_{}_{}_{}", inTrackElemIndex, m_currentObstacleCategory, variants[choice]);
}

CTrackElementSet* CChunkManager::GetTrackElemSet(const std::string& inTrackElementSetID, Vec3 inPosition,
                                                 Quat inRotation) {
    const auto prefab = m_trackElemeSetDict.find(inTrackElementSetID);
    // No log here, since a type without a set for the current pattern is an ordinary case; a
    // prefab that lacks the component is reported below.
    if (prefab == m_trackElemeSetDict.end()) return nullptr;
    auto* set = TakeCopy<CTrackElementSet>(prefab->second, inPosition, inRotation);
    if (!set)
        log::Error("GetTrackElemSetSet Error! CPropSet not found not found for propsetID {}", inTrackElementSetID);
    return set;
}

// The caller takes over the marker; a chunk gives it back in its Reset.
Object& CChunkManager::GetChunkPointEndMarker() {
    return ObjectPoolManager::CreatePooled(m_checkPointEndIndicatorPrefab);
}

// Index 0 is the front of the list, the chunk that RemoveLastChunk takes next.
CChunk* CChunkManager::GetChunkAtIndex(int inIndex) const {
    if (inIndex >= 0 && inIndex < std::ssize(m_loadedChunkList)) return m_loadedChunkList[inIndex];
    log::Warning("GetChunkAtIndex out of index");
    return nullptr;
}

void CChunkManager::RemoveTrackElementSet(CChunk& inChunk) {
    inChunk.RemoveTrackElemSet();
}

void CChunkManager::RemoveChunk(CChunk* inChunk, bool onReset) {
    // During a reset a null chunk is let through, so that the erase below drops list entries that
    // have become null. Otherwise the loop in Reset would meet the same entry again and not end.
    if (!onReset && (m_loadedChunkList.empty() || !inChunk)) {
        return log::Info("RemoveChunk  null {}", m_loadedChunkList.size());
    }
    std::erase_if(m_loadedChunkList, [&](CChunk* each) { return each == inChunk; });
    if (!inChunk) return;
    if (m_canAddTrackElementSet) RemoveTrackElementSet(*inChunk);
    // Runs before the object goes back to the pool, so that the chunk's power-ups and marker are
    // returned first.
    inChunk->Reset();
    ObjectPoolManager::DestroyPooled(&inChunk->Owner());
}

void CChunkManager::RemovePreviousChunk(CChunk* inChunk, bool inRecursively) {
    if (m_loadedChunkList.empty() || !inChunk) {
        return log::Info("RemovePreviousChunk  null {}", m_loadedChunkList.size());
    }
    if (!inRecursively) return RemoveChunk(inChunk->prevChunk(), /*onReset*/ false);
    for (CChunk* chunk = inChunk->prevChunk(); chunk && chunk->Owner().IsActiveSelf();) {
        // The exchange reads the previous chunk before RemoveChunk runs, because the chunk's Reset
        // clears that link and would end the walk after one step.
        RemoveChunk(std::exchange(chunk, chunk->prevChunk()), /*onReset*/ false);
    }
}

void CChunkManager::RemoveLastChunk() {
    if (m_loadedChunkList.empty()) return log::Warning("Loaded Chunk List Is Empty");
    // "Last" is the front of the list, the chunk that has been on the track longest, not the one
    // added most recently.
    RemoveChunk(m_loadedChunkList.front(), /*onReset*/ false);
}

// Tops up the track ahead of a point and leaves the chunks behind it in place. With
// m_noChunksOnInit at 5 and the point on the third of five chunks, three count from there on and
// two are added.
void CChunkManager::ReconstructFromChunkPoint(const ChunkPoint& inChunkPoint) {
    if (!inChunkPoint.chunk) return;
    int count = 0;
    for (const CChunk* chunk = inChunkPoint.chunk; chunk; chunk = chunk->nextChunk()) ++count;
    for (; count < m_noChunksOnInit; ++count) AddNextChunk();
}

void CChunkManager::ReconstructFromChunk(CChunk* inChunk) {
    // Counted first: for a chunk that is not on the track, walking on until it comes would never end.
    const auto before = std::ranges::find(m_loadedChunkList, inChunk, &Handle<CChunk>::Get) - m_loadedChunkList.begin();
    // Removes as many chunks as stood in front of `inChunk` and adds one for each. For a chunk at
    // index 2, two go and two come, and it ends up at the front. A chunk that is not in the list
    // gives the list's full size, so each chunk loaded at the start is replaced once.
    for (auto left = before; left > 0; --left) {
        RemoveLastChunk();
        AddNextChunk();
    }
}

}  // namespace wb::game
