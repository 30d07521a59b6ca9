/*
 * Ties the public members of the three environment components to the field names in their
 * templates, and reads the water's height from its object at each call, so the surface follows
 * when the object moves.
 */
#include "engine/render/Environment.h"

#include "engine/core/Fields.h"

namespace wb::render {

WB_REGISTER_COMPONENT(Sun);
WB_REGISTER_COMPONENT(Sky);
WB_REGISTER_COMPONENT(Water);

void Sun::Configure(Fields& field) {
    field("color", color);
    field("skyLight", skyLight);
    field("groundLight", groundLight);
}

void Sky::Configure(Fields& field) {
    field("zenith", zenith);
    field("horizon", horizon);
    field("cloudOpacity", cloudOpacity);
    field("hazeStart", hazeStart);
    field("hazeEnd", hazeEnd);
}

void Water::Configure(Fields& field) {
    field("shallow", shallow);
    field("deep", deep);
    field("choppiness", choppiness);
}

float Water::Level() const {
    return Owner().Position().y;
}

}  // namespace wb::render
