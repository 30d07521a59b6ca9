#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Controls.h"

namespace wb::game {

/// Hands the back key to another component, as the message `methodToCall` (see `Component::Accept`).
class BackButtonSupport final : public Component {
public:
    void Configure(Fields& field) override;

    Handle<Object> classRefGO;
    std::string className;
    std::string methodToCall;

private:
    void OnFrame() override;
};

/// On a button: a tap hides an object.
class DefaultOnOK final : public Component {
public:
    explicit DefaultOnOK(Object* disableObject = nullptr) : m_disableObject(disableObject) {}
    void Configure(Fields& field) override;

private:
    void OnCreated() override;

    Handle<Object> m_disableObject;
};

/// On a label: shows a score with eight digits.
class ScoreHanler final : public Component {
public:
    void UpadteScore(std::int64_t score);

private:
    void OnBuild() override { m_uilevel = Owner().Get<ui::Label>(); }
    void OnStart() override { m_uilevel->SetText("0"); }

    Handle<ui::Label> m_uilevel;
};

/// Stretches an object that was drawn for a 4:3 screen to the screen's width.
class WidthHandler final : public Component {
    void OnStart() override;
};

class PListManager {};

}  // namespace wb::game
