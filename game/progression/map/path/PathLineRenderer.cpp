/*
 * Keeps the line's positions behind checked access: the count is set first, and an index outside
 * it fails instead of growing the list.
 */
#include "game/progression/map/path/PathLineRenderer.h"

#include "engine/core/Require.h"

void PathLineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0; cast directly to size_t it would be enormous.
    positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0u);
}

void PathLineRenderer::SetPosition(int index, engine::Vector3 position) {
    engine::Require(index >= 0 && index < PositionCount(),
                    "PathLineRenderer: position index outside the count");
    positions[static_cast<std::size_t>(index)] = position;
}

engine::Vector3 PathLineRenderer::GetPosition(int index) const {
    engine::Require(index >= 0 && index < PositionCount(),
                    "PathLineRenderer: position index outside the count");
    return positions[static_cast<std::size_t>(index)];
}
