#include "game/armory/skills/SkillPageUI.h"

#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/armory/skills/SkillCardController.h"
#include "game/armory/skills/SkillManager.h"
#include "game/armory/skills/SkillPopupController.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/core/utilities/Utilities.h"

void SkillPageUI::Start() {
    if (UI_MenuPage* menuPage = page.Get()) {
        const engine::Handle<SkillPageUI> self(this);
        pageToggled = menuPage->OnPageToggled.Subscribe([self](bool active) {
            if (SkillPageUI* ui = self.Get()) ui->PageToggled(active);
        });
    }
}

void SkillPageUI::PageToggled(bool active) {
    if (active && !prevActiveState) {
        if (SkillPopupController* popup = SkillPopupController::Instance()) popup->ClosePopup(0.0f);
        const engine::Handle<SkillPageUI> self(this);
        Utilities::Invoke(
            *this,
            [self] {
                SkillPageUI* ui = self.Get();
                const SkillManager* manager = SkillManager::Instance();
                if (ui == nullptr || manager == nullptr) return;
                engine::ScrollRect* scroll = ui->_scrollView.Get();
                const SkillCardController* card = manager->GetCurrentUpgradableSkillCard();
                if (scroll != nullptr && card != nullptr)
                    Utilities::FocusOnItem(*scroll, card->Owner().GetTransformAs<engine::RectTransform>());
            },
            FocusDelaySeconds);
    }
    prevActiveState = active;
}

void SkillPageUI::ToggleFooterButton(bool show) {
    if (UI_footerPageBtn* footer = skillPageFooterButton.Get()) footer->Owner().SetActive(show);
    if (engine::SceneObject* locked = skillPageLockedFooterButton.Get())
        locked->SetActive(show && !Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable);
}
