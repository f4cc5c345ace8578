/*
 * Turns the JSON description of an enemy kind into a controller and the objects it works with.
 * Check comes first and refuses a bad description with the path of the first problem; the builders
 * then read values without testing their types again. AddController picks the controller class by
 * name, and BuildParts finds that controller on the unit, builds the falling bodies, rotors,
 * wheels, sounds and wrecks, and hands them over as handles. Optional sections that are left out
 * are not built, and the controllers cope with unset handles.
 */
#include "game/battle/enemies/kinds/EnemyKinds.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemies/crash/CarDebrisController.h"
#include "game/battle/enemies/crash/CrashPhysics.h"
#include "game/battle/enemies/crash/EnemyCutPartsController.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/enemies/kinds/BlimpController.h"
#include "game/battle/enemies/kinds/CarController.h"
#include "game/battle/enemies/kinds/FighterJetController.h"
#include "game/battle/enemies/kinds/HelicopterController.h"
#include "game/battle/enemies/kinds/HotAirBaloonDestroyAnimation.h"
#include "game/battle/enemies/kinds/RotatingBladesContainer.h"
#include "game/battle/enemies/kinds/ShipController.h"
#include "game/battle/enemies/kinds/WheelController.h"

namespace {

using Json = engine::Json;

constexpr float PartSpacing = 1.5f; // cut pieces and debris sit this far apart

// A key set to null counts as missing, so callers need not tell the two apart. The pointer leads
// into the JSON itself and holds only while that lives unchanged.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it != object.end() && !it->is_null() ? &*it : nullptr;
}

// A missing name and one that is not a string both come back empty: Check reports them alike, and
// AddController finds no match.
std::string ControllerName(const Json& kind) {
    const Json* name = Member(kind, "controller");
    return name != nullptr && name->is_string() ? name->get<std::string>() : std::string();
}

// The fallback is static because a reference to it is returned and has to outlive the call.
const Json& ObjectOr(const Json& object, std::string_view key) {
    static const Json empty = Json::object();
    const Json* value = Member(object, key);
    return value != nullptr ? *value : empty;
}

// Tries the values on a throwaway component with the same ApplyJson the builders use, so that they
// can ignore its result later. Only the first problem is reported.
template <class T> engine::Status CheckFields(const Json& values, std::string_view path) {
    if (!values.is_object()) return engine::Status::Fail(engine::Str(path, ": expected an object"));
    T probe;
    if (const auto problems = engine::ApplyJson(values, probe); !problems.empty())
        return engine::Status::Fail(engine::Str(path, ".", engine::Describe(problems.front())));
    return engine::Status::Success();
}

engine::Status CheckCount(const Json& object, std::string_view key, std::string_view path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return engine::Status::Success();
    if (!value->is_number_integer() || value->get<int>() < 0)
        return engine::Status::Fail(engine::Str(path, ".", key, ": expected a whole number, 0 or more"));
    return engine::Status::Success();
}

engine::Status CheckNumber(const Json& object, std::string_view key, std::string_view path) {
    const Json* value = Member(object, key);
    if (value != nullptr && (!value->is_number() || value->get<float>() < 0.0f))
        return engine::Status::Fail(engine::Str(path, ".", key, ": expected a number, 0 or more"));
    return engine::Status::Success();
}

engine::Status CheckVector(const Json& value, std::string_view path) {
    bool ok = value.is_array() && value.size() == 3;
    // The loop stops as soon as ok is false, so no element is read from a value that is not an
    // array or has another length.
    for (std::size_t i = 0; ok && i < 3; ++i)
        ok = value[i].is_number();
    return ok ? engine::Status::Success() : engine::Status::Fail(engine::Str(path, ": expected [x, y, z]"));
}

// Only the type is checked here. A name without a matching clip passes and leads to a warning in
// Sound when the unit is built.
engine::Status CheckString(const Json& object, std::string_view key, std::string_view path) {
    const Json* value = Member(object, key);
    if (value != nullptr && !value->is_string())
        return engine::Status::Fail(engine::Str(path, ".", key, ": expected a clip name"));
    return engine::Status::Success();
}

engine::Status CheckFallingPart(const Json& part, std::string_view path) {
    if (!part.is_object()) return engine::Status::Fail(engine::Str(path, ": expected an object"));
    // All four checks run while the list is being built, and the first failure in list order is
    // returned. They look up keys, so the test for an object has to stand before them.
    for (const auto& check :
         {CheckNumber(part, "hullRadius", path), CheckCount(part, "cutPieces", path),
          CheckString(part, "oceanHitSound", path), CheckString(part, "terrainCrashSound", path)})
        if (!check) return check;
    if (const Json* offset = Member(part, "offset"))
        if (engine::Status ok = CheckVector(*offset, engine::Str(path, ".offset")); !ok) return ok;
    if (const Json* values = Member(part, "FreeFallingRigidbody"))
        return CheckFields<FreeFallingRigidbody>(*values, engine::Str(path, ".FreeFallingRigidbody"));
    return engine::Status::Success();
}

template <class T> engine::Status CheckValues(const Json& kind) {
    if (const Json* values = Member(kind, "values")) return CheckFields<T>(*values, "kind.values");
    return engine::Status::Success();
}

// Needs a value that has passed CheckVector: neither the length nor the types are tested here.
engine::Vector3 ReadVector(const Json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// Without the key the component keeps its defaults. The result can be dropped because CheckFields
// has already refused values that ApplyJson complains about.
template <class T> void Apply(const Json& object, std::string_view key, T& component) {
    if (const Json* values = Member(object, key)) (void)engine::ApplyJson(*values, component);
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::Vector3 at = {}) {
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

// An audio source on the object with the named clip; none without a name.
engine::AudioSource* Sound(engine::SceneObject& parent, const Json& object, std::string_view key, bool loop) {
    const Json* clipName = Member(object, key);
    if (clipName == nullptr) return nullptr;
    engine::AudioSource& source = parent.AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    // Without an audio system, or with an unknown clip name, the source is still returned, only
    // without a clip. A missing sound thus costs a warning at most and does not stop the unit from
    // being built.
    if (const engine::AudioSystem* audio = engine::AudioSystem::TryCurrent()) {
        engine::Result<engine::AudioClip> clip = audio->Clips().Find(clipName->get<std::string>());
        if (clip)
            source.SetClip(clip.Value());
        else
            engine::Log::Warning(engine::Str(parent.Name(), ": ", clip.ErrorMessage()));
    }
    return &source;
}

// A piece's solid collider on its own object, on the wreck layer.
engine::SphereCollider& Hull(engine::SceneObject& piece, float radius) {
    piece.SetLayer(CrashPhysics::WreckLayer);
    engine::SphereCollider& collider = piece.AddComponent<engine::SphereCollider>();
    collider.SetRadius(radius);
    return collider;
}

engine::Rigidbody& DynamicBody(engine::SceneObject& object) {
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(true);
    return body;
}

// A falling part on `object` (its own rigid body, made kinematic): its hull, crash sounds and
// the pieces it can be cut into, shown instead of `complete` when it is cut.
FreeFallingRigidbody& FallingPart(engine::SceneObject& object, const Json& part,
                                  engine::SceneObject* complete) {
    // A unit may already have a rigid body, which is then reused. Either way it ends up kinematic
    // with gravity switched on, so gravity acts once the body is no longer kinematic.
    engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = &DynamicBody(object);
    body->SetIsKinematic(true);
    body->SetUseGravity(true);
    FreeFallingRigidbody& falling = object.AddComponent<FreeFallingRigidbody>();
    Apply(part, "FreeFallingRigidbody", falling);
    falling.rb = *body;
    // The hull sits on the part's own object (a unit's body: next to its hit area), off until
    // the fall.
    const Json* radius = Member(part, "hullRadius");
    engine::SphereCollider& hull = object.AddComponent<engine::SphereCollider>();
    hull.SetRadius(radius != nullptr ? radius->get<float>() : 1.0f);
    hull.SetEnabled(false);
    falling.hull = hull;
    falling.oceanHitSound = Sound(object, part, "oceanHitSound", false);
    falling.terrainCrashSound = Sound(object, part, "terrainCrashSound", false);
    const Json* pieces = Member(part, "cutPieces");
    const int count = pieces != nullptr ? pieces->get<int>() : 0;
    // Without pieces the cut controller and the three container handles stay unset, so the part
    // has nothing to be cut into.
    if (count > 0) {
        engine::SceneObject& cut = Child(object, "Cut");
        // Switched off before the pieces are added, so that they start out hidden below it.
        cut.SetActive(false);
        EnemyCutPartsController& parts = cut.AddComponent<EnemyCutPartsController>();
        for (int i = 0; i < count; ++i) {
            // Centres the row on the part: 3 pieces sit at -1.5, 0 and 1.5, and 2 pieces at -0.75
            // and 0.75. With a hull radius of 0.5, neighbours start 0.5 apart and do not push each
            // other away at once.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * PartSpacing;
            engine::SceneObject& piece = Child(cut, engine::Str("Piece", i), {x, 0.0f, 0.0f});
            parts.rigidbodies.emplace_back(&DynamicBody(piece));
            Hull(piece, 0.5f);
        }
        falling.enemyCutPartsController = parts;
        falling.cutContainer = cut;
        falling.completeContainer = complete;
        falling.particleContainer = Child(object, "FallingEffects");
    }
    return falling;
}

// Adds one child per [x, y, z] entry, in list order, with the entry as its rotation. The list of
// rotors belongs to the concrete kind and not to EnemyKindController, hence the template; T needs
// a rotatingBladesContainers member.
template <class T> T* Rotors(engine::SceneObject& unit, const Json& kind, T& controller) {
    const Json* rotors = Member(kind, "rotors");
    if (rotors == nullptr) return &controller;
    for (std::size_t i = 0; i < rotors->size(); ++i) {
        RotatingBladesContainer& rotor =
            Child(unit, engine::Str("Rotor", i)).AddComponent<RotatingBladesContainer>();
        rotor.rotation = ReadVector((*rotors)[i]);
        controller.rotatingBladesContainers.emplace_back(&rotor);
    }
    return &controller;
}

// Only an explicit true creates the child. In other cases the handle stays unset, and a controller
// such as the blimp or car skips its tilt step.
engine::Transform* Tilt(engine::SceneObject& unit, const Json& kind) {
    const Json* tilt = Member(kind, "tilt");
    if (tilt == nullptr || !tilt->get<bool>()) return nullptr;
    return &Child(unit, "Tilt").GetTransform();
}

void BuildBalloonWreck(engine::SceneObject& wreck, const Json& kind) {
    const Json* settings = Member(kind, "balloonWreck");
    if (settings == nullptr) return;
    engine::SceneObject& object = Child(wreck, "BalloonWreck");
    HotAirBaloonDestroyAnimation& animation = object.AddComponent<HotAirBaloonDestroyAnimation>();
    Apply(*settings, "HotAirBaloonDestroyAnimation", animation);
    animation.particleContainer = Child(object, "Particles").GetTransform();
    const Json* end = Member(*settings, "particleEnd");
    // Without "particleEnd" the end point sits at the origin of the balloon wreck object.
    animation.particleEndPos =
        Child(object, "ParticleEnd", end != nullptr ? ReadVector(*end) : engine::Vector3{}).GetTransform();
    const Json* sequence = Member(*settings, "disableSequence");
    const int count = sequence != nullptr ? sequence->get<int>() : 0;
    // The panels enter the list in the order of their numbers, Panel0 first.
    for (int i = 0; i < count; ++i)
        animation.disableSequence.emplace_back(&Child(object, engine::Str("Panel", i)));
}

} // namespace

// Stops at the first problem and names its place, such as "kind.parts[2].offset: expected [x, y,
// z]". The controller names appear here, in the message for a missing name and in AddController; a
// new kind has to be added to all three, and to BuildParts if it needs parts.
engine::Status EnemyKinds::Check(const Json& kind) {
    if (!kind.is_object()) return engine::Status::Fail("kind: expected an object");
    const std::string name = ControllerName(kind);
    if (name.empty())
        return engine::Status::Fail(
            "kind.controller: missing, expected one of FighterJet, Helicopter, Blimp, Ship, Car");
    // The name is settled first because it decides which class the values are tried on.
    engine::Status controllerValues = engine::Status::Success();
    if (name == "FighterJet")
        controllerValues = CheckValues<FighterJetController>(kind);
    else if (name == "Helicopter")
        controllerValues = CheckValues<HelicopterController>(kind);
    else if (name == "Blimp")
        controllerValues = CheckValues<BlimpController>(kind);
    else if (name == "Ship")
        controllerValues = CheckValues<ShipController>(kind);
    else if (name == "Car")
        controllerValues = CheckValues<CarController>(kind);
    else
        return engine::Status::Fail(engine::Str("kind.controller: unknown controller '", name, "'"));
    if (!controllerValues) return controllerValues;
    // From here on each section is checked whichever controller is named. A Car with a malformed
    // rotor list is refused too, although rotors are built only for jets and helicopters.
    if (engine::Status sound = CheckString(kind, "flySound", "kind"); !sound) return sound;
    if (const Json* body = Member(kind, "body"))
        if (engine::Status ok = CheckFallingPart(*body, "kind.body"); !ok) return ok;
    if (const Json* parts = Member(kind, "parts")) {
        if (!parts->is_array()) return engine::Status::Fail("kind.parts: expected a list");
        for (std::size_t i = 0; i < parts->size(); ++i)
            if (engine::Status ok = CheckFallingPart((*parts)[i], engine::Str("kind.parts[", i, "]")); !ok)
                return ok;
    }
    if (const Json* rotors = Member(kind, "rotors")) {
        if (!rotors->is_array()) return engine::Status::Fail("kind.rotors: expected a list of [x, y, z]");
        for (std::size_t i = 0; i < rotors->size(); ++i)
            if (engine::Status ok = CheckVector((*rotors)[i], engine::Str("kind.rotors[", i, "]")); !ok)
                return ok;
    }
    if (const Json* wheels = Member(kind, "wheels")) {
        if (!wheels->is_array()) return engine::Status::Fail("kind.wheels: expected a list of speeds");
        // Only the type matters: a wheel speed may be zero or negative.
        for (const Json& wheel : *wheels)
            if (!wheel.is_number()) return engine::Status::Fail("kind.wheels: expected a list of speeds");
    }
    // Tilt reads this as a bool without a test, so a number such as 1 is not accepted in place of
    // true.
    if (const Json* tilt = Member(kind, "tilt"); tilt != nullptr && !tilt->is_boolean())
        return engine::Status::Fail("kind.tilt: expected true or false");
    if (const Json* debris = Member(kind, "debris")) {
        // The lookups below need an object, so this test comes before them; the balloon wreck
        // section follows the same order.
        if (!debris->is_object()) return engine::Status::Fail("kind.debris: expected an object");
        if (engine::Status ok = CheckCount(*debris, "pieces", "kind.debris"); !ok) return ok;
        if (const Json* values = Member(*debris, "CarDebrisController"))
            if (engine::Status ok =
                    CheckFields<CarDebrisController>(*values, "kind.debris.CarDebrisController");
                !ok)
                return ok;
    }
    if (const Json* wreck = Member(kind, "balloonWreck")) {
        if (!wreck->is_object()) return engine::Status::Fail("kind.balloonWreck: expected an object");
        if (engine::Status ok = CheckCount(*wreck, "disableSequence", "kind.balloonWreck"); !ok) return ok;
        if (const Json* end = Member(*wreck, "particleEnd"))
            if (engine::Status ok = CheckVector(*end, "kind.balloonWreck.particleEnd"); !ok) return ok;
        if (const Json* values = Member(*wreck, "HotAirBaloonDestroyAnimation"))
            if (engine::Status ok = CheckFields<HotAirBaloonDestroyAnimation>(
                    *values, "kind.balloonWreck.HotAirBaloonDestroyAnimation");
                !ok)
                return ok;
    }
    return engine::Status::Success();
}

// Has to run before BuildParts, which looks for the controller on the unit. An unknown or missing
// name adds nothing and returns null.
EnemyKindController* EnemyKinds::AddController(engine::SceneObject& unit, const Json& kind) {
    const std::string name = ControllerName(kind);
    const Json& values = ObjectOr(kind, "values");
    // The pointer argument is always null and is not read; it only tells the lambda which
    // controller class to add.
    const auto add = [&]<class T>(T* /*type*/) -> EnemyKindController* {
        T& controller = unit.AddComponent<T>();
        (void)engine::ApplyJson(values, controller); // checked when the enemy was read
        return &controller;
    };
    if (name == "FighterJet") return add(static_cast<FighterJetController*>(nullptr));
    if (name == "Helicopter") return add(static_cast<HelicopterController*>(nullptr));
    if (name == "Blimp") return add(static_cast<BlimpController*>(nullptr));
    if (name == "Ship") return add(static_cast<ShipController*>(nullptr));
    if (name == "Car") return add(static_cast<CarController*>(nullptr));
    return nullptr;
}

void EnemyKinds::BuildParts(engine::SceneObject& unit, AircraftController& controller, const Json& kind) {
    EnemyKindController* base = unit.GetComponent<EnemyKindController>();
    // Without a kind controller nobody would use the parts, so none are built.
    if (base == nullptr) return;
    // EnemyKindController::Awake subscribes through this handle and does nothing while it is
    // unset, so it has to be set by the time Awake runs.
    base->aircraftController = controller;
    engine::SceneObject* complete = controller.completeContainer.Get();
    engine::SceneObject* wreck = controller.destroyedContainer.Get();
    // When the body is cut, its pieces replace the wreck look if the unit has one, or else the
    // intact look. Without a "body" section the kind gets an unset handle.
    const Json* bodyJson = Member(kind, "body");
    // The unit's own body falls: its wreck is removed with it.
    FreeFallingRigidbody* body =
        bodyJson != nullptr ? &FallingPart(unit, *bodyJson, wreck != nullptr ? wreck : complete) : nullptr;
    std::vector<engine::Handle<FreeFallingRigidbody>> parts;
    if (const Json* list = Member(kind, "parts"))
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& part = (*list)[i];
            const Json* offset = Member(part, "offset");
            engine::SceneObject& object = Child(unit, engine::Str("Part", i),
                                                offset != nullptr ? ReadVector(*offset) : engine::Vector3{});
            // The part's hull sits on this very object, so the object itself goes on the wreck
            // layer. The unit's own object is not moved there, since its hull shares the object
            // with the hit area.
            object.SetLayer(CrashPhysics::WreckLayer);
            // A part names no intact look of its own to be replaced, hence the null.
            FreeFallingRigidbody& falling = FallingPart(object, part, nullptr);
            falling.Deactivate(); // attached: it moves with the unit
            parts.emplace_back(&falling);
        }

    // The casts find the concrete kind again, since each one keeps its handles in its own members.
    // The fly sound is a single pass for a jet but loops for a helicopter.
    if (auto* jet = dynamic_cast<FighterJetController*>(base)) {
        jet->mainFreeFallingRigidbody = body;
        jet->detachableRigidbodies = parts;
        jet->planeFlySound = Sound(unit, kind, "flySound", false);
        Rotors(unit, kind, *jet);
    } else if (auto* helicopter = dynamic_cast<HelicopterController*>(base)) {
        helicopter->mainFreeFallingRigidbody = body;
        helicopter->detachableRigidbodies = parts;
        helicopter->farFlySound = Sound(unit, kind, "flySound", true);
        helicopter->xRotTransform = Tilt(unit, kind);
        Rotors(unit, kind, *helicopter);
    } else if (auto* blimp = dynamic_cast<BlimpController*>(base)) {
        blimp->mainFreeFallingRigidbody = body;
        blimp->xRotTransform = Tilt(unit, kind);
        // Its hit particles are the unit's attached hit effects.
        blimp->hitParticleContainer = controller.particleContainer;
        // BlimpController::Awake destroys this child and switches on the explosion effect made
        // below, so both handles have to be in place before it runs.
        blimp->burnVisualEffect = Child(unit, "BurnEffect");
        // The explosion and the balloon wreck hang below the wreck look. A unit without one gets
        // neither, even if the "balloonWreck" section is there.
        if (wreck != nullptr) {
            engine::SceneObject& explosion = Child(*wreck, "ExplosionEffect");
            explosion.SetActive(false);
            blimp->androidExplosionContainer = explosion;
            BuildBalloonWreck(*wreck, kind);
        }
    } else if (auto* ship = dynamic_cast<ShipController*>(base)) {
        ship->xRotTransform = Tilt(unit, kind);
    } else if (auto* car = dynamic_cast<CarController*>(base)) {
        car->xRotTransform = Tilt(unit, kind);
        // Wheels belong to the intact look, so they are shown and hidden together with it; without
        // one they hang on the unit itself. The list order gives each its speed.
        if (const Json* wheels = Member(kind, "wheels"))
            for (std::size_t i = 0; i < wheels->size(); ++i)
                Child(complete != nullptr ? *complete : unit, engine::Str("Wheel", i))
                    .AddComponent<WheelController>()
                    ._speed = (*wheels)[i].get<float>();
        // Debris need a wreck to hang on. Without one the handle stays unset, and the car's death
        // skips the throw but still removes the car.
        if (const Json* debris = Member(kind, "debris"); debris != nullptr && wreck != nullptr) {
            // The debris are the wreck look itself.
            engine::SceneObject& object = *wreck;
            CarDebrisController& thrown = object.AddComponent<CarDebrisController>();
            Apply(*debris, "CarDebrisController", thrown);
            thrown._center = object.GetTransform();
            const Json* pieces = Member(*debris, "pieces");
            const int count = pieces != nullptr ? pieces->get<int>() : 0;
            for (int i = 0; i < count; ++i) {
                // Centred like the cut pieces, but raised by 1: two pieces start at x -0.75 and
                // 0.75, and with a radius of 0.5 their undersides are 0.5 above the wreck's
                // origin.
                const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * PartSpacing;
                engine::SceneObject& piece = Child(object, engine::Str("Piece", i), {x, 1.0f, 0.0f});
                DynamicBody(piece);
                Hull(piece, 0.5f);
            }
            car->_debrisController = thrown;
        }
    }
}
