#pragma once

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace wb::game {

/// Lends the race's three pooled effects to moving objects, which carry them along.
class CEffectsManager : public Component {
public:
    /// Null in a scene that has none.
    static CEffectsManager* SharedInstance();

    void PlayPowerUpCollectableEffect(Object& trans);
    void PlayBoxExplotionEffect(Object& trans);

    /// The invincibility aura. There is one at a time.
    void PlayInvissibleEffect(Object& trans);
    void HideInvissibleEffect();

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    static Routine ReturnAfter(Handle<Object> effect, float seconds);

    Template m_collectableEfxPrefab;
    int m_collectableEfxCopies = 0;
    Template m_invissibleEfxPrefab;
    int m_maxInvissibleEfxCopies = 0;
    Template m_boxExplotionEfxPrefab;
    int m_maxBoxExplotionEfxCopies = 0;
    Handle<Object> m_invissibleObject;
};

}  // namespace wb::game
