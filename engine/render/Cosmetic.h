#pragma once

#include "engine/render/Listed.h"

namespace wb::render {

/// Motion that is only for show, such as a coin's spin. It is worked out just before a picture is drawn, so it costs
/// nothing while nobody looks. It must follow from the time alone, and move nothing that the game measures.
class Cosmetic : public Listed<Cosmetic> {
public:
    virtual void BeforeDraw() = 0;
};

}  // namespace wb::render
