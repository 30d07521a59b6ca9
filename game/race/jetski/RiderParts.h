#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace wb::render {
class MeshRenderer;
}

namespace wb::game {

/// Marks the rider's object.
class Rider : public Component {};

/// Dresses the rider in the outfit of the selected jet ski. An outfit is a palette of the rider's model.
class RiderTexturePicker : public Component {
public:
    void Configure(Fields& field) override;

private:
    void OnCreated() override;

    Handle<render::MeshRenderer> m_renderer;
    std::vector<std::string> m_riderTextures;
};

/// Dresses a rider in the menus in one fixed outfit.
class UIRiderTexturePicker : public Component {
public:
    void Configure(Fields& field) override;

private:
    void OnEnabled() override;

    Handle<render::MeshRenderer> m_renderer;
    std::string m_riderTexture;
};

/// Keeps its object under one object, just below the height of another.
class MoveWithJetSki : public Component {
public:
    void Configure(Fields& field) override;

private:
    void OnFrame() override;

    Handle<Object> m_targetPosition;
    Handle<Object> m_targetHeight;
};

}  // namespace wb::game
