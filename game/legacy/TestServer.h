#pragma once

#include "engine/core/Component.h"

namespace wb::game {

/// Tries the game server's challenge records with a sample. For a scene that a developer sets up.
class TestServer final : public Component {
public:
    void Create();
    void Query();
    void UpdateRecord() {}
};

class TestCompression final : public Component {};

}  // namespace wb::game
