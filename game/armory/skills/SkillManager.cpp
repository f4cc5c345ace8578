#include "game/armory/skills/SkillManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "game/armory/skills/SkillCardController.h"
#include "game/armory/skills/SkillPageUI.h"
#include "game/armory/skills/SkillPopupController.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/records/GameData.h"
#include "game/records/SkillData.h"

const char* SkillTypeName(SkillType type) {
    switch (type) {
    case SkillType::fireRate:
        return "fireRate";
    case SkillType::damage:
        return "damage";
    case SkillType::income:
        return "income";
    case SkillType::bulletSpeed:
        return "bulletSpeed";
    case SkillType::health:
        return "health";
    case SkillType::armor:
        return "armor";
    case SkillType::zoom:
        return "zoom";
    case SkillType::bulletSize:
        return "bulletSize";
    case SkillType::missileDamage:
        return "missileDamage";
    case SkillType::missileSpeed:
        return "missileSpeed";
    }
    return "unknown";
}

namespace {

DataManager* Data() {
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() ? data : nullptr;
}

} // namespace

bool SkillManager::AreSkillsAvailable() {
    return Brevanta::Skills::SkillsRemoteSettings::config.skillsAvailable;
}

int SkillManager::GetDiamondsForRank() {
    return engine::Random::Range(2, 5);
}

void SkillManager::Initialize() {
    if (!AreSkillsAvailable()) return;
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (SkillCardController* card = skills[i].skillCardController.Get())
            card->Initialize(static_cast<int>(i), skills[i]);
}

void SkillManager::MenuOpened() {
    if (AreSkillsAvailable()) SetSkillNotificationIcon();
}

void SkillManager::SetSkillNotificationIcon() {
    const DataManager* data = Data();
    const bool on =
        !skills.empty() && !IsSkillPurchased(0) && data != nullptr && data->GetDiamondsAmount() > 0;
    if (SkillPageUI* page = SkillPageUI::Instance())
        if (UI_footerPageBtn* footer = page->skillPageFooterButton.Get())
            footer->ToggleNewNotificationIcon(on);
    if (on)
        if (SkillCardController* first = skills.front().skillCardController.Get())
            first->ToggleNotificationIcon(true);
}

void SkillManager::HideSkillNotificationIcon() {
    if (SkillPageUI* page = SkillPageUI::Instance())
        if (UI_footerPageBtn* footer = page->skillPageFooterButton.Get())
            footer->ToggleNewNotificationIcon(false);
}

float SkillManager::GetSkillValue(SkillType type) const {
    float value = 1.0f;
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i].skillConfig.skillType == type && IsSkillPurchased(static_cast<int>(i)))
            value += skills[i].skillValue;
    engine::Log::Info(engine::Str("Skill ", SkillTypeName(type), " ", value));
    return value;
}

bool SkillManager::IsSkillPurchased(int index) const {
    return GetSkillData().IsPurchased(index);
}

bool SkillManager::CanPurchaseSkill(int index) const {
    const DataManager* data = Data();
    if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= skills.size()) return false;
    if (IsSkillPurchased(index)) return false;
    const Skill& skill = skills[static_cast<std::size_t>(index)];
    for (const auto& parent : skill.parentSkillCards)
        if (const SkillCardController* card = parent.Get(); card != nullptr && !card->IsSkillPurchased())
            return false;
    return data->GetDiamondsAmount() >= skill.skillPrice;
}

bool SkillManager::PurchaseSkill(int index) {
    if (!CanPurchaseSkill(index)) {
        engine::Log::Warning(engine::Str("SkillManager: skill ", index, " cannot be bought now"));
        return false;
    }
    DataManager* data = Data();
    data->UpdateDiamondsAmount(-skills[static_cast<std::size_t>(index)].skillPrice);
    SkillData record = GetSkillData();
    record.purchasedSkillIndexes.push_back(index);
    SaveSkillData(record);
    return true;
}

const SkillData& SkillManager::GetSkillData() const {
    static const SkillData none;
    const DataManager* data = Data();
    return data != nullptr ? data->GameData().skillData : none;
}

void SkillManager::SaveSkillData(const SkillData& record) {
    DataManager* data = Data();
    if (data == nullptr) return;
    data->GameData().skillData = record;
    data->SaveGameData();
    OnSkillDataUpdated();
}

void SkillManager::OnSkillDataUpdated() {
    for (const Skill& skill : skills)
        if (SkillCardController* card = skill.skillCardController.Get()) card->UpdateState();
    if (SkillPopupController* popup = SkillPopupController::Instance()) popup->OnSkillDataUpdated();
}

SkillCardController* SkillManager::GetCurrentUpgradableSkillCard() const {
    if (skills.empty()) return nullptr;
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (!IsSkillPurchased(static_cast<int>(i))) {
            SkillCardController* card = skills[i].skillCardController.Get();
            if (card != nullptr) engine::Log::Info(card->Owner().Name());
            return card;
        }
    return skills.back().skillCardController.Get();
}
