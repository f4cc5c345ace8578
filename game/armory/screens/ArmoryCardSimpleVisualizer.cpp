/*
 * Paints a card's icon, title and optional helper icon from its config alone, without any player
 * record. Init does the whole setup and ends with the shine off; the other methods adjust the
 * result afterwards.
 */
#include "game/armory/screens/ArmoryCardSimpleVisualizer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/cards/CardConfig.h"
#include "game/core/localization/ScriptLocalization.h"

void ArmoryCardSimpleVisualizer::Init(const CardConfig& config) {
    if (engine::Image* icon = mainIconImg.Get()) {
        icon->SetSprite(config.icon);
        const engine::Vector2 size = icon->Owner().GetTransformAs<engine::RectTransform>().SizeDelta();
        // A flat rect would divide by zero, so the earlier ratio is kept then. A rect of 200 by
        // 100 gives 2.0.
        if (size.y > 0.0f) aspectRatio = size.x / size.y;
    }
    if (engine::Text* title = titleTxt.Get())
        ScriptLocalization::SetLocalizedText(*title, config.Name(), ScriptLocalization::fonts());
    if (engine::Image* helper = helperIconImg.Get()) {
        if (config.hasInformativeHelperIcon) helper->SetSprite(config.informativeHelperIcon);
        // Set in both cases, so a view reused for a card without a helper icon hides the one left
        // from the card before.
        helper->Owner().SetActive(config.hasInformativeHelperIcon);
    }
    // A reused view starts without the shine; a caller that wants it must call ShowShine after
    // Init.
    HideShine();
}

void ArmoryCardSimpleVisualizer::ShowShine() {
    if (engine::SceneObject* shine = shineContainer.Get()) shine->SetActive(true);
}

void ArmoryCardSimpleVisualizer::HideShine() {
    if (engine::SceneObject* shine = shineContainer.Get()) shine->SetActive(false);
}

void ArmoryCardSimpleVisualizer::OverrideTitleFontSize(float size) {
    if (engine::Text* title = titleTxt.Get()) title->SetFontSize(size);
}
