#pragma once

namespace engine {
class SceneObject;
}

namespace Modules::Common::Scripts {

// Told just before the object it sits under is destroyed; pooled copies use it to move back
// under the pool and outlive that object.
class IReceiverOnDestroy {
public:
    virtual ~IReceiverOnDestroy() = default;
    virtual void Notify() = 0;

    // Calls Notify on every receiver of the object's subtree, inactive ones included. Call it
    // before destroying the object.
    static void NotifyAll(engine::SceneObject& object);
};

} // namespace Modules::Common::Scripts
