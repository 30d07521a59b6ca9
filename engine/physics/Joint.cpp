/*
 * Owns the link that ties two bodies together while a connected body is set. Making a link records
 * the current poses as the rest pose, so setting the same body again starts from a new one.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/detail/Link.h"

namespace wb::physics {

WB_REGISTER_COMPONENT(Joint);

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(Body* body) {
    mConnectedBody = body;
    mLink.reset();
    if (body) mLink = std::make_unique<detail::Link>(*this, *body);
}

void Joint::Configure(Fields& field) {
    field("connectedBody", mConnectedBody);
    field("axis", mSettings.axis);
    field("secondaryAxis", mSettings.secondaryAxis);
    field("xMin", mSettings.xMin);
    field("xMax", mSettings.xMax);
    field("yMax", mSettings.yMax);
    field("zMax", mSettings.zMax);
    field("spring", mSettings.wholeDrive.spring);
    field("damper", mSettings.wholeDrive.damper);
}

void Joint::OnCreated() {
    // A link already made by a script keeps its body and rest pose.
    if (!mLink) SetConnectedBody(mConnectedBody);
}

void Joint::OnDestroyed() {
    mLink.reset();
}

}  // namespace wb::physics
