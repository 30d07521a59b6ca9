#pragma once

#include "engine/codec/Codec.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "game/shell/config/ConfigManager.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {

/// The shipped track, without a race on it.
class TrackTest : public test::HeadlessTest {
protected:
    static CChunkManager& LayTrack() { return *Template("Prefabs/Track/Track").Instantiate().Get<CChunkManager>(); }

    static void Receive(const std::string& config, std::string_view json) {
        ConfigManager::SharedInstance().UpdateConfig(config, "hash", codec::Base64Encode(codec::Gzip(json)));
    }

    /// Moves the track on by one chunk and gives the oldest that is left.
    static CChunk& Advance(CChunkManager& track) {
        track.AddNextChunk();
        track.RemovePreviousChunk(track.GetChunkAtIndex(1), true);
        return *track.GetChunkAtIndex(0);
    }
};

}  // namespace wb::game
