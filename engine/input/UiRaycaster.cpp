/*
 * Walks each enabled root canvas depth-first, gathers the graphics under the point as candidates,
 * sorts them top-most first and returns their results without the sort keys. One CanvasPass
 * travels by reference through a canvas's whole tree, so its running depth counts across siblings
 * and levels. All canvases append to the same candidate list, which is sorted once at the end.
 * Without a current SceneManager the result is empty.
 */
#include "engine/input/UiRaycaster.h"

#include <algorithm>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

struct Candidate {
    RaycastResult result;
    int modeRank = 0;    // 1 for overlay, 0 for canvases seen through a camera
    int canvasIndex = 0; // order of the root canvas
};

struct CanvasPass {
    Vector2 point;
    Camera* camera = nullptr;
    const Canvas* root = nullptr;
    int modeRank = 0;
    int canvasIndex = 0;
    int depth = 0;
    std::vector<Candidate>* out = nullptr;
};

void Visit(const SceneObject& object, CanvasPass& pass) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // A disabled nested canvas draws nothing below it.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        // Counted before the target, group and hit tests, so depth is the place among all enabled
        // graphics visited. With three of them and the middle one not a raycast target, the others
        // get 0 and 2.
        const int depth = pass.depth++;
        if (!graphic->RaycastTarget()) continue;
        if (!CanvasGroup::EffectiveBlocksRaycasts(object)) continue;
        if (!graphic->Raycast(pass.point, pass.camera)) continue;
        Candidate c;
        c.modeRank = pass.modeRank;
        c.canvasIndex = pass.canvasIndex;
        Canvas* own = graphic->GetCanvas();
        c.result.object = Handle<SceneObject>(object);
        c.result.graphic = Handle<Graphic>(graphic);
        c.result.canvas = Handle<Canvas>(own);
        c.result.eventCamera = Handle<Camera>(pass.camera);
        c.result.screenPosition = pass.point;
        c.result.depth = depth;
        c.result.sortingOrder = own ? own->SortingCanvas().SortingOrder() : pass.root->SortingOrder();
        std::optional<Vector3> world = RectTransformUtility::ScreenPointToWorldPointInRectangle(
            graphic->GetRectTransform(), pass.point, pass.camera);
        c.result.worldPosition = world.value_or(Vector3{});
        // Distance runs along the view direction, not straight to the point: a hit at (3, 0, 4)
        // from a camera at the origin facing +z gives 4.
        if (pass.camera && world) {
            const Transform& view = pass.camera->GetTransform();
            c.result.distance = Vector3::Dot(*world - view.Position(), view.Forward());
        }
        pass.out->push_back(c);
    }
    for (const Transform* child : object.GetTransform().Children())
        Visit(child->Owner(), pass);
}

// Each key decides only when those before it tie: through cameras, order 5 at distance 10 beats
// order 0 at distance 2. Depth restarts at 0 for each root canvas, so it is compared last, once
// both hits share a canvasIndex.
bool OnTop(const Candidate& a, const Candidate& b) {
    if (a.modeRank != b.modeRank) return a.modeRank > b.modeRank;
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    if (a.modeRank == 0 && a.result.distance != b.result.distance)
        return a.result.distance < b.result.distance;
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return a.result.depth > b.result.depth;
}

} // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Candidate> candidates;
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return {};
    int canvasIndex = 0;
    const std::vector<Canvas*>& canvases = scenes->CachedObjectsOfType<Canvas>();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (!canvas->Owner().ActiveInHierarchy() || !canvas->Enabled() || !canvas->IsRootCanvas()) continue;
        canvas->UpdateRootPlacement();
        Camera* camera = canvas->EventCamera();
        // Only world-space canvases are dropped for lacking a camera; any other canvas without one
        // is ranked as an overlay below.
        if (canvas->GetRenderMode() == RenderMode::WorldSpace && !camera) continue;
        CanvasPass pass;
        pass.point = screenPoint;
        pass.camera = camera;
        pass.root = canvas;
        pass.modeRank = camera ? 0 : 1;
        // Skipped canvases use up no index, and a later place in the cached list means a higher
        // one, which wins ties.
        pass.canvasIndex = canvasIndex++;
        pass.out = &candidates;
        Visit(canvas->Owner(), pass);
    }
    std::stable_sort(candidates.begin(), candidates.end(), OnTop);
    std::vector<RaycastResult> out;
    out.reserve(candidates.size());
    for (const Candidate& c : candidates)
        out.push_back(c.result);
    return out;
}

} // namespace engine
