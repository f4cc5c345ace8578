#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

// A fresh engine with the process-wide render state (screen, quality, pipeline, render
// settings) back at its defaults before and after each test.
class RenderTest : public EngineTest {
protected:
    RenderTest() { ResetRenderState(); }
    ~RenderTest() override { ResetRenderState(); }

    static void ResetRenderState() {
        engine::Screen::Reset();
        engine::QualitySettings::Reset();
        engine::RenderPipeline::Reset();
        engine::RenderSettings::Reset();
    }

    engine::Camera& MakeCamera(std::string name, engine::Vector3 position = {},
                               engine::Quaternion rotation = engine::Quaternion::Identity()) {
        engine::SceneObject& object = TestScene().CreateObject(std::move(name));
        object.GetTransform().SetPositionAndRotation(position, rotation);
        return object.AddComponent<engine::Camera>();
    }
};

// Vector comparison with a tolerance scaled to the size of the values.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    float scale = std::max(1.0f, expected.Magnitude());
    EXPECT_NEAR(actual.x, expected.x, tolerance * scale);
    EXPECT_NEAR(actual.y, expected.y, tolerance * scale);
    EXPECT_NEAR(actual.z, expected.z, tolerance * scale);
}
