// Components on the jet ski's children that nothing else needs to call.

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/ParticleEffect.h"
#include "game/race/Tags.h"
#include "game/race/effects/MagnetMovement.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

/// A trigger that rides ahead of the player.
class Attachment : public Component, public physics::ContactListener {
protected:
    explicit Attachment(float metresAhead) : mMetresAhead(metresAhead) {}

    Handle<Object> m_playerTransform;

private:
    void OnStart() override {
        m_playerTransform = Object::FindByTag(Tags::cPlayer);
        Owner().SetPosition(m_playerTransform->Position() + m_playerTransform->Forward() * mMetresAhead);
    }

    float mMetresAhead;
};

/// Lets the jet ski pass through the obstacles that it meets.
class CJS_Armour : public Attachment {
public:
    CJS_Armour() : Attachment(2.5f) {}

private:
    static constexpr float kPassingSeconds = 0.5f;

    void OnTriggerEntered(physics::Collider& other) override {
        log::Info("CJS_Armour OnTriggerEnter");
        if (other.Owner().Layer() != Tags::cObstacleLayer) return;
        Handle<physics::Body> fallingBody = other.AttachedBody();
        if (fallingBody && !fallingBody->UsesGravity()) fallingBody = nullptr;
        if (fallingBody) fallingBody->SetUsesGravity(false);
        other.SetEnabled(false);

        // A delayed call outlasts the armour; a routine would end with it and leave the obstacle harmless for good.
        CallLater("Restore", kPassingSeconds, [obstacle = Handle<physics::Collider>(other), fallingBody] {
            if (!obstacle) return;
            obstacle->SetEnabled(true);
            if (fallingBody) fallingBody->SetUsesGravity(true);
            ControlSystem::SharedInstance().OnCollision(obstacle->Owner(), /*isArmourOn*/ true);
        });
    }
};

/// Gives the coins within its reach the speed to catch up with the jet ski.
class CJS_CoinMagnet : public Attachment {
public:
    CJS_CoinMagnet() : Attachment(5) {}

private:
    static constexpr float kCoinSpeedFactor = 1.5f;

    void OnCreated() override { GameController::OnNewJetskiLoaded.Add(this, &CJS_CoinMagnet::OnNewJetskiLoaded); }
    void OnNewJetskiLoaded(Object& jetski) { MagnetMovement::m_targetTransform = m_playerTransform = jetski; }

    void OnTriggerEntered(physics::Collider& other) override {
        const Object& coin = other.Owner();
        auto* flight =
            coin.Tag() == Tags::cCoin || coin.Tag() == Tags::cChildCoin ? coin.Get<MagnetMovement>() : nullptr;
        if (flight) flight->m_speed = m_playerTransform->Get<physics::Body>()->Speed() * kCoinSpeedFactor;
    }
};

/// Shows the flame while nitro burns, and throws up water at a landing.
class JetSkiFlourishes : public Component {
public:
    void Configure(Fields& field) override {
        field("nitroFlame", mNitroFlame);
        field("splash", mSplash);
    }

private:
    void OnCreated() override { JetSki::OnLand.Add(this, &JetSkiFlourishes::Splash); }
    void OnFrame() override { mNitroFlame->SetActive(JetSki::instance()->IsApplyingNitroBoost()); }

    void Splash() {
        mSplash->Owner().SetActive(true);
        mSplash->Restart();
    }

    Handle<Object> mNitroFlame;
    Handle<render::ParticleEffect> mSplash;
};

}  // namespace

WB_REGISTER_COMPONENT(CJS_Armour);
WB_REGISTER_COMPONENT(CJS_CoinMagnet);
WB_REGISTER_COMPONENT(JetSkiFlourishes);

}  // namespace wb::game
