#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"

// A flat strip along sampled points: two vertices per point, `width` apart across the path.
struct RoadMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs; // v runs 0 at both ends to 1 in the middle
    std::vector<int> triangles;
};

// Draws the map's path as a road: a strip mesh along the curve of the SplineCreator on the same
// object, with a repeating texture. UpdateRoad is the authoring tool's call (while autoUpdate is
// set); the strip's texture coordinates are kept here, the engine's meshes have no channel for them.
class LineCreator : public engine::Component {
public:
    static constexpr const char* TextureScaleXProperty = "_MainTex_ScaleX";
    static constexpr const char* TextureScaleYProperty = "_MainTex_ScaleY";

    float spacing = 1.0f;
    float roadWidth = 1.0f;
    bool autoUpdate = false; // authoring switch
    float tiling = 1.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<LineCreator>("LineCreator", engine::Field("spacing", &LineCreator::spacing),
                                               engine::Field("roadWidth", &LineCreator::roadWidth),
                                               engine::Field("autoUpdate", &LineCreator::autoUpdate),
                                               engine::Field("tiling", &LineCreator::tiling));
    }

    // Samples the curve with resolution 1, builds the strip (closed when the curve is) into the
    // mesh filter and sets the texture repeat along the road on the renderer's shared material.
    // A curve that samples to fewer than two points gives an empty strip (and an error).
    void UpdateRoad();
    // The strip of n points: 2n vertices, 6 (n - 1) triangle indices (6 more when closed). Fewer
    // than two points make no strip: an empty mesh.
    static RoadMesh CreateRoadMesh(const std::vector<engine::Vector2>& points, bool isClosed, float width);

    const std::vector<engine::Vector2>& RoadUvs() const { return roadUvs; }

private:
    std::vector<engine::Vector2> roadUvs;
};
