#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class Renderer;

// Tells when something enters or leaves a camera's view. What is watched: a local box on this
// object when one is set, else the given renderer, else the Renderer on this object. The camera
// is the given one while it lives, else Camera::Main(). Checked after each late update (and on
// Refresh); BecameVisible/BecameInvisible are raised on each change, and disabling the watcher
// while visible raises BecameInvisible.
class ViewportWatcher : public Component {
public:
    ViewportWatcher() = default;

    void SetCamera(Camera* camera);
    Camera* WatchingCamera() const; // the one used: given, else main; may be null
    void SetRenderer(Renderer* renderer);
    Renderer* WatchedRenderer() const;
    void SetLocalBounds(const Bounds& bounds) { localBounds = bounds; }
    void ClearLocalBounds() { localBounds.reset(); }

    bool IsVisible() const { return visible; }
    // Tests now and raises the notice if the state changed; returns the new state.
    bool Refresh();
    // The test itself, without changing state.
    bool TestVisible() const;

    Signal<>& BecameVisible() { return becameVisible; }
    Signal<>& BecameInvisible() { return becameInvisible; }

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Handle<Camera> camera;
    Handle<Renderer> renderer;
    std::optional<Bounds> localBounds;
    bool visible = false;
    Signal<> becameVisible;
    Signal<> becameInvisible;
};

} // namespace engine
