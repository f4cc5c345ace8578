/*
 * Shows a line in two steps: Initialize stores the count and hides the container, then Animate
 * reveals it with a short pop and a sound and writes the count. Initialize has to come first,
 * since Animate shows whatever count is stored.
 */
#include "game/progression/endscreen/DestroyedEnemyMessage.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/progression/WidgetSteps.h"

void DestroyedEnemyMessage::Initialize(const std::string& enemyName, int destroyedAmount) {
    amount = destroyedAmount;
    if (engine::Text* name = nameText.Get())
        ScriptLocalization::SetLocalizedText(*name, enemyName + " -", ScriptLocalization::fonts());
    WidgetSteps::SetText(amountText, "");
    WidgetSteps::SetActive(container, false);
}

void DestroyedEnemyMessage::Animate() {
    if (engine::SceneObject* line = container.Get()) {
        line->SetActive(true);
        engine::Transform& transform = line->GetTransform();
        // Ending a running pop and resetting the scale keeps a repeated call from starting at an
        // enlarged size.
        engine::Tweens::KillTweensOf(&transform);
        transform.SetLocalScale(engine::Vector3::One());
        // Two yoyo loops go from 1 to 1.2 and back, 0.2 s in all.
        engine::Tweens::Scale(transform, engine::Vector3::One() * 1.2f, 0.1f)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIEffect1Sound();
    WidgetSteps::SetText(amountText, std::to_string(amount));
}
