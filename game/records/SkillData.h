#pragma once

#include <vector>

#include "engine/json/JsonFields.h"

// The bought skills, nested in the saved game (GameData::skillData).
struct SkillData {
    std::vector<int> purchasedSkillIndexes; // positions in SkillManager's skill list, in order of purchase

    bool IsPurchased(int skillIndex) const;

    bool operator==(const SkillData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<SkillData>(
            "SkillData", engine::Field("purchasedSkillIndexes", &SkillData::purchasedSkillIndexes));
    }
};
