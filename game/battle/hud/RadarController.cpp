/*
 * Keeps an icon at the edge of the screen for each registered target that is out of the camera's
 * view. Adding a target pairs it with an icon from the spares, or a new one; removing it sends the
 * icon back. LateUpdate derives a reference point, the side planes and the clip matrix from the
 * camera, and Place uses them to find where the line to each target leaves the view and to move,
 * show or hide its icon.
 */
#include "game/battle/hud/RadarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/PointerIcon.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/core/base/GameExceptions.h"

namespace {

// Turn of the icon on the left, right, bottom and top edge.
constexpr float EdgeRotations[4] = {90.0f, -90.0f, 180.0f, 0.0f};

} // namespace

void RadarController::Awake() {
    instance = engine::Handle<RadarController>(this);
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    // A negative count would turn into a huge size in the cast, so it is clamped to 0. With 3
    // reserved icons each list gets room for 24 entries, while Start makes 3 icons of each kind.
    const std::size_t reserve = static_cast<std::size_t>(std::max(reservedIcons, 0));
    enemyTransformIconPairs.reserve(reserve * 8); // a wave adds its units without growing the lists
    rocketTransformIconPairs.reserve(reserve * 8);
    spareEnemyIcons.reserve(reserve * 8);
    spareRocketIcons.reserve(reserve * 8);
}

void RadarController::Start() {
    // The battle's first targets find their icons made.
    for (int i = 0; i < reservedIcons; ++i) {
        ReturnIcon(Kind::Enemy, MakeIcon(Kind::Enemy));
        ReturnIcon(Kind::Rocket, MakeIcon(Kind::Rocket));
    }
}

void RadarController::OnDestroy() {
    // Clears the shared handle only when it names this radar or nothing alive, so a newer radar
    // that took it over in Awake stays registered.
    if (instance.Get() == this || instance.Get() == nullptr) instance = {};
}

void RadarController::AddEnemyToList(engine::Transform& target) {
    Add(Kind::Enemy, target);
}

void RadarController::RemoveEnemyFromList(engine::Transform& target) {
    Remove(Kind::Enemy, target);
}

void RadarController::AddRocketToList(engine::Transform& target) {
    Add(Kind::Rocket, target);
}

void RadarController::RemoveRocketFromList(engine::Transform& target) {
    Remove(Kind::Rocket, target);
}

void RadarController::ClearLists() {
    for (Pair& pair : enemyTransformIconPairs)
        ReturnIcon(Kind::Enemy, pair.icon.Get());
    for (Pair& pair : rocketTransformIconPairs)
        ReturnIcon(Kind::Rocket, pair.icon.Get());
    enemyTransformIconPairs.clear();
    rocketTransformIconPairs.clear();
}

PointerIcon* RadarController::IconOf(const engine::Transform& target) const {
    for (const std::vector<Pair>* pairs : {&enemyTransformIconPairs, &rocketTransformIconPairs})
        for (const Pair& pair : *pairs)
            if (pair.target.Get() == &target) return pair.icon.Get();
    return nullptr;
}

void RadarController::Add(Kind kind, engine::Transform& target) {
    std::vector<Pair>& pairs = kind == Kind::Enemy ? enemyTransformIconPairs : rocketTransformIconPairs;
    for (const Pair& pair : pairs)
        if (pair.target.Get() == &target) return; // one icon per target
    // The pair is added even when TakeIcon gives null, so the target is still followed.
    pairs.push_back(
        {engine::Handle<engine::Transform>(&target), engine::Handle<PointerIcon>(TakeIcon(kind))});
}

void RadarController::Remove(Kind kind, engine::Transform& target) {
    std::vector<Pair>& pairs = kind == Kind::Enemy ? enemyTransformIconPairs : rocketTransformIconPairs;
    auto it =
        std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.target.Get() == &target; });
    if (it == pairs.end()) return;
    ReturnIcon(kind, it->icon.Get());
    pairs.erase(it);
}

PointerIcon* RadarController::TakeIcon(Kind kind) {
    std::vector<engine::Handle<PointerIcon>>& spares =
        kind == Kind::Enemy ? spareEnemyIcons : spareRocketIcons;
    // A spare may have been destroyed with its object, so dead handles are dropped until a live
    // one turns up.
    while (!spares.empty()) {
        PointerIcon* icon = spares.back().Get();
        spares.pop_back();
        if (icon == nullptr) continue;
        icon->Owner().SetActive(true);
        icon->ResetIcon();
        return icon;
    }
    return MakeIcon(kind);
}

PointerIcon* RadarController::MakeIcon(Kind kind) {
    const std::string& name = kind == Kind::Enemy ? enemyIconTemplate : rocketIconTemplate;
    if (name.empty()) return nullptr; // a radar without icons only follows its targets
    engine::SceneObject& made = engine::SceneManager::Current().Instantiate(name, &Owner());
    PointerIcon* icon = made.GetComponent<PointerIcon>();
    if (icon == nullptr)
        throw InspectorInitializationException("RadarController: the icon template " + name +
                                               " has no PointerIcon");
    // Switches the images off here too, because Awake may have run before the template filled the
    // image list.
    icon->ResetIcon();
    return icon;
}

void RadarController::ReturnIcon(Kind kind, PointerIcon* icon) {
    if (icon == nullptr) return;
    icon->ResetIcon();
    icon->Owner().SetActive(false);
    (kind == Kind::Enemy ? spareEnemyIcons : spareRocketIcons).emplace_back(icon);
}

RadarController::EdgePoint RadarController::FindEdgePoint(engine::Vector3 reference, engine::Vector3 toTarget,
                                                          const engine::FrustumPlanes& frustum) {
    return FindEdgePoint(SidePlanes::Of(reference, frustum), toTarget, toTarget.Magnitude());
}

RadarController::SidePlanes RadarController::SidePlanes::Of(engine::Vector3 reference,
                                                            const engine::FrustumPlanes& frustum) {
    SidePlanes sides;
    // The first four planes are left, right, bottom and top, the order of EdgeRotations. Their
    // normals point into the view, so a reference inside it has positive distances.
    for (std::size_t i = 0; i < 4; ++i) {
        sides.normals[i] = frustum[i].normal;
        sides.distances[i] = frustum[i].GetDistanceToPoint(reference);
    }
    return sides;
}

// Follows the ray from the reference point to the target and finds the first side plane it
// crosses. With a distance of 5 and along of -0.5 the plane is hit at 10: a target 25 away is
// outside and its icon goes to 10, one 6 away is inside and keeps 6. A plane the ray moves away
// from gives a negative hit and is skipped.
RadarController::EdgePoint RadarController::FindEdgePoint(const SidePlanes& sides, engine::Vector3 toTarget,
                                                          float length) {
    const engine::Vector3 direction = length > ZeroLength ? toTarget / length : engine::Vector3::Zero();
    float best = std::numeric_limits<float>::infinity();
    int edge = -1;
    for (int i = 0; i < 4; ++i) {
        const float along = engine::Vector3::Dot(sides.normals[static_cast<std::size_t>(i)], direction);
        if (engine::Mathf::Approximately(along, 0.0f)) continue;
        const float hit = -sides.distances[static_cast<std::size_t>(i)] / along;
        if (hit > 0.0f && hit < best) {
            best = hit;
            edge = i;
        }
    }
    EdgePoint point;
    // No plane hit, as with a zero direction, counts as inside: the distance equals the length.
    point.distance = edge < 0 ? length : std::min(std::max(best, 0.0f), length);
    point.rotation = edge < 0 ? 0.0f : EdgeRotations[edge];
    point.outside = length > point.distance;
    return point;
}

// Runs after the frame's Update calls, so movement made there is already seen. Both Place calls
// read the values set here. Without a camera the icons stay as they were.
void RadarController::LateUpdate() {
    const BattleCameraController* controller = BattleCameraController::Instance();
    const engine::Camera* camera = controller != nullptr ? controller->cam.Get() : nullptr;
    if (camera == nullptr) return;
    const engine::Transform& view = camera->GetTransform();
    // The side planes of a perspective camera meet in its own position, where each distance is 0
    // and no plane gives a positive hit, so the rays start in front of it.
    playerPos = view.Position() + view.Forward() * ReferenceDistance;
    planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    worldToClip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    sidePlanes = SidePlanes::Of(playerPos, planes);
    Place(Kind::Enemy);
    Place(Kind::Rocket);
}

// Dividing by w gives -1 to 1 across the screen, and the rest maps that to 0 to 1: clip.x 2 with w
// 4 becomes 0.5 and then 0.75.
engine::Vector2 RadarController::ViewportPoint(engine::Vector3 world) const {
    const engine::Vector4 clip = worldToClip * engine::Vector4{world.x, world.y, world.z, 1.0f};
    float w = clip.w;
    if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f; // a point in the camera's own plane
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f};
}

void RadarController::Place(Kind kind) {
    std::vector<Pair>& pairs = kind == Kind::Enemy ? enemyTransformIconPairs : rocketTransformIconPairs;
    const engine::RectTransform* rect = rectTransform.Get();
    const engine::Vector2 size = rect != nullptr ? rect->GetRect().Size() : engine::Vector2{};
    for (std::size_t i = 0; i < pairs.size();) {
        Pair& pair = pairs[i];
        const engine::Transform* target = pair.target.Get();
        if (target == nullptr) { // destroyed without being removed: its icon goes too
            ReturnIcon(kind, pair.icon.Get());
            pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Advanced only for a pair that stays; after an erase the next pair has moved to the same
        // index.
        ++i;
        PointerIcon* icon = pair.icon.Get();
        if (icon == nullptr) continue;
        const engine::Vector3 toTarget = target->Position() - playerPos;
        const float length = toTarget.Magnitude();
        const EdgePoint edge = FindEdgePoint(sidePlanes, toTarget, length);
        // An icon that is hidden and stays hidden shows nothing wherever it is.
        if (!edge.outside && !icon->isShown && !icon->IsAnimating()) continue;
        const engine::Vector3 direction = length > ZeroLength ? toTarget / length : engine::Vector3::Zero();
        // For a target inside the view this is the target's own place, so a shrinking icon follows
        // it.
        const engine::Vector2 viewport = ViewportPoint(playerPos + direction * edge.distance);
        // Turns 0 to 1 into units from the centre: 0.75 on a width of 1920 gives 480.
        icon->SetIconPosition({(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y}, edge.rotation);
        if (edge.outside)
            icon->Show();
        else
            icon->Hide();
    }
}
