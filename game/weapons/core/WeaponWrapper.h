#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SkinMaterialHandler;
class Weapon;

// Root of a gun model: where the battle camera attaches and which weapons the model carries.
class WeaponWrapper : public engine::Component {
public:
    engine::Handle<engine::Transform> cameraContainer;
    engine::Handle<SkinMaterialHandler> skinMaterialHandler;

    engine::Transform* CameraContainer() const { return cameraContainer.Get(); }
    // The model's weapons, built once on first use and the same list afterwards.
    virtual const std::vector<engine::Handle<Weapon>>& WrappedWeapons() = 0;
};
