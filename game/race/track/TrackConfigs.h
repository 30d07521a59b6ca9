#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/config/ConfigManager.h"

namespace wb::game {

/// Reads the config "track_sequence": the order in which the kinds of chunk are placed.
class KSTrackSequenceInfoManager final : public Tracked, public IConfigHandler {
public:
    static KSTrackSequenceInfoManager& SharedInstance();

    KSTrackSequenceInfoManager() { LoadPatternDetailsInfo(); }

    /// An index into `kChunkNames`. The sequence repeats; without one the answer is 0.
    int GetChunkIndexForTrackNumber(int trackCount) const;
    const std::vector<int>& GetPatternGenerationSequence() const { return m_PatternSeqInfo; }

    /// A sequence that names a chunk which does not exist is refused, and the one held stays.
    void OnConfigUpdated(const std::string&) override { LoadPatternDetailsInfo(); }

private:
    void LoadPatternDetailsInfo();

    std::vector<int> m_PatternSeqInfo;
};

/// The config "obstacle_pattern".
struct KSObstaclePatternInfo {
    std::vector<std::string> m_PatternSequence;
    int m_repeatIndex = 0;  ///< where the pattern resumes after its last entry

    const std::vector<std::string>& patternSequence() const { return m_PatternSequence; }
    int repeatIndex() const { return m_repeatIndex; }

    void Fields(json::Visitor& field) {
        field("pattern", m_PatternSequence);
        field("repeat_index", m_repeatIndex);
    }
};

/// Hands out the obstacle categories for one chunk after another.
class KSObstaclePatternInfoManager final : public Tracked, public IConfigHandler {
public:
    static KSObstaclePatternInfoManager& SharedInstance();

    KSObstaclePatternInfoManager() { LoadPatternDetailsInfo(); }

    /// Empty when the config has none to give.
    std::string GetNextObstaclePattern();
    void Reset() { m_currentPaternIndex = 0; }
    void OnConfigUpdated(const std::string&) override { LoadPatternDetailsInfo(); }

private:
    void LoadPatternDetailsInfo();

    std::optional<KSObstaclePatternInfo> m_patternSeqInfo;
    int m_currentPaternIndex = 0;
};

}  // namespace wb::game
