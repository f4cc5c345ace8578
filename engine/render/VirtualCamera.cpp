/*
 * Keeps a shared list of enabled rigs, picks the one to show and works out where a rig stands.
 * OnEnable and OnDisable maintain the list, and both queries read it through handles, since a rig
 * may be gone while its entry remains. UpdateState is separate from the choice: it places
 * whichever rig it is called on and returns the pose with the lens values.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Handle<VirtualCamera>>& EnabledRigs() {
    static std::vector<Handle<VirtualCamera>> rigs;
    return rigs;
}
std::uint64_t nextActivation = 0;
} // namespace

std::vector<VirtualCamera*> VirtualCamera::AllActive() {
    auto& rigs = EnabledRigs();
    // Dead handles must go first, because the loop below dereferences Get() without a null check.
    std::erase_if(rigs, [](const Handle<VirtualCamera>& h) { return !h; });
    std::vector<VirtualCamera*> out;
    for (const Handle<VirtualCamera>& h : rigs)
        if (VirtualCamera* v = h.Get(); v->IsActiveAndEnabled()) out.push_back(v);
    return out;
}

VirtualCamera* VirtualCamera::HighestPriorityActive() {
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& h : EnabledRigs()) {
        VirtualCamera* rig = h.Get();
        if (rig == nullptr || !rig->IsActiveAndEnabled()) continue;
        // With priorities 10, 10 and 8 and activation orders 3, 5 and 9, the second rig wins:
        // priority decides first and order only breaks the tie.
        if (!best || rig->Priority() > best->Priority() ||
            (rig->Priority() == best->Priority() && rig->ActivationOrder() > best->ActivationOrder()))
            best = rig;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    // Incremented before use, so 0 means never enabled; enabling a rig again makes it the newest.
    activationOrder = ++nextActivation;
    Handle<VirtualCamera> self(this);
    auto& rigs = EnabledRigs();
    if (std::find(rigs.begin(), rigs.end(), self) == rigs.end()) rigs.push_back(self);
}

void VirtualCamera::OnDisable() {
    std::erase(EnabledRigs(), Handle<VirtualCamera>(this));
}

void VirtualCamera::SetFieldOfView(float degrees) {
    // NaN fails every comparison, so clamping cannot be relied on to bring it into range; the old
    // value stays.
    if (std::isnan(degrees)) return;
    fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

CameraState VirtualCamera::UpdateState() {
    Transform& self = GetTransform();
    Vector3 position = self.Position();
    Quaternion rotation = self.Rotation();

    bool placed = false;
    if (const DollyPath* track = path.Get()) {
        position = track->EvaluatePosition(pathPosition, positionUnits);
        placed = true;
    } else if (const Transform* target = follow.Get()) {
        // The offset is added as it is, not turned by the target's rotation: target (0, 0, 10)
        // with offset (0, 5, -8) gives (0, 5, 2).
        position = target->Position() + followOffset;
        placed = true;
    }
    bool aimed = false;
    if (const Transform* target = lookAt.Get()) {
        // Aims from the position chosen above, so placement has to come before aiming.
        Vector3 direction = target->Position() - position;
        // Squared length, so this is a distance of about 0.00001; closer than that there is no
        // usable direction and the rotation is kept.
        if (direction.SqrMagnitude() > 1e-10f) {
            rotation = Quaternion::LookRotation(direction);
            aimed = true;
        }
    }
    // Writes back just what was worked out; a rig with no path or targets leaves its transform
    // untouched.
    if (placed && aimed)
        self.SetPositionAndRotation(position, rotation);
    else if (placed)
        self.SetPosition(position);
    else if (aimed)
        self.SetRotation(rotation);

    return {position, rotation, fieldOfView, nearClipPlane, farClipPlane, orthographicSize};
}

} // namespace engine
