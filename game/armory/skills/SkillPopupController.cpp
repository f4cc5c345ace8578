#include "game/armory/skills/SkillPopupController.h"

#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/skills/SkillCardController.h"
#include "game/core/localization/ScriptLocalization.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

void SkillPopupController::OpenSkillPopup(const Skill& shown) {
    skill = shown;
    Show(OpenSeconds);
    UpdateInfo();
}

void SkillPopupController::OnClosePopupBtnClicked() {
    ClosePopup(CloseSeconds);
}

void SkillPopupController::ClosePopup(float time) {
    skill.reset();
    Hide(time);
}

void SkillPopupController::OnSkillDataUpdated() {
    if (skill) UpdateInfo();
}

void SkillPopupController::UpdateInfo() {
    if (!skill) return;
    const SkillConfig& config = skill->skillConfig;
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(config.icon);
        if (const SkillCardController* card = skill->skillCardController.Get())
            if (const engine::Image* cardIcon = card->icon.Get()) image->SetMaterial(cardIcon->GetMaterial());
    }
    SetText(titleText, config.title);
    SetText(descriptionText, config.showValueOnCard ? ReplaceAll(config.description, "{x}",
                                                                 SkillPercentText(skill->visualValue) + "%")
                                                    : config.description);
}
