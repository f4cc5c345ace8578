/*
 * Puts one environment into effect: StartEnvironment activates its object, hands the theme to the
 * audio manager, pushes the authored values into the engine's render settings and then hides the
 * objects this battle does not use. Those settings are shared, so the last environment started
 * decides them. Toggle changes only the object's activity and does not apply them again.
 */
#include "game/battle/environment/BattleEnvironmentController.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/GameAudioAssets.h"

void BattleEnvironmentController::StartEnvironment(int newEnvironmentLocalIndex) {
    environmentLocalIndex = newEnvironmentLocalIndex;
    Owner().SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) {
        // Stays a default AudioData when no audio system runs, no theme is authored or reading
        // fails; the manager is called with it in those cases too.
        AudioData theme;
        if (engine::AudioSystem* system = engine::AudioSystem::TryCurrent();
            system != nullptr && !themeSound.empty()) {
            engine::Result<AudioData> read = GameAudioAssets::ReadAudioData(themeSound, system->Clips());
            if (read)
                theme = std::move(read).Value();
            else
                engine::Log::Warning(engine::Str("Battle environment ", Name(), ": ", read.ErrorMessage()));
        }
        audio->PlayThemeMusic(theme);
    }
    ApplyRenderSettings();

    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    // A duel keeps the marker even without helpers, because the opponent stands there. Hiding it
    // leaves the handle set.
    if (!HelperSystemManager::AreHelpersAvailable() && gameplayType != GameplayType::Duel)
        if (engine::Transform* helper = HelperPosContainer.Get()) helper->Owner().SetActive(false);
    if (gameplayType == GameplayType::Attack)
        if (engine::SceneObject* props = playerProps.Get()) props->SetActive(false);
}

void BattleEnvironmentController::ApplyRenderSettings() {
    engine::RenderSettings::SetAmbientMode(ambientMode);
    engine::RenderSettings::SetAmbientSkyColor(ambientSkyColor);
    if (!skyboxes.empty()) {
        const std::size_t count = skyboxes.size();
        // Wraps the index into the list, negatives included: with 3 skies, 4 gives 1 and -1 gives
        // (-1 + 3) % 3 = 2. The count is cast to int because an unsigned modulo would mangle
        // negatives.
        const std::size_t index = static_cast<std::size_t>(
            ((environmentLocalIndex % static_cast<int>(count)) + static_cast<int>(count)) %
            static_cast<int>(count));
        engine::RenderSettings::SetSkybox(
            std::make_shared<engine::Material>(skyboxes[index], "Skybox/Procedural"));
    } else {
        // Clears a sky left by an earlier environment.
        engine::RenderSettings::SetSkybox(nullptr);
    }
    engine::RenderSettings::SetAmbientIntensity(skyboxIntensity);

    engine::RenderSettings::SetFogEnabled(fog);
    engine::RenderSettings::SetFogMode(fogMode);
    engine::RenderSettings::SetFogDensity(fogDensity);
    engine::RenderSettings::SetFogColor(fogColor);
    engine::RenderSettings::SetFogStartDistance(fogStartDistance);
    engine::RenderSettings::SetFogEndDistance(fogEndDistance);
    engine::RenderSettings::UpdateEnvironment();

    engine::QualitySettings::SetShadowDistance(shadowDistance);
    if (const std::shared_ptr<engine::RenderPipelineAsset> pipeline = engine::RenderPipeline::Current())
        pipeline->SetShadowDistance(shadowDistance);
    // Without the override the camera keeps the distance it already has.
    if (overridesCameraFarClipDistance)
        if (BattleCameraController* camera = BattleCameraController::Instance())
            camera->SetCameraFarClipDistance(cameraFarClipDistance);
}

void BattleEnvironmentController::Toggle(bool doEnable) {
    Owner().SetActive(doEnable);
}

// Falls back to the environment's own position when the template has no helper marker.
engine::Vector3 BattleEnvironmentController::GetHelperPositionInEnvironment() const {
    const engine::Transform* helper = HelperPosContainer.Get();
    return helper != nullptr ? helper->Position() : GetTransform().Position();
}
