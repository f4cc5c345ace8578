/*
 * Checks what SetCurrentCardSkinConfig does to mesh renderers and to the pooled projectiles of a
 * weapon, and that the default gun model comes with a handler already wired. The first two tests
 * fill the handler's public handles by hand, pass it a config and read the shared materials back
 * from the renderers. The projectile test also goes through the pooler, because such a skin has to
 * reach objects built later from a template.
 */
#include "game/weapons/core/SkinMaterialHandler.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/core/base/GameExceptions.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/projectiles/CannonBullet.h"
#include "game/weapons/templates/WeaponTemplates.h"
#include "tests/game/weapons/WeaponTest.h"

namespace {

using engine::Material;

std::shared_ptr<Material> Named(const char* name) {
    return Material::Create(name);
}

class SkinMaterials : public WeaponTest {
protected:
    // Every slot starts as "Original", so a slot that a skin left alone can be told by its name
    // afterwards.
    engine::MeshRenderer& RendererWithSlots(int slots) {
        engine::SceneObject& object = TestScene().CreateObject("Part");
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<Material>> own;
        for (int i = 0; i < slots; ++i)
            own.push_back(Named("Original"));
        renderer.SetSharedMaterials(own);
        return renderer;
    }
    // Gives the names in slot order. Each material is dereferenced, so a renderer with an empty
    // slot must not be passed in.
    std::vector<std::string> Names(const engine::MeshRenderer& renderer) {
        std::vector<std::string> names;
        for (const auto& material : renderer.SharedMaterials())
            names.push_back(material->Name());
        return names;
    }
    SkinMaterialHandler& Handler() {
        return TestScene().CreateObject("Model").AddComponent<SkinMaterialHandler>();
    }
};

} // namespace

TEST_F(SkinMaterials, SlotMaterialsContinueAcrossRenderersAndOneMaterialGoesOnEveryRenderer) {
    SkinMaterialHandler& handler = Handler();
    engine::MeshRenderer& first = RendererWithSlots(2);
    engine::MeshRenderer& second = RendererWithSlots(3);
    handler.meshRenderers = {engine::Handle<engine::MeshRenderer>(&first),
                             engine::Handle<engine::MeshRenderer>(&second)};
    CardSkinConfig skin;
    // Five materials for 2 + 3 slots: the list is used up in handle order, so the second renderer
    // goes on at m2 instead of starting again at m0.
    for (const char* name : {"m0", "m1", "m2", "m3", "m4"})
        skin.materials.push_back(Named(name));
    handler.SetCurrentCardSkinConfig(skin);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"m0", "m1"}));
    EXPECT_EQ(Names(second), (std::vector<std::string>{"m2", "m3", "m4"}));

    // The config still holds its five slot materials, so this also shows that the flag makes the
    // single material win over the list.
    skin.IsOneMaterialForAll = true;
    skin.material = Named("one");
    handler.SetCurrentCardSkinConfig(skin);
    EXPECT_EQ(first.SharedMaterial(), skin.material);
    EXPECT_EQ(second.SharedMaterial(), skin.material); // shared, not copied
}

TEST_F(SkinMaterials, AProjectileSkinReskinsProjectilesMadeAfterwardsAndNeedsOneMaterial) {
    sceneManager.RegisterTemplate("SkinnedBullet", [](engine::SceneObject& root) {
        root.AddComponent<CannonBullet>();
        root.GetScene().CreateObject("Body", &root).AddComponent<engine::MeshRenderer>();
    });
    engine::SceneObject& gun = TestScene().CreateObject("Gun");
    Cannon& cannon = gun.AddComponent<Cannon>();
    cannon.SetProjectileExternally("SkinnedBullet");
    SkinMaterialHandler& handler = Handler();
    handler.doesSkinAppliesToProjectile = true;
    handler.projectileBasedWeaponsToApplySkin = {engine::Handle<ProjectileBasedWeapon>(&cannon)};
    engine::MeshRenderer& own = RendererWithSlots(1);
    handler.meshRenderers = {engine::Handle<engine::MeshRenderer>(&own)};

    // Taking and releasing one bullet leaves an idle instance that was built before the skin.
    // Without it, the later check for zero idle bullets would hold for a pool that was never used.
    IPoolable* idle = pooler->GetPoolable("SkinnedBullet");
    pooler->ReleasePoolable(*idle);
    ASSERT_EQ(pooler->IdleCount("SkinnedBullet"), 1u);

    CardSkinConfig skin;
    // A list of slot materials is not enough for a projectile skin: without the one-material flag
    // the handler throws.
    skin.materials = {Named("slot")};
    EXPECT_THROW(handler.SetCurrentCardSkinConfig(skin), GameLogicException);

    skin.IsOneMaterialForAll = true;
    skin.material = Named("projectile skin");
    handler.SetCurrentCardSkinConfig(skin);
    EXPECT_EQ(pooler->IdleCount("SkinnedBullet"), 0u); // the old looks are gone
    // The pool is empty now, so this call has to build a new bullet. The result is only an
    // IPoolable, and the cast across to Component gives access to its scene object, or null if it
    // is not a component.
    auto* made = dynamic_cast<engine::Component*>(pooler->GetPoolable("SkinnedBullet"));
    ASSERT_NE(made, nullptr);
    auto* body = made->Owner().GetComponentInChildren<engine::MeshRenderer>(engine::IncludeInactive::Yes);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SharedMaterial(), skin.material);
    EXPECT_EQ(Names(own), std::vector<std::string>{"Original"}); // the model keeps its look
}

TEST_F(SkinMaterials, TheDefaultCannonTurretCarriesAHandlerOverItsBarrels) {
    // Instantiate finds the model by its template name, so registration has to succeed first.
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    engine::SceneObject& model = sceneManager.Instantiate(WeaponTemplates::DefaultGunModel);
    auto* wrapper = model.GetComponent<WeaponXYRotationWrapper>();
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->skinMaterialHandler.Get(), nullptr);
    EXPECT_EQ(wrapper->skinMaterialHandler->meshRenderers.size(), 2u);
}
