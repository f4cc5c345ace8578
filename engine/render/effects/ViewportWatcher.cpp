/*
 * Turns a visibility test into enter and leave notices. LateUpdate and outside callers both go
 * through Refresh, which compares a fresh TestVisible result with the stored flag and emits a
 * signal only when they differ. OnDisable ends a visible state itself, so listeners still get the
 * matching leave notice.
 */
#include "engine/render/effects/ViewportWatcher.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The local box carried through the transform and boxed again.
Bounds ToWorld(const Transform& t, const Bounds& local) {
    const Vector3 lo = local.Min();
    const Vector3 hi = local.Max();
    Bounds world{t.TransformPoint(lo), Vector3::Zero()};
    // Corner 0 seeded the box, so the loop adds the other seven. The bits of i pick the axis ends:
    // i = 5 takes hi.x, lo.y, hi.z.
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(
            t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return world;
}
} // namespace

void ViewportWatcher::SetCamera(Camera* value) {
    camera = value;
}

Camera* ViewportWatcher::WatchingCamera() const {
    if (Camera* c = camera.Get()) return c;
    return Camera::Main();
}

void ViewportWatcher::SetRenderer(Renderer* value) {
    renderer = value;
}

Renderer* ViewportWatcher::WatchedRenderer() const {
    if (Renderer* r = renderer.Get()) return r;
    return GetComponent<Renderer>();
}

bool ViewportWatcher::TestVisible() const {
    const Camera* c = WatchingCamera();
    if (!c || !c->IsActiveAndEnabled()) return false;
    if (localBounds) {
        return Owner().ActiveInHierarchy() && c->DrawsLayer(Owner().Layer()) &&
               c->IsBoundsInFrustum(ToWorld(GetTransform(), *localBounds));
    }
    const Renderer* r = WatchedRenderer();
    return r && r->IsVisibleFrom(*c);
}

bool ViewportWatcher::Refresh() {
    const bool now = TestVisible();
    if (now == visible) return visible;
    // Stored before emitting, so a handler that calls Refresh again does not raise the same notice
    // twice.
    visible = now;
    if (visible) {
        becameVisible.Emit();
    } else {
        becameInvisible.Emit();
    }
    return visible;
}

void ViewportWatcher::OnDisable() {
    if (!visible) return;
    visible = false;
    becameInvisible.Emit();
}

void ViewportWatcher::LateUpdate() {
    Refresh();
}

} // namespace engine
