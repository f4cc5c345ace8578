/*
 * Checks that a DissolveEffect carries one amount into a float property of all its materials. The
 * amount either moves over time through AnimateTo, which needs frames to be stepped, or is set at
 * once through SetAmount. Materials may be handed over directly or collected from renderers below
 * the effect, and late arrivals receive the current amount.
 */
#include "engine/render/effects/DissolveEffect.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Tolerance = 1e-3f;

class DissolveEffectTest : public EngineTest {
protected:
    DissolveEffect& MakeEffect() {
        DissolveEffect& effect = TestScene().CreateObject("Skin").AddComponent<DissolveEffect>();
        effect.SetMaterials({body, barrel});
        return effect;
    }

    // Kept by the fixture so that tests can read back what the effect wrote into them.
    std::shared_ptr<Material> body = Material::Create("Body");
    std::shared_ptr<Material> barrel = Material::Create("Barrel");
};

} // namespace

TEST_F(DissolveEffectTest, AnimatesTheAmountIntoEveryMaterialOverTime) {
    DissolveEffect& effect = MakeEffect();
    int completions = 0;
    // The counter is captured by reference and declared first, so it outlives the subscription.
    Subscription onDone = effect.Completed().Subscribe([&] { ++completions; });
    effect.AnimateTo(1.0f, 0.5f);
    EXPECT_TRUE(effect.IsAnimating());
    // 15 frames are 0.25 s, half of the 0.5 s asked for, and the amount moves linearly.
    Step(15);
    EXPECT_NEAR(effect.Amount(), 0.5f, Tolerance);
    EXPECT_NEAR(body->GetFloat(DissolveEffect::DefaultProperty), 0.5f, Tolerance);
    EXPECT_NEAR(barrel->GetFloat(DissolveEffect::DefaultProperty), 0.5f, Tolerance);
    EXPECT_EQ(completions, 0);

    // One frame more than needed, so rounding cannot leave the animation just short of its end.
    Step(16);
    EXPECT_FALSE(effect.IsAnimating());
    EXPECT_FLOAT_EQ(effect.Amount(), 1.0f);
    EXPECT_FLOAT_EQ(body->GetFloat(DissolveEffect::DefaultProperty), 1.0f);
    EXPECT_EQ(completions, 1);

    effect.AnimateTo(0.25f, 0.3f); // back down, from where it stands
    Step(9);
    // Halfway through 0.3 s, the drop from 1 to 0.25 has covered half of 0.75, which leaves 0.625.
    EXPECT_NEAR(effect.Amount(), 1.0f - 0.75f * 0.5f, Tolerance);
    effect.AnimateTo(0.0f, 0.0f); // zero time: at once
    EXPECT_FLOAT_EQ(effect.Amount(), 0.0f);
    // The interrupted fade to 0.25 raised no completion; the second one comes from the immediate
    // change.
    EXPECT_EQ(completions, 2);
}

TEST_F(DissolveEffectTest, SetAmountClampsStopsTheAnimationAndReachesLateMaterials) {
    DissolveEffect& effect = MakeEffect();
    effect.AnimateTo(1.0f, 1.0f);
    effect.SetAmount(1.7f);
    EXPECT_FALSE(effect.IsAnimating());
    EXPECT_FLOAT_EQ(effect.Amount(), 1.0f);
    effect.SetAmount(0.4f);
    // Half a second would have shown movement if the one-second animation were still running.
    Step(30);
    EXPECT_FLOAT_EQ(effect.Amount(), 0.4f);

    auto late = Material::Create("Late");
    effect.AddMaterial(late);
    // A null material is ignored, so the count stays at three.
    effect.AddMaterial(nullptr);
    EXPECT_EQ(effect.Materials().size(), 3u);
    EXPECT_FLOAT_EQ(late->GetFloat(DissolveEffect::DefaultProperty), 0.4f);

    // The current amount is written under the new name straight away, without another SetAmount.
    effect.SetPropertyName("_Cutoff");
    EXPECT_FLOAT_EQ(body->GetFloat("_Cutoff"), 0.4f);
}

TEST_F(DissolveEffectTest, TakesTheOwnMaterialsOfRenderersBelowIt) {
    DissolveEffect& effect = TestScene().CreateObject("Part").AddComponent<DissolveEffect>();
    SceneObject& piece = TestScene().CreateObject("Piece", &effect.Owner());
    Renderer& renderer = piece.AddComponent<Renderer>();
    renderer.SetSharedMaterial(body);
    // Set while the effect still has no materials, so the value must be applied when they are
    // collected.
    effect.SetAmount(0.6f);
    effect.AddRendererMaterials();
    ASSERT_EQ(effect.Materials().size(), 1u);
    // The renderer's own copy changes; the shared material is left alone.
    EXPECT_FLOAT_EQ(renderer.GetMaterial()->GetFloat(DissolveEffect::DefaultProperty), 0.6f);
    // The property was never written to the shared material, which shows that the effect took the
    // renderer's copy.
    EXPECT_FALSE(body->HasProperty(DissolveEffect::DefaultProperty));
}
