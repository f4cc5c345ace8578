#pragma once

// Skills: permanent bonuses bought with diamonds on the skill page. The list is authored
// (assets/armory/Skills.json); a skill can be bought once all its prerequisite cards are bought.
// A bought skill adds its value to the multiplier of its kind, which battle code reads
// (GetSkillValue). The bought skills are the saved game's SkillData. Everything is switched by
// SkillsRemoteSettings.skillsAvailable; callers check AreSkillsAvailable first.

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/armory/skills/SkillConfig.h"
#include "game/core/base/MonoManager.h"

struct SkillData;
class SkillCardController;

// One entry of the skill list.
struct Skill {
    engine::Handle<SkillCardController> skillCardController;
    std::vector<engine::Handle<SkillCardController>> parentSkillCards; // all bought before this one
    SkillConfig skillConfig;
    float visualValue = 0.0f; // percentage shown
    float skillValue = 0.0f;  // added to the multiplier of its kind
    int skillPrice = 0;       // diamonds
};

class SkillManager : public MonoManager<SkillManager> {
public:
    // Authored
    std::vector<Skill> skills;

    engine::Signal<> OnCardUpdated; // nothing raises it

    static bool AreSkillsAvailable();
    // A whole number of diamonds from 2 to 4, for a rank reached.
    static int GetDiamondsForRank();

    void Initialize();
    void MenuOpened();
    void SetSkillNotificationIcon();
    void HideSkillNotificationIcon();

    // 1 + the values of the bought skills of that kind, in list order.
    float GetSkillValue(SkillType type) const;
    // Buys the skill at `index`: refused (false, nothing spent) for an index outside the list, a
    // skill already bought, a prerequisite not bought or too few diamonds.
    bool PurchaseSkill(int index);
    bool CanPurchaseSkill(int index) const;
    bool IsSkillPurchased(int index) const;

    const SkillData& GetSkillData() const;
    void SaveSkillData(const SkillData& data);
    void OnSkillDataUpdated();
    // The first skill not yet bought, or the last one when all are; nullptr for an empty list.
    SkillCardController* GetCurrentUpgradableSkillCard() const;
    const std::vector<Skill>& GetAllSkills() const { return skills; }
};
