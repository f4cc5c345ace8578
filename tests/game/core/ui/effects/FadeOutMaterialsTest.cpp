/*
 * Checks that waking an object with the fade component gives its renderer one material copy per
 * slot, and that the copies turn transparent while the shared originals keep their alpha.
 */
#include "game/core/ui/effects/FadeOutMaterials.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

using FadeOutMaterialsTest = GameTest;

TEST_F(FadeOutMaterialsTest, EverySlotGetsItsOwnCopyThatFadesOutAfterTheDelay) {
    auto shared = Material::Create("Hull");
    shared->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto other = Material::Create("Glass");

    SceneObject& object = TestScene().CreateObject("Wreck");
    // The object stays inactive until the renderer's materials and the component's handle and
    // times are set, because the swap to copies is expected on activation, before any step runs.
    object.SetActive(false);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials({shared, other});
    auto& fade = object.AddComponent<FadeOutMaterials>();
    fade.meshRenderer = Handle<MeshRenderer>(&renderer);
    fade.fadeOutDelay = 0.5f;
    fade.fadeOutDuration = 1.0f;
    object.SetActive(true);

    const std::vector<std::shared_ptr<Material>> copies = renderer.SharedMaterials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], shared);
    EXPECT_NE(copies[1], other);
    EXPECT_EQ(copies[0]->Name(), "Hull");

    Step(24); // 0.4 s: still waiting
    EXPECT_FLOAT_EQ(copies[0]->GetColor().a, 1.0f);
    Step(36); // 1.0 s: half way
    EXPECT_GT(copies[0]->GetColor().a, 0.0f);
    EXPECT_LT(copies[0]->GetColor().a, 1.0f);
    // That makes 100 steps, about 1.67 s, which is past the end of the fade at 0.5 + 1.0 = 1.5 s.
    Step(40);
    for (const auto& copy : copies)
        EXPECT_FLOAT_EQ(copy->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(copies[0]->GetColor().r, 0.2f);
    // The shared materials are left alone.
    EXPECT_FLOAT_EQ(shared->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(other->GetColor().a, 1.0f);
}
