/*
 * Collects the pairs that met during a step and turns the difference from the previous step into
 * listener calls. `Note` keeps `mNow` sorted by ids and free of duplicates, which the binary
 * searches in `Report` depend on. `Report` then tells both sides of each change and makes the
 * present list the previous one.
 */
#include "engine/physics/detail/Touches.h"

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/detail/Mover.h"
#include "engine/physics/detail/Volume.h"

namespace wb::physics::detail {
namespace {

template <class Call>
void TellListenersOn(const Object& object, const Call& call) {
    // By index, because a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // A listener's failure is contained by `RunProtected`, so the remaining ones still get
        // their call.
        auto* listener = component.IsRunning() ? dynamic_cast<ContactListener*>(&component) : nullptr;
        if (listener) RunProtected([&call, listener] { call(*listener); });
    }
}

template <class Call>
void TellListenersOf(const Collider& collider, const Call& call) {
    const Volume* volume = Volume::Of(collider);
    // A solid collider also speaks for its body, while a trigger tells only its own object. The
    // body is looked up before the first call, since a listener may detach the collider.
    const Mover* mover = volume && !volume->IsTrigger() ? volume->AttachedMover() : nullptr;
    const Object* bodyObject = mover ? &mover->OwnerObject() : nullptr;
    TellListenersOn(collider.Owner(), call);
    // Skipped when the body sits on the collider's own object, which would otherwise hear
    // everything twice.
    if (bodyObject && bodyObject != &collider.Owner()) TellListenersOn(*bodyObject, call);
}

}  // namespace

bool Touches::Touch::IsIntact() const {
    const auto isSame = [](const Collider* collider, std::uint64_t id) {
        const Volume* volume = collider ? Volume::Of(*collider) : nullptr;
        // Ids are renewed whenever a collider starts running, so one that was stopped and started
        // again no longer matches its old touches.
        return volume && volume->Id() == id;
    };
    return isSame(first, ids.first) && isSame(second, ids.second);
}

void Touches::Note(const Volume& first, const Volume& second, Vec3 point, Vec3 normal) {
    // Ordering by id makes (7, 3) and (3, 7) the same pair; the normal turns with the swap.
    if (first.Id() > second.Id()) return Note(second, first, point, -normal);
    const std::pair ids{first.Id(), second.Id()};
    const auto place = std::ranges::lower_bound(mNow, ids, {}, &Touch::ids);
    // The first note of a step wins, so the point and normal come from the earliest substep that
    // saw the pair.
    if (place != mNow.end() && place->ids == ids) return;
    mNow.insert(place, {ids, first.Owner(), second.Owner(), point, normal, first.IsTrigger() || second.IsTrigger()});
}

bool Touches::IsAmong(const Touch& touch, const std::vector<Touch>& sorted) {
    return std::ranges::binary_search(sorted, touch.ids, {}, &Touch::ids);
}

void Touches::Report() {
    for (const Touch& touch : mNow) {
        // With pairs A and B before and B and C now, C begins and A ends. A new overlap is told
        // both that it began and that it is held in the same step.
        if (!IsAmong(touch, mBefore)) Tell(touch, Change::Began);
        if (touch.isOverlap) Tell(touch, Change::Held);
    }
    for (const Touch& touch : mBefore) {
        if (!IsAmong(touch, mNow)) Tell(touch, Change::Ended);
    }
    std::swap(mBefore, mNow);
    mNow.clear();
}

void Touches::Tell(const Touch& touch, Change change) {
    // If either collider has stopped running, neither side is told, not even of the end.
    if (!touch.IsIntact()) return;
    Collider& first = *touch.first;
    Collider& second = *touch.second;
    for (const Contact& contact :
         {Contact{first, second, touch.point, touch.normal}, Contact{second, first, touch.point, -touch.normal}}) {
        TellListenersOf(contact.own, [&](ContactListener& listener) {
            if (change == Change::Held) {
                listener.OnTriggerHeld(contact.other);
            } else if (touch.isOverlap) {
                change == Change::Began ? listener.OnTriggerEntered(contact.other)
                                        : listener.OnTriggerLeft(contact.other);
            } else {
                change == Change::Began ? listener.OnContactBegan(contact) : listener.OnContactEnded(contact);
            }
        });
    }
}

}  // namespace wb::physics::detail
