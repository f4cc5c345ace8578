/*
 * Turns the sampled curve into a flat strip of triangles for the components on the same object.
 * UpdateRoad samples the spline, CreateRoadMesh builds the strip from the points alone, and the
 * result goes to the mesh filter, the material and roadUvs. The filter and the renderer are each
 * optional, but without a SplineCreator nothing is updated.
 */
#include "game/progression/map/path/LineCreator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/map/path/SplineCreator.h"

RoadMesh LineCreator::CreateRoadMesh(const std::vector<engine::Vector2>& points, bool isClosed, float width) {
    RoadMesh mesh;
    const int n = static_cast<int>(points.size());
    // One point has no direction and no length to spread the texture over.
    if (n < 2) return mesh;
    mesh.vertices.resize(static_cast<std::size_t>(2 * n));
    mesh.uvs.resize(static_cast<std::size_t>(2 * n));
    // Each pair of neighbouring points spans two triangles: 3 points give 12 indices, or 18 when a
    // last quad joins the end to the start.
    mesh.triangles.resize(static_cast<std::size_t>(6 * (n - 1) + (isClosed ? 6 : 0)));
    // Wraps both ways, so at(-1) is the last point and at(n) the first; % alone would keep the
    // sign of a negative i.
    const auto at = [&](int i) { return points[static_cast<std::size_t>(((i % n) + n) % n)]; };
    for (int i = 0; i < n; ++i) {
        // Adds the steps into and out of the point, so the strip turns gradually at a corner; an
        // end of an open strip has only one of them.
        engine::Vector2 forward = engine::Vector2::Zero();
        if (i < n - 1 || isClosed) forward += at(i + 1) - at(i);
        if (i > 0 || isClosed) forward += at(i) - at(i - 1);
        forward = forward.Normalized();
        // Forward turned a quarter counter-clockwise: (1, 0) gives (0, 1).
        const engine::Vector2 left(-forward.y, forward.x);
        const engine::Vector2 p = at(i);
        const engine::Vector2 a = p + left * width * 0.5f;
        const engine::Vector2 b = p - left * width * 0.5f;
        const auto vertex = static_cast<std::size_t>(2 * i);
        mesh.vertices[vertex] = {a.x, a.y, 0.0f};
        mesh.vertices[vertex + 1] = {b.x, b.y, 0.0f};
        const float completion = static_cast<float>(i) / static_cast<float>(n - 1);
        // With 5 points v runs 0, 0.5, 1, 0.5, 0.
        const float v = 1.0f - std::fabs(2.0f * completion - 1.0f);
        mesh.uvs[vertex] = {0.0f, v};
        mesh.uvs[vertex + 1] = {1.0f, v};
        if (i < n - 1 || isClosed) {
            const int count = 2 * n;
            const auto tri = static_cast<std::size_t>(6 * i);
            mesh.triangles[tri] = 2 * i;
            // The modulo matters only for the closing quad: with n = 4 and i = 3, 8 and 9 become 0
            // and 1, the first point's pair.
            mesh.triangles[tri + 1] = (2 * i + 2) % count;
            mesh.triangles[tri + 2] = 2 * i + 1;
            mesh.triangles[tri + 3] = 2 * i + 1;
            mesh.triangles[tri + 4] = (2 * i + 2) % count;
            mesh.triangles[tri + 5] = (2 * i + 3) % count;
        }
    }
    return mesh;
}

void LineCreator::UpdateRoad() {
    const SplineCreator* creator = GetComponent<SplineCreator>();
    if (creator == nullptr) {
        engine::Log::Error("LineCreator: no curve on " + Name() + " to build the road along");
        return;
    }
    const std::vector<engine::Vector2> samples = creator->spline.CalculateEvenlySpacedPoints(spacing, 1.0f);
    RoadMesh road = CreateRoadMesh(samples, creator->spline.IsClosed(), roadWidth);
    // Carries on after the error, so the empty strip replaces an earlier road.
    if (road.vertices.empty())
        engine::Log::Error(engine::Str("LineCreator: the curve of ", Name(), " samples to ", samples.size(),
                                       " point(s); no road"));
    roadUvs = std::move(road.uvs);
    if (engine::MeshFilter* filter = GetComponent<engine::MeshFilter>()) {
        auto mesh = engine::Mesh::Create("Road");
        mesh->SetVertices(road.vertices);
        mesh->SetTriangles(road.triangles);
        mesh->RecalculateBounds();
        filter->SetSharedMesh(std::move(mesh));
    }
    if (engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>()) {
        if (const std::shared_ptr<engine::Material> material = renderer->SharedMaterial()) {
            // The default rounding mode takes halves to the even neighbour.
            const float repeat =
                std::nearbyint(spacing * tiling * static_cast<float>(samples.size()) * 0.05f);
            material->SetFloat(TextureScaleXProperty, 1.0f);
            // With spacing and tiling at 1, 100 samples repeat the texture 5 times, and 50 samples
            // give 2.5, rounded to 2.
            material->SetFloat(TextureScaleYProperty, repeat);
        }
    }
}
