#pragma once

#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"

// A vehicle's wheel: turns about its local left axis by `_speed` degrees per second.
class WheelController : public engine::Component {
public:
    float _speed = 0.0f; // degrees per second

    static constexpr auto Fields() {
        return engine::JsonFields<WheelController>("WheelController",
                                                   engine::Field("_speed", &WheelController::_speed));
    }

protected:
    void Update() override;
};
