/*
 * Works on scene objects: merges renderer bounds, gives renderers their own material copies, walks
 * the hierarchy, rescales objects, spawns particle effects and resizes pictures. Lists of mesh
 * renderers pass through one null check before use. Scaling an object builds on the merged world
 * bounds, and timed removal of an effect goes through Invoke, so it depends on the effect's
 * component.
 */
#include "game/core/utilities/Utilities.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// Names the problem when a list holds a null entry, before the pointer is dereferenced.
engine::MeshRenderer& Checked(engine::MeshRenderer* renderer) {
    engine::Require(renderer != nullptr, "Utilities: a mesh renderer in the list is missing");
    return *renderer;
}

} // namespace

// Bounds

engine::Bounds Utilities::GetMeshRenderersBounds(std::span<engine::MeshRenderer* const> renderers) {
    if (renderers.empty()) throw std::out_of_range("Utilities::GetMeshRenderersBounds: no mesh renderers");
    // Starts from a real box, so the result covers the renderers and nothing else. An empty list
    // has no such box and throws.
    engine::Bounds bounds = Checked(renderers.front()).WorldBounds();
    for (engine::MeshRenderer* renderer : renderers)
        bounds.Encapsulate(Checked(renderer).WorldBounds());
    return bounds;
}

engine::Bounds Utilities::GetMeshRenderersBoundsFromOrigin(std::span<engine::MeshRenderer* const> renderers) {
    // The default box takes part in the result, and an empty list returns it instead of throwing.
    engine::Bounds bounds;
    for (engine::MeshRenderer* renderer : renderers)
        bounds.Encapsulate(Checked(renderer).WorldBounds());
    return bounds;
}

engine::Bounds Utilities::GetMeshRenderersLocalBounds(std::span<engine::MeshRenderer* const> renderers) {
    engine::Bounds bounds;
    for (engine::MeshRenderer* renderer : renderers)
        bounds.Encapsulate(Checked(renderer).LocalBounds());
    return bounds;
}

// Materials

std::vector<std::shared_ptr<engine::Material>>
Utilities::CreateMeshRendererMaterialInstances(std::span<engine::MeshRenderer* const> renderers) {
    std::vector<std::shared_ptr<engine::Material>> copies;
    for (engine::MeshRenderer* renderer : renderers) {
        std::vector<std::shared_ptr<engine::Material>> slots = Checked(renderer).SharedMaterials();
        for (std::shared_ptr<engine::Material>& slot : slots) {
            // An empty slot stays empty.
            if (!slot) continue;
            // A material used by two slots is copied twice, once for each, so that they can be
            // changed independently.
            slot = std::make_shared<engine::Material>(*slot);
            copies.push_back(slot);
        }
        // The whole slot list goes back in its old order. The returned list leaves out empty
        // slots, so its indices need not match slot numbers.
        renderer->SetMaterials(std::move(slots));
    }
    return copies;
}

std::vector<std::shared_ptr<engine::Material>>
Utilities::CreateMeshRendererFirstMaterialInstances(std::span<engine::MeshRenderer* const> renderers) {
    std::vector<std::shared_ptr<engine::Material>> copies;
    for (engine::MeshRenderer* renderer : renderers) {
        std::shared_ptr<engine::Material> shared = Checked(renderer).SharedMaterial();
        // Renderers without a material are skipped, so the result can be shorter than the input
        // and must not be matched to it by index.
        if (!shared) continue;
        auto copy = std::make_shared<engine::Material>(*shared);
        renderer->SetMaterial(copy);
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Hierarchy

std::vector<engine::SceneObject*> Utilities::GetChildObjects(const engine::Transform& parent) {
    std::vector<engine::SceneObject*> objects;
    // One extra place for the parent's own object, which comes first. Only direct children follow,
    // not deeper descendants.
    objects.reserve(static_cast<std::size_t>(parent.ChildCount()) + 1);
    objects.push_back(&parent.Owner());
    for (engine::Transform* child : parent.Children())
        objects.push_back(&child->Owner());
    return objects;
}

engine::Transform* Utilities::GetRootParent(const engine::Transform& transform) {
    engine::Transform* root = transform.Parent();
    // A transform without a parent gives null, not itself.
    if (root == nullptr) return nullptr;
    while (root->Parent() != nullptr)
        root = root->Parent();
    return root;
}

std::string Utilities::GetHierarchyPath(const engine::SceneObject* obj) {
    if (obj == nullptr) throw std::invalid_argument("Scene object is null");
    return HierarchyPathOf(*obj);
}

std::string Utilities::HierarchyPathOf(const engine::SceneObject& obj) {
    std::string path;
    // Climbs from the object to the root and puts each name in front, giving "/Root/Child/Leaf"
    // with a leading slash.
    for (const engine::SceneObject* o = &obj; o != nullptr; o = o->Parent())
        path.insert(0, "/" + o->Name());
    return path;
}

// Objects

void Utilities::SetInteractable(engine::RectTransform& rect, bool value) {
    engine::SceneObject& object = rect.Owner();
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    // The group is added on first use. Only raycast blocking is switched; nothing else on the
    // group is set here.
    if (group == nullptr) group = &object.AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(value);
}

void Utilities::NormalizeScale(engine::SceneObject* obj, float targetUnitSize) {
    if (obj == nullptr) {
        engine::Log::Error("Utilities.NormalizeScale: please provide a valid object");
        return;
    }
    const std::vector<engine::MeshRenderer*> renderers =
        obj->GetComponentsInChildren<engine::MeshRenderer>(engine::IncludeInactive::Yes);
    if (renderers.empty()) {
        engine::Log::Error(engine::Str("Utilities.NormalizeScale: no MeshRenderer found on '", obj->Name(),
                                       "' or its children"));
        return;
    }
    // The size is the diagonal of the world box, not its longest side: a box of 3 x 4 x 0 measures
    // 5, so a target of 1 multiplies the scale by 0.2.
    const float size = GetMeshRenderersBounds(renderers).Size().Magnitude();
    // Written as a negation so that NaN is rejected too; a zero size would make the division below
    // infinite.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        engine::Log::Error(engine::Str("Utilities.NormalizeScale: the renderers of '", obj->Name(),
                                       "' have no size to scale from"));
        return;
    }
    engine::Transform& transform = obj->GetTransform();
    const engine::Vector3 position = transform.Position();
    // Multiplies the current scale, because the measured size already includes it.
    transform.SetLocalScale(transform.LocalScale() * (targetUnitSize / size));
    // Puts the object back at the world position it had before scaling.
    transform.SetPosition(position);
}

// Spawns the template, attaches it to the parent, scales and plays it, and returns its particle
// system. With any killDelay other than KeepParticle the object is also destroyed after that many
// seconds, so callers should not hold the returned pointer beyond then.
engine::ParticleSystem* Utilities::DoParticle(std::string_view particleTemplate, engine::Vector3 position,
                                              engine::Quaternion rotation, float scaleMutipilier,
                                              float killDelay, engine::Transform* parent,
                                              bool worldPositionsStays) {
    engine::SceneObject& object =
        engine::SceneManager::Current().Instantiate(particleTemplate, position, rotation);
    engine::ParticleSystem* effect = object.GetComponent<engine::ParticleSystem>();
    if (effect == nullptr) {
        // The unusable copy is removed before the failure is reported, so it does not stay in the
        // scene.
        object.Destroy();
        engine::Require(false, engine::Str("Utilities::DoParticle: template '", particleTemplate,
                                           "' has no particle system on its root"));
    }
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(parent, worldPositionsStays);
    // Scaled after attaching, because keeping the world placement can rewrite the local scale. The
    // multiplier acts on whatever scale results.
    transform.SetLocalScale(transform.LocalScale() * scaleMutipilier);
    effect->Play();
    if (killDelay != KeepParticle) {
        // Bound to the effect: an effect deactivated before its time is kept.
        Invoke(
            *effect,
            [handle = engine::Handle<engine::SceneObject>(object)] {
                // The handle gives null if something else destroyed the object during the delay.
                if (engine::SceneObject* o = handle.Get()) o->Destroy();
            },
            killDelay);
    }
    object.SetTag("destroyOnInit");
    return effect;
}

engine::Picture Utilities::ResizeImage(const engine::Picture& texture, int targetX, int targetY) {
    engine::Require(targetX > 0 && targetY > 0, "Utilities::ResizeImage: the target size must be positive");
    engine::Picture resized(targetX, targetY);
    // An empty source has no texel to read, and its clamp limits would be negative. The result
    // keeps the requested size with its initial pixels.
    if (texture.IsEmpty()) return resized;
    const int width = texture.Width();
    const int height = texture.Height();
    // Blends the four texels around a point given in 0..1. Shrinking a width of 4 to 2, the first
    // pixel has u = 0.25, so x = 0.5 and texels 0 and 1 count half each. Shrinking 8 to 2 gives x
    // = 1.5 and uses texels 1 and 2 only; texels 0 and 3 have no influence.
    const auto sample = [&](float u, float v) {
        // Texel centres sit at half steps; edges clamp.
        const float x =
            engine::Mathf::Clamp(u * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
        const float y =
            engine::Mathf::Clamp(v * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
        const int x0 = static_cast<int>(x);
        const int y0 = static_cast<int>(y);
        // At the last column or row the neighbour is the texel itself, which keeps reads inside
        // the picture.
        const int x1 = std::min(x0 + 1, width - 1);
        const int y1 = std::min(y0 + 1, height - 1);
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        const engine::Color c00 = texture.GetPixel(x0, y0).ToColor();
        const engine::Color c10 = texture.GetPixel(x1, y0).ToColor();
        const engine::Color c01 = texture.GetPixel(x0, y1).ToColor();
        const engine::Color c11 = texture.GetPixel(x1, y1).ToColor();
        const auto mix = [](const engine::Color& a, const engine::Color& b, float f) {
            return engine::Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
                                 a.a + (b.a - a.a) * f};
        };
        // Mixes along x in both rows, then along y, and converts back to Color32 once at the end.
        return engine::Color32::FromColor(mix(mix(c00, c10, fx), mix(c01, c11, fx), fy));
    };
    for (int y = 0; y < targetY; ++y)
        for (int x = 0; x < targetX; ++x)
            resized.SetPixel(x, y,
                             sample((static_cast<float>(x) + 0.5f) / static_cast<float>(targetX),
                                    (static_cast<float>(y) + 0.5f) / static_cast<float>(targetY)));
    return resized;
}
