#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "game/armory/skills/SkillManager.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The detail popup of one skill: its icon, title and description with "{x}" replaced by the
// shown value.
class SkillPopupController : public GameUIView<SkillPopupController> {
public:
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.1f;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Image> icon;

    // The skill shown; none while closed.
    const std::optional<Skill>& ShownSkill() const { return skill; }

    void OpenSkillPopup(const Skill& shown);
    void OnClosePopupBtnClicked();
    void ClosePopup(float time);
    void OnSkillDataUpdated();
    void UpdateInfo();

private:
    std::optional<Skill> skill;
};
