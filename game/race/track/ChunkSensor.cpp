/*
 * Turns trigger contacts into track upkeep. An enter trigger makes its chunk the current one and
 * tells the listeners; a spawn trigger adds a chunk at the far end and, a moment later, has those
 * behind the current chunk removed. Further triggers tell the helicopter whether the rider is in a
 * space it must avoid. The scene needs a CChunkManager before OnStart, which uses it without a
 * test.
 */
#include "game/race/track/ChunkSensor.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "game/race/Tags.h"
#include "game/race/enemies/HelicopterAttack.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/CTrackElementSet.h"

namespace wb::game {
namespace {

constexpr float kRemovalDelay = 0.25f;  // s, so that placing and removing never share a frame

}  // namespace

WB_REGISTER_COMPONENT(ChunkSensor);

void ChunkSensor::OnStart() {
    if (const Object* attack = Object::FindByName("HelicopterAttack")) {
        m_helicopterAttack = attack->Get<HelicopterAttack>();
    }
    CChunkManager::SharedInstance()->SetChunkSensor(this);
    Reset();
}

void ChunkSensor::SetCurrentChunk(CChunk* chunk) {
    m_currentChunk = chunk;
}

void ChunkSensor::Reset() {
    m_currentChunk = CChunkManager::SharedInstance()->GetChunkAtIndex(0);
    // The first chunk is made current here and not by Enter, so it has to be marked here as well.
    if (m_currentChunk) m_currentChunk->SetHasPassThroughedTrigger(true);
    m_lastChunk = nullptr;
    if (!m_tesLabel) m_tesLabel = Object::FindByName("TESText");
    UpdateTESLabel();
    m_skipOnce = true;
}

void ChunkSensor::OnTriggerEntered(physics::Collider& other) {
    const std::string& tag = other.Owner().Tag();
    if (tag == Tags::cChunkEnterTrigger) {
        Enter(other.Owner().Root().Get<CChunk>());
    } else if (tag == Tags::cChunkSpawnTrigger) {
        GrowTrack();
    } else if (m_helicopterAttack && (tag == Tags::cHeliAvoidEnterTrigger || tag == Tags::cHeliAvoidExitTrigger)) {
        m_helicopterAttack->m_isInAvoidSpace = tag == Tags::cHeliAvoidEnterTrigger;
    }
}

void ChunkSensor::Enter(CChunk* chunk) {
    if (!chunk || chunk == m_currentChunk) return;
    // Turning back into the previous chunk leaves the record as it is.
    if (chunk != m_lastChunk) m_lastChunk = m_currentChunk;
    m_currentChunk = chunk;
    chunk->SetHasPassThroughedTrigger(true);
    // Raised after the current chunk has changed, so that listeners who ask for it get the new
    // one.
    NotifyChunkChange();
    if (m_helicopterAttack) m_helicopterAttack->TriggerHeli();
    UpdateTESLabel();
}

void ChunkSensor::GrowTrack() {
    // Reads and clears the flag in one step, so only the first spawn trigger after a Reset is
    // passed over.
    if (std::exchange(m_skipOnce, false)) return;
    // The track stops growing once the rider is on the chunk with the end marker.
    if (m_currentChunk && m_currentChunk->hasCheckPointEndMarker()) return;
    CChunkManager::SharedInstance()->AddNextChunk();
    CallLater("OnNextChunkEnter", kRemovalDelay, [this] { OnNextChunkEnter(); });
}

void ChunkSensor::OnNextChunkEnter() {
    // Reads the current chunk when the delay is over, which may be a later one than at the spawn
    // trigger.
    if (m_currentChunk) CChunkManager::SharedInstance()->RemovePreviousChunk(m_currentChunk, /*inRecursively*/ true);
}

void ChunkSensor::UpdateTESLabel() {
    auto* label = m_tesLabel ? m_tesLabel->Get<ui::Label>() : nullptr;
    if (!label) return;
    const CTrackElementSet* set = m_currentChunk ? m_currentChunk->currentTrackElementSet() : nullptr;
    label->SetText(set ? set->Owner().Name() : "");
}

}  // namespace wb::game
