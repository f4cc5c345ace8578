#include "game/core/combat/IReceiverOnDestroy.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Modules::Common::Scripts {

void IReceiverOnDestroy::NotifyAll(engine::SceneObject& object) {
    // Collected first: a receiver may move its object out of the subtree while we walk it.
    std::vector<IReceiverOnDestroy*> receivers =
        object.GetComponentsInChildren<IReceiverOnDestroy>(engine::IncludeInactive::Yes);
    for (IReceiverOnDestroy* receiver : receivers)
        receiver->Notify();
}

} // namespace Modules::Common::Scripts
