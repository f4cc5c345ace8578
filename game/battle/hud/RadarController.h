#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

class PointerIcon;

// The radar: an icon pinned to the screen edge for every enemy unit and enemy rocket out of
// view, pointing toward it. Each frame every target is looked at from a point 10 ahead of the
// battle camera; the ray toward it leaves the view through one of the four side planes, and the
// icon sits at that exit point's place on the screen, turned toward the edge, shown while the
// target lies beyond it.
//
// A target destroyed without being removed leaves the radar with its icon.
// Icons come from the enemy or rocket template. A removed target's icon is kept (inactive) and
// given to the next target, so that a wave's units come onto the radar without making objects.
class RadarController : public engine::Component {
public:
    static constexpr float ReferenceDistance = 10.0f; // ahead of the camera
    static constexpr float ZeroLength = 1e-5f;

    // Where the icon of a target goes: its distance from the reference point along the ray
    // (the target's own distance when it is in view) and its turn about the screen axis.
    struct EdgePoint {
        float distance = 0.0f;
        float rotation = 0.0f;
        bool outside = false; // the target lies beyond the edge: the icon is shown
    };

    // Set when the radar's object is created, not a scene lookup.
    static RadarController* Instance() { return instance.Get(); }

    // Authored
    std::string enemyIconTemplate;
    std::string rocketIconTemplate;
    int reservedIcons = 16; // icons of each kind made before the battle needs them

    static constexpr auto Fields() {
        using R = RadarController;
        return engine::JsonFields<R>("RadarController",
                                     engine::Field("enemyIconTemplate", &R::enemyIconTemplate),
                                     engine::Field("rocketIconTemplate", &R::rocketIconTemplate),
                                     engine::Field("reservedIcons", &R::reservedIcons));
    }

    engine::Handle<engine::RectTransform> rectTransform;

    void AddEnemyToList(engine::Transform& target);
    void RemoveEnemyFromList(engine::Transform& target);
    void AddRocketToList(engine::Transform& target);
    void RemoveRocketFromList(engine::Transform& target);
    void ClearLists();

    std::size_t EnemyCount() const { return enemyTransformIconPairs.size(); }
    std::size_t RocketCount() const { return rocketTransformIconPairs.size(); }
    // The icon of a target on the radar, or nullptr.
    PointerIcon* IconOf(const engine::Transform& target) const;

    // The edge point of a target `toTarget` away from the reference point, against the view's
    // planes (left, right, bottom, top first).
    static EdgePoint FindEdgePoint(engine::Vector3 reference, engine::Vector3 toTarget,
                                   const engine::FrustumPlanes& frustum);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The four side planes and the reference point's distance to each, the same for every target
    // of a frame.
    struct SidePlanes {
        std::array<engine::Vector3, 4> normals{};
        std::array<float, 4> distances{};
        static SidePlanes Of(engine::Vector3 reference, const engine::FrustumPlanes& frustum);
    };
    struct Pair {
        engine::Handle<engine::Transform> target;
        engine::Handle<PointerIcon> icon;
    };
    enum class Kind { Enemy, Rocket };

    static EdgePoint FindEdgePoint(const SidePlanes& sides, engine::Vector3 toTarget, float length);
    void Add(Kind kind, engine::Transform& target);
    void Remove(Kind kind, engine::Transform& target);
    PointerIcon* TakeIcon(Kind kind);
    PointerIcon* MakeIcon(Kind kind);
    void ReturnIcon(Kind kind, PointerIcon* icon);
    void Place(Kind kind);
    // The camera's viewport point of a world point, through this frame's matrices.
    engine::Vector2 ViewportPoint(engine::Vector3 world) const;

    static inline engine::Handle<RadarController> instance;
    std::vector<Pair> enemyTransformIconPairs;
    std::vector<Pair> rocketTransformIconPairs;
    std::vector<engine::Handle<PointerIcon>> spareEnemyIcons;
    std::vector<engine::Handle<PointerIcon>> spareRocketIcons;
    // Per frame
    engine::Vector3 playerPos;
    engine::FrustumPlanes planes{};
    engine::Matrix4x4 worldToClip;
    SidePlanes sidePlanes;
};
