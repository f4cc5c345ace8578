#pragma once
// The authored kind of an enemy template ("kind" in battle/enemies/<name>), made into the kind
// controller and the moving, falling and breaking parts of each unit:
//
//   "kind": {
//     "controller": "FighterJet" | "Helicopter" | "Blimp" | "Ship" | "Car",
//     "values": {...},                  the controller's fields (planeSpeed, speed, ...)
//     "flySound": "clip",               jet: heard at the fly-by; helicopter: heard from afar
//     "tilt": true,                     a tilt transform for the path's tilt
//     "rotors": [[x, y, z], ...],       degrees per second of each rotor or propeller
//     "body": {...},                    the falling body (jet, helicopter, blimp): a falling part
//     "parts": [{"offset": [x, y, z], ...falling part}],  parts that break off (jet)
//     "wheels": [speed, ...],           degrees per second of each wheel (car)
//     "debris": {"pieces": n, "CarDebrisController": {...}},             (car)
//     "balloonWreck": {"disableSequence": n, "particleEnd": [x, y, z],
//                      "HotAirBaloonDestroyAnimation": {...}}            (blimp)
//   }
//   a falling part: {"hullRadius": r, "cutPieces": n, "oceanHitSound": "clip",
//                    "terrainCrashSound": "clip", "FreeFallingRigidbody": {...}}

#include "engine/core/Result.h"
#include "engine/json/Json.h"

namespace engine {
class SceneObject;
}
class AircraftController;
class EnemyKindController;

class EnemyKinds {
public:
    // Checks a "kind" object; the error names the key.
    [[nodiscard]] static engine::Status Check(const engine::Json& kind);
    // Adds the kind's controller to a unit's object; call it before the unit's AircraftController
    // is added, so that the controller hears the unit's creation. Nothing for an empty kind.
    static EnemyKindController* AddController(engine::SceneObject& unit, const engine::Json& kind);
    // Makes the kind's parts once the unit's controller, body and looks exist, and links them.
    static void BuildParts(engine::SceneObject& unit, AircraftController& controller,
                           const engine::Json& kind);
};
