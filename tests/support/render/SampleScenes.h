#pragma once

#include <string>

#include "engine/core/Object.h"

namespace wb::test {

constexpr float kWaterLevel = -2.6f;
constexpr float kRideHeight = kWaterLevel + 0.47f;

/// The yardstick for frame rates: sky, water and 150 moving boxes, with its camera.
void BuildBareScene();

/// 400 m of straight canal along -z with a jet ski cruising down it, and a chase camera. Returns the jet ski.
Object& BuildSampleCanal();

/// A jet ski and its rider that only stand there.
Object& MakeRacer(int index, Vec3 position, float yaw, Object* parent = nullptr);

/// One of Prefabs/Effects.
Object& AttachEffect(const std::string& name, Object& parent, Vec3 localPosition);

}  // namespace wb::test
