/*
 * Answers whether a skill was bought, by a linear search of the purchase list.
 */
#include "game/records/SkillData.h"

#include <algorithm>

bool SkillData::IsPurchased(int skillIndex) const {
    return std::find(purchasedSkillIndexes.begin(), purchasedSkillIndexes.end(), skillIndex) !=
           purchasedSkillIndexes.end();
}
