#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace wb::game {

class CChunk;
class HelicopterAttack;

using ChunkChangeNotification = Event<>;

/// On the jet ski. From the triggers that it meets it knows the rider's chunk, grows the track ahead and drops it
/// behind.
class ChunkSensor : public Component, public physics::ContactListener {
public:
    static inline ChunkChangeNotification OnChunkChange;

    CChunk* currentChunk() const { return m_currentChunk; }
    void SetCurrentChunk(CChunk* chunk);

    /// Back to the track's first chunk.
    void Reset();

    /// Returns every chunk before the rider's to its pool.
    void OnNextChunkEnter();
    void NotifyChunkChange() { OnChunkChange.Raise(); }

    /// Names the current element set on the debug label "TESText", if the scene has one.
    void UpdateTESLabel();

private:
    void OnStart() override;
    void OnTriggerEntered(physics::Collider& other) override;
    void Enter(CChunk* chunk);
    void GrowTrack();

    Handle<CChunk> m_currentChunk;
    Handle<CChunk> m_lastChunk;
    Handle<HelicopterAttack> m_helicopterAttack;
    Handle<Object> m_tesLabel;
    bool m_skipOnce = true;  // the chunks ahead of the first one are placed with it
};

}  // namespace wb::game
