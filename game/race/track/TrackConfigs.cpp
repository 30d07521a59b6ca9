/*
 * Holds two lists from the config service: the order of chunk kinds and the order of obstacle
 * patterns. Each manager reads its config when it is constructed and registers itself, so that a
 * later copy runs the same load again. The chunk order is looked up by track number, while the
 * obstacle patterns are handed out through an index that moves on with each call.
 */
#include "game/race/track/TrackConfigs.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "game/race/track/ChunkTypes.h"
#include "game/shell/KSGameConstants.h"

namespace wb::game {
namespace {

/// Nothing for a text that is missing or has another shape. `handler` hears of later copies.
template <class Config>
std::optional<Config> ReadAndFollow(const char* name, Handle<IConfigHandler> handler) {
    ConfigManager& configs = ConfigManager::SharedInstance();
    const std::string text = configs.LoadConfigFile(name).value_or("");
    configs.RegisterConfigHandler(name, handler);
    return json::TryDeserialize<Config>(text);
}

}  // namespace

KSTrackSequenceInfoManager& KSTrackSequenceInfoManager::SharedInstance() {
    static RunLocal<KSTrackSequenceInfoManager> s_instance;
    return *s_instance;
}

void KSTrackSequenceInfoManager::LoadPatternDetailsInfo() {
    using Sequence = std::vector<int>;
    // A text that can't be read becomes an empty sequence, which passes the check below and
    // replaces the one held.
    Sequence sequence = ReadAndFollow<Sequence>(KSGameConstants::kTrackSequenceConfigName, this).value_or(Sequence());
    if (const auto bad = std::ranges::find_if_not(sequence, IsChunkIndex); bad != sequence.end()) {
        return log::Warning("The track sequence is refused: there is no chunk {}", *bad);
    }
    m_PatternSeqInfo = std::move(sequence);
}

int KSTrackSequenceInfoManager::GetChunkIndexForTrackNumber(int trackCount) const {
    // With the sequence 2, 0, 5, track number 7 gives 7 % 3 = 1 and so chunk 0. The number must
    // not be negative.
    return m_PatternSeqInfo.empty() ? 0 : m_PatternSeqInfo[trackCount % m_PatternSeqInfo.size()];
}

KSObstaclePatternInfoManager& KSObstaclePatternInfoManager::SharedInstance() {
    static RunLocal<KSObstaclePatternInfoManager> s_instance;
    return *s_instance;
}

void KSObstaclePatternInfoManager::LoadPatternDetailsInfo() {
    m_patternSeqInfo = ReadAndFollow<KSObstaclePatternInfo>(KSGameConstants::kObstaclePatternConfigName, this);
    // The old index means nothing in a new pattern.
    Reset();
}

std::string KSObstaclePatternInfoManager::GetNextObstaclePattern() {
    if (!m_patternSeqInfo) return {};
    const std::vector<std::string>& pattern = m_patternSeqInfo->patternSequence();
    // With the patterns A, B, C and a repeat index of 1, the calls give A, B, C, B, C and so on.
    if (m_currentPaternIndex >= std::ssize(pattern)) m_currentPaternIndex = m_patternSeqInfo->repeatIndex();
    // Catches an empty pattern and a repeat index outside it.
    if (m_currentPaternIndex < 0 || m_currentPaternIndex >= std::ssize(pattern)) return {};
    return pattern[m_currentPaternIndex++];
}

}  // namespace wb::game
