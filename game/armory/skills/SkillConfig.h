#pragma once

#include <string>

#include "engine/json/JsonFields.h"

// The texts, pictures and kind of one skill.
struct SkillConfig {
    enum class SkillType {
        fireRate = 0,
        damage = 1,
        income = 2, // the coins of a battle
        bulletSpeed = 3,
        health = 4,
        armor = 5,
        zoom = 6,
        bulletSize = 7,
        missileDamage = 8, // self-guided rockets
        missileSpeed = 9,  // self-guided rockets
    };

    SkillType skillType = SkillType::fireRate;
    std::string title;
    std::string description; // may hold "{x}", the shown value
    std::string icon;        // sprite
    bool showValueOnCard = true;
    std::string background; // sprite of an available card

    static constexpr auto Fields() {
        return engine::JsonFields<SkillConfig>(
            "SkillConfig", engine::Field("skillType", &SkillConfig::skillType),
            engine::Field("title", &SkillConfig::title),
            engine::Field("description", &SkillConfig::description),
            engine::Field("icon", &SkillConfig::icon),
            engine::Field("showValueOnCard", &SkillConfig::showValueOnCard),
            engine::Field("background", &SkillConfig::background));
    }
};

using SkillType = SkillConfig::SkillType;

// The kind's name as the code spells it ("income", "missileDamage", ...).
const char* SkillTypeName(SkillType type);

// A percentage as the cards show it: whole numbers without decimals ("20", "2.5").
std::string SkillPercentText(float value);
