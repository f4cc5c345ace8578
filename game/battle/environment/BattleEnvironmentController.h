#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/battle/BattleJson.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

inline constexpr std::string_view AmbientModeNames[] = {"Skybox", "Trilight", "Flat", "Custom"};
inline constexpr std::string_view FogModeNames[] = {"Linear", "Exponential", "ExponentialSquared"};

// One battle environment: its sky, light, fog, shadow distance, theme music and position
// markers. Made from an environment template and started by the environment manager.
class BattleEnvironmentController : public engine::Component {
public:
    // Authored (the environment template)
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    engine::Color ambientSkyColor = engine::Color::White();
    float shadowDistance = 150.0f;
    float skyboxIntensity = 1.0f;
    bool overridesCameraFarClipDistance = false;
    float cameraFarClipDistance = 1200.0f;
    engine::Json themeSound = engine::Json::object(); // {"clip", "volume", "pitch", "loop"}
    std::vector<std::string> skyboxes;                // sky materials, by local index
    bool fog = false;
    engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
    engine::Color fogColor = engine::Color::White();
    float fogDensity = 0.0f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    bool isFlatEnvironment = false;
    bool isOceanEnvironment = false;
    bool isBeachEnvironment = false;
    bool isDesertEnvironment = false;
    int environmentLocalIndex = 0;

    static constexpr auto Fields() {
        using E = BattleEnvironmentController;
        return engine::JsonFields<E>(
            "BattleEnvironmentController",
            engine::Field("ambientMode", &E::ambientMode,
                          battle_json::EnumField<engine::AmbientMode, 4>{AmbientModeNames}),
            engine::Field("ambientSkyColor", &E::ambientSkyColor),
            engine::Field("shadowDistance", &E::shadowDistance),
            engine::Field("skyboxIntensity", &E::skyboxIntensity),
            engine::Field("overridesCameraFarClipDistance", &E::overridesCameraFarClipDistance),
            engine::Field("cameraFarClipDistance", &E::cameraFarClipDistance),
            engine::Field("themeSound", &E::themeSound), engine::Field("skyboxes", &E::skyboxes),
            engine::Field("fog", &E::fog),
            engine::Field("fogMode", &E::fogMode, battle_json::EnumField<engine::FogMode, 3>{FogModeNames}),
            engine::Field("fogColor", &E::fogColor), engine::Field("fogDensity", &E::fogDensity),
            engine::Field("fogStartDistance", &E::fogStartDistance),
            engine::Field("fogEndDistance", &E::fogEndDistance),
            engine::Field("isFlatEnvironment", &E::isFlatEnvironment),
            engine::Field("isOceanEnvironment", &E::isOceanEnvironment),
            engine::Field("isBeachEnvironment", &E::isBeachEnvironment),
            engine::Field("isDesertEnvironment", &E::isDesertEnvironment));
    }

    // Authored markers (made by the template builder)
    engine::Handle<engine::SceneObject> playerProps; // hidden in attack battles
    engine::Handle<engine::Transform> attackModPos;
    engine::Handle<engine::Transform> oceanLevelPos;
    engine::Handle<engine::Transform> groundPos;
    engine::Handle<engine::Transform> HelperPosContainer; // helper turret and duel opponent stand here

    // Activates the environment, hands its theme to the audio manager (without starting it) and
    // applies its render settings with the sky of that local index.
    void StartEnvironment(int newEnvironmentLocalIndex);
    void Toggle(bool doEnable);
    engine::Transform* AttackModePos() const { return attackModPos.Get(); }
    engine::Vector3 GetHelperPositionInEnvironment() const;
    engine::Vector3 GetDuelBattleEnemyPosition() const { return GetHelperPositionInEnvironment(); }

private:
    void ApplyRenderSettings();
};
