#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/race/pools/ObjectPoolManager.h"

namespace wb::game {

class CChunk;
class ChunkSensor;
class CPowerUpsManager;
class CTrackElementSet;
struct ChunkPoint;

/// Keeps the track ahead of the rider: it places pooled chunks end to end in the order of the track sequence, furnishes
/// them by the obstacle pattern and takes back those that are left behind.
class CChunkManager : public Component {
public:
    /// The race scene's manager, or null.
    static CChunkManager* SharedInstance();

    ChunkSensor* chunkSensor() const { return m_chunkSensor; }
    void SetChunkSensor(ChunkSensor* sensor);

    /// Lays the track anew from its start.
    void Reset();
    void ResetComponent() { Reset(); }

    /// Null when nothing was placed.
    CChunk* AddNextChunk();
    CChunk* AddChunkAfter(CChunk* inChunk);

    /// Of the placed chunks, oldest first; null past the last.
    CChunk* GetChunkAtIndex(int inIndex) const;

    void RemoveChunk(CChunk* inChunk, bool onReset);
    void RemovePreviousChunk(CChunk* inChunk, bool inRecursively);

    /// The oldest one.
    void RemoveLastChunk();

    /// Refills the track ahead of a point that the rider was moved to.
    void ReconstructFromChunkPoint(const ChunkPoint& inChunkPoint);

    /// Replaces each chunk before `inChunk` by one at the far end.
    void ReconstructFromChunk(CChunk* inChunk);

    // Pooled copies.
    CChunk* GetChunk(const std::string& inChunkID, Vec3 inPosition, Quat inRotation);
    CTrackElementSet* GetTrackElemSet(const std::string& inTrackElementSetID, Vec3 inPosition, Quat inRotation);
    Object& GetChunkPointEndMarker();

    void AddTrackElementSet(CChunk& inChunk);
    void RemoveTrackElementSet(CChunk& inChunk);

    /// The type code in the names of the chunk's element sets.
    static int GetChunkType(const CChunk& inChunk);

    /// Draws the next obstacle category, and gives the name of one of its sets for that type code, or the empty text.
    std::string PatternBasedTrackSelection(const std::string& inTrackElemIndex);

    void Configure(Fields& field) override;

    std::vector<Template> m_chunkPrefabArray;

    /// Named TES_<type code>_<obstacle category>_<variant>.
    std::vector<Template> m_trackElementSetPrefabArray;
    float m_maxDistanceToActivateElems = 0;

private:
    using VariantsByCategory = std::map<std::string, std::vector<std::string>>;

    void OnCreated() override;
    void Init();
    void InitTrackElementSetCounts();
    void LoadInitialChunks();
    void DisableDummyChunk();

    int m_maxChunkCopies = 0;
    int m_maxTrackElementSetCopies = 0;
    Template m_checkPointEndIndicatorPrefab;
    int m_noChunksOnInit = 3;
    bool m_canAddTrackElementSet = false;
    Handle<CPowerUpsManager> m_powerupManager;
    Handle<Object> m_dummyChunkGO;  // what lies behind the start

    NamedTemplates m_chunkDict;
    NamedTemplates m_trackElemeSetDict;
    std::map<std::string, VariantsByCategory> m_tes_set;  // by type code
    std::vector<Handle<CChunk>> m_loadedChunkList;
    int m_noPlacedChunks = 0;
    std::string m_currentObstacleCategory;
    Handle<ChunkSensor> m_chunkSensor;
};

}  // namespace wb::game
