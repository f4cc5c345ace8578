#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}
class SoldierController;

// A group of foot soldiers: when it is created, every soldier below it runs towards the target
// point and shoots from there.
class SoldierGroupController : public engine::Component {
public:
    float _speed = 100.0f;
    float _shootDistance = 10.0f;
    float _shootingCooldown = 1.0f;

    static constexpr auto Fields() {
        using S = SoldierGroupController;
        return engine::JsonFields<S>("SoldierGroupController", engine::Field("_speed", &S::_speed),
                                     engine::Field("_shootDistance", &S::_shootDistance),
                                     engine::Field("_shootingCooldown", &S::_shootingCooldown));
    }

    engine::Handle<engine::Transform> _target;

    void Initialize();
    const std::vector<engine::Handle<SoldierController>>& Soldiers() const { return _soldiers; }

protected:
    // Its first frame: every soldier below it is awake and active by then.
    void Start() override { Initialize(); }

private:
    std::vector<engine::Handle<SoldierController>> _soldiers;
};
