#pragma once

#include <vector>

#include "engine/ui/View.h"

namespace wb::game {

/// The rider's health as a row of segments that blinks when it changes.
class HealthBar : public ui::Controller {
public:
    /// A share of full health, 0 to 1.
    void SetHealthLevel(float healthLevel);

private:
    void Bind(ui::View& view) override;

    std::vector<Handle<ui::Widget>> m_healthBarItems;
};

/// Blinks an object whenever the health, counted in segments, changes.
class BlinkHealthBar : public Component {
public:
    static constexpr int totalHealthBars = 14;

    explicit BlinkHealthBar(Object& fill) : HealthFillGO(fill) {}

private:
    void OnEnabled() override { HealthFillGO->SetActive(true); }
    void OnStart() override { oldHealth = HealthInSegments(); }
    void OnFrame() override;
    static int HealthInSegments();
    Routine Blink();

    Handle<Object> HealthFillGO;
    int oldHealth = 0;
};

/// Fades its widget in and out three times: a while after the start, and whenever it is told to.
class healthbarnotification : public Component {
public:
    void ShowNotification();

    int count = 0;  ///< fades so far; 0 while it rests

private:
    void OnStart() override;
    void HideNotification();

    float delay = 0.3f;  // seconds for each fade
};

}  // namespace wb::game
