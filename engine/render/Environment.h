#pragma once

#include "engine/core/Math.h"
#include "engine/render/Listed.h"

/// The components of Prefabs/Environment, which every 3D scene includes. Their public members are their template
/// fields and may change at any time. Of each kind, the one enabled last counts.
namespace wb::render {

/// Shines along its object's forward. Without one the light is these defaults, from above.
class Sun : public Listed<Sun> {
public:
    Color color = Color::FromBytes(100, 90, 64);
    Color skyLight = Color::FromBytes(212, 210, 224);     ///< what reaches upward faces in the shade
    Color groundLight = Color::FromBytes(182, 174, 178);  ///< the same for downward faces

    void Configure(Fields& field) override;
};

/// A gradient with drifting clouds, and the haze in which far things fade into it. Without one, these defaults.
class Sky : public Listed<Sky> {
public:
    Color zenith = Color::FromBytes(40, 128, 230);
    Color horizon = Color::FromBytes(204, 234, 248);
    float cloudOpacity = 1;
    float hazeStart = 50;  ///< metres; both distances shrink and grow with the quality level
    float hazeEnd = 260;   ///< nothing is drawn beyond it

    void Configure(Fields& field) override;
};

/// An endless sheet of water at its object's height. The waves are only a look: the surface is flat.
class Water : public Listed<Water> {
public:
    Color shallow = Color::FromBytes(38, 208, 204);
    Color deep = Color::FromBytes(4, 134, 172);
    float choppiness = 1;

    float Level() const;

    void Configure(Fields& field) override;
};

}  // namespace wb::render
