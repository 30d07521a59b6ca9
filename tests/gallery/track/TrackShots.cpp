/*
 * Photographs the track from a camera placed just above the middle of the canal, without running a
 * race. OnLaunched builds the environment, track and camera, and ShootAt moves the camera,
 * switches track elements by distance and takes the picture. Distances are measured along the
 * track from its first chunk.
 */
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/CPowerUpsManager.h"
#include "game/race/track/CTrackElementSet.h"
#include "tests/support/ui/UiTest.h"

namespace wb::game {
namespace {

/// The canal as the chase camera sees it, without a rider.
class Track : public test::UiTest {
protected:
    void OnLaunched() override {
        test::UiTest::OnLaunched();
        frameSeconds = 0.1;
        render::SetQualityLevel(render::kHighestQuality, true);
        Template("Prefabs/Environment").Instantiate();
        track = Template("Prefabs/Track/Track").Instantiate().Get<CChunkManager>();
        camera = Spawn<render::Camera>("Camera").Owner();
    }

    void ShootAt(const std::string& name, float distance, float lookAhead = 25) {
        CChunk& first = *track->GetChunkAtIndex(0);
        camera->SetPosition(first.GetChunkPointAtDistance(distance, 2).position + kUp * 2.4f);
        // Walks the chain of chunks and switches elements both on and off, so nothing stays
        // visible from the camera's previous place.
        for (const CChunk* chunk = &first; chunk; chunk = chunk->nextChunk()) {
            for (auto* element : chunk->currentTrackElementSet()->Owner().AllInChildren<CTrackElement>(Search::All)) {
                const float away = glm::distance(element->Owner().Position(), camera->Position());
                element->Owner().SetActive(away <= track->m_maxDistanceToActivateElems);
            }
        }
        // A negative lookAhead turns the camera round: distance 40 with -25 looks at the point at
        // 15.
        camera->LookAt(first.GetChunkPointAtDistance(distance + lookAhead, 2).position + kUp * 1.5f);
        Shoot("Track-" + name, ui::Theme::Game);
    }

    Handle<CChunkManager> track;
    Handle<Object> camera;
};

TEST_F(Track, EveryChunk) {
    // Each turn shoots the chunk at index 0 twice, then adds one chunk before removing one, which
    // keeps the length steady. The reference is fetched anew each turn and not used after the
    // removal.
    for (std::size_t count = 0; count < kChunkNames.size(); ++count) {
        const CChunk& chunk = *track->GetChunkAtIndex(0);
        ShootAt(chunk.chunkName(), chunk.distanceTillThisChunk() + 8);
        ShootAt(chunk.chunkName() + "-Later", chunk.distanceTillThisChunk() + 112);
        track->AddNextChunk();
        track->RemoveLastChunk();
    }
}

TEST_F(Track, HarbourBehindTheStart) {
    ShootAt("Harbour", 40, -25);
}

TEST_F(Track, PowerUpsAndTheFinish) {
    CChunk& chunk = *track->GetChunkAtIndex(0);
    chunk.AddCheckPointMarker(60);
    for (int type = 0; type < 4; ++type) {
        // Types 0 and 1 take lanes 0 and 1, types 2 and 3 take lanes 3 and 4. Lane 2, where the
        // camera stands, stays free.
        const Vec3 place = chunk.GetChunkPointAtDistance(34, type < 2 ? type : type + 1).position + kUp * 0.5f;
        track->Owner().Get<CPowerUpsManager>()->GetPowerUp(static_cast<ePowerUpType>(type), place, {});
    }
    // From 18 the camera looks towards 43, with the power-ups at 34 and the marker at 60 ahead of
    // it.
    ShootAt("Finish", 18);
}

}  // namespace
}  // namespace wb::game
