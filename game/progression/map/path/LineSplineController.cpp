/*
 * Copies evenly spaced samples of the scene's curve into the line at z = 0, setting the count
 * first because SetPosition rejects an index outside it.
 */
#include "game/progression/map/path/LineSplineController.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/progression/map/path/PathLineRenderer.h"
#include "game/progression/map/path/SplineCreator.h"

void LineSplineController::UpdateLine() {
    PathLineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
    // Inactive objects are searched too, so a curve on a hidden object still gives the path.
    const SplineCreator* creator =
        scenes != nullptr ? scenes->FindObjectOfType<SplineCreator>(engine::IncludeInactive::Yes) : nullptr;
    if (creator == nullptr) {
        engine::Log::Warning("LineSplineController: no curve in the scene to draw");
        // Clears what an earlier update left in the line.
        line->SetPositionCount(0);
        return;
    }
    const std::vector<engine::Vector2> samples =
        creator->spline.CalculateEvenlySpacedPoints(spacing, resolution);
    line->SetPositionCount(static_cast<int>(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        line->SetPosition(static_cast<int>(i), {samples[i].x, samples[i].y, 0.0f});
}
