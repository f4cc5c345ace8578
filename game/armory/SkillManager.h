#pragma once

// The kinds of skill bought with diamonds.
enum class SkillType { Income = 0, MissileDamage = 8, MissileSpeed = 9 };

// FIXME(stand-in): the skills and diamonds issue replaces this with the real SkillManager; the
// battle's tally asks only whether skills are on and the income value.
class SkillManager {
public:
    // Skills are not in the game yet.
    static bool AreSkillsAvailable() { return false; }
    // 1 plus the purchased skills of the type; 1 while no skill can be bought.
    static float GetSkillValue(SkillType /*type*/) { return 1.0f; }
};
