#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

/// What an obstacle does when it is hit. The damage is the jet ski's business: it goes by the collider's layer and tag.
namespace wb::game {

/// Plays a sound whenever the player runs into it.
class HitSound : public Component, public physics::ContactListener {
protected:
    explicit HitSound(const char* sound) : mSound(sound) {}

private:
    void OnContactBegan(const physics::Contact& contact) override;

    const char* mSound;
};

struct Rock : HitSound {
    Rock() : HitSound("RockHit") {}
};

struct WoodBarrel : HitSound {
    WoodBarrel() : HitSound("RockHit") {}
};

struct CanalWall : HitSound {
    CanalWall() : HitSound("RockHit") {}
};

struct MetalContainer : HitSound {
    MetalContainer() : HitSound("ContainerHit") {}
};

struct BoatScript : HitSound {
    BoatScript() : HitSound("BoatHit") {}
};

/// A box. One that is made of six faces can also be blown apart.
class BoxObstacle : public Component, public physics::ContactListener {
public:
    void Reset();
    void OnContactBegan(const physics::Contact& contact) override;

    /// Pushes the faces' bodies away from the point for a while, then hides the box.
    void BreakApart(Vec3 point) { StartRoutine(Explode(point)); }
    void AddFaceBodies();
    void SetFacesKinematic(bool isKinematic);
    void RemoveFaceBodies();

    /// Lets every face report its contacts to this box.
    void AddBoxSides();

    void Configure(Fields& field) override;

private:
    void OnEnabled() override { Reset(); }
    Routine Explode(Vec3 point);
    std::vector<Object*> Faces() const;

    Handle<Object> m_left, m_right, m_top, m_bottom, m_front, m_back;
    bool m_isExploding = false;
    float m_explosionTime = 2;
    float m_explosionRadius = 0.8f;
    float m_explosionUpliftFactor = 0;
    float m_explosionPower = 86;
};

class BoxSide : public Component, public physics::ContactListener {
public:
    void Configure(Fields& field) override;

    Handle<BoxObstacle> m_MyParent;

private:
    void OnContactBegan(const physics::Contact& contact) override;
};

/// On the body of a light obstacle. It floats in its place until the player hits it and is then tossed aside, which
/// keeps it from stopping the jet ski dead; it is back in its place when it is next shown.
class Flotsam : public Component, public physics::ContactListener {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnContactBegan(const physics::Contact& contact) override;

    Vec3 mRestPosition;
    Quat mRestRotation;
};

}  // namespace wb::game
