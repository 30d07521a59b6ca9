/*
 * Gives obstacles their reaction to the player: a sound, a box that bursts into its faces, or a
 * light body tossed out of the way. Contacts start the sounds and the toss, whereas bursting a box
 * is up to its caller. A box's faces can pass their contacts on to it, and one flag keeps it
 * silent while it bursts. Boxes and tossed bodies return to their initial state when they are
 * enabled.
 */
#include "game/race/obstacles/Obstacles.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/audio/AudioManager.h"

namespace wb::game {
namespace {

const Vec3 kToss{5, 6, 0};  // m/s, aside and up, as the player sees it
constexpr float kTossShareOfSpeed = 0.9f;
constexpr float kTossSpin = 7;  // radians a second

// Accepts null, because a collider need not have a body attached.
bool IsPlayer(const Component* part) {
    return part && part->Owner().Tag() == Tags::cPlayer;
}

}  // namespace

WB_REGISTER_COMPONENT(BoatScript);
WB_REGISTER_COMPONENT(BoxObstacle);
WB_REGISTER_COMPONENT(BoxSide);
WB_REGISTER_COMPONENT(CanalWall);
WB_REGISTER_COMPONENT(Flotsam);
WB_REGISTER_COMPONENT(MetalContainer);
WB_REGISTER_COMPONENT(Rock);
WB_REGISTER_COMPONENT(WoodBarrel);

void HitSound::OnContactBegan(const physics::Contact& contact) {
    // Tests the tag of the collider's own object, while the box and the flotsam below test that of
    // the attached body.
    if (IsPlayer(&contact.other)) AudioManager::PlaySFX(mSound);
}

void BoxObstacle::Configure(Fields& field) {
    field("m_left", m_left);
    field("m_right", m_right);
    field("m_top", m_top);
    field("m_bottom", m_bottom);
    field("m_front", m_front);
    field("m_back", m_back);
    field("m_explosionTime", m_explosionTime);
    field("m_explosionRadius", m_explosionRadius);
    field("m_explosionUpliftFactor", m_explosionUpliftFactor);
    field("m_explosionPower", m_explosionPower);
}

void BoxObstacle::Reset() {
    m_isExploding = false;
    Owner().SetActive(true);
}

void BoxObstacle::OnContactBegan(const physics::Contact& contact) {
    if (!m_isExploding && IsPlayer(contact.other.AttachedBody())) AudioManager::PlaySFX("BoxExplosion");
}

std::vector<Object*> BoxObstacle::Faces() const {
    std::vector<Object*> faces{m_left, m_right, m_top, m_bottom, m_front, m_back};
    // Unset or destroyed faces drop out here, so the callers can use the pointers without a check.
    std::erase(faces, nullptr);
    return faces;
}

void BoxObstacle::AddFaceBodies() {
    for (Object* face : Faces()) face->GetOrAdd<physics::Body>();
}

void BoxObstacle::SetFacesKinematic(bool isKinematic) {
    for (Object* face : Faces()) {
        // Faces without a body are skipped, so AddFaceBodies has to come first for this to have an
        // effect.
        if (auto* body = face->Get<physics::Body>()) body->SetKinematic(isKinematic);
    }
}

void BoxObstacle::RemoveFaceBodies() {
    for (Object* face : Faces()) {
        if (auto* body = face->Get<physics::Body>()) body->Destroy();
    }
}

void BoxObstacle::AddBoxSides() {
    // Calling this again adds no second BoxSide; it just sets the parent anew.
    for (Object* face : Faces()) face->GetOrAdd<BoxSide>().m_MyParent = this;
}

// Pushes again in each frame until the time is up, by default 2 seconds, so the faces keep
// accelerating while they are within the radius. Faces without a body stay put. With a time of 0
// nothing is pushed and the box is hidden at once.
Routine BoxObstacle::Explode(Vec3 point) {
    m_isExploding = true;
    for (float elapsed = 0; elapsed < m_explosionTime; elapsed += Time::Delta()) {
        // The list is built anew in each frame, since a face may be destroyed while the routine
        // waits.
        for (Object* face : Faces()) {
            auto* body = face->Get<physics::Body>();
            if (body) body->AddBlast(m_explosionPower, point, m_explosionRadius, m_explosionUpliftFactor);
        }
        co_await NextFrame();
    }
    m_isExploding = false;
    Owner().SetActive(false);
}

void BoxSide::Configure(Fields& field) {
    field("m_MyParent", m_MyParent);
}

void BoxSide::OnContactBegan(const physics::Contact& contact) {
    // A face may outlive its box or move while the box is hidden; it then reports nothing.
    if (m_MyParent && m_MyParent->Owner().IsActive()) m_MyParent->OnContactBegan(contact);
}

void Flotsam::OnCreated() {
    // Taken before OnEnabled first applies it. The pose is local, so the rest place moves along
    // with the parent.
    mRestPosition = Owner().LocalPosition();
    mRestRotation = Owner().LocalRotation();
}

void Flotsam::OnEnabled() {
    Owner().Get<physics::Body>()->SetUsesGravity(false);
    Owner().SetLocalPosition(mRestPosition);
    Owner().SetLocalRotation(mRestRotation);
}

void Flotsam::OnContactBegan(const physics::Contact& contact) {
    const physics::Body* player = contact.other.AttachedBody();
    if (!IsPlayer(player)) return;

    const Object& hull = player->Owner();
    // Tossed to the side of the hull it is already on, away from the rider's path. Exactly in the
    // middle counts as right.
    const float side = hull.PointToLocal(Owner().Position()).x < 0 ? -1 : 1;
    physics::Body& body = *contact.own.AttachedBody();
    body.SetUsesGravity(true);
    // Replaces the velocity instead of adding to it. If a level jet ski runs forward at 20 m/s,
    // the obstacle leaves with 18 forward, 5 aside and 6 up, so it rises out of the way while it
    // keeps nearly the same pace.
    body.SetVelocity(player->Velocity() * kTossShareOfSpeed + hull.DirectionToWorld(kToss * Vec3(side, 1, 1)));
    body.SetAngularVelocity(hull.Right() * kTossSpin);
}

}  // namespace wb::game
