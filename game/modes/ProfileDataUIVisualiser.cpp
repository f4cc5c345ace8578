#include "game/modes/ProfileDataUIVisualiser.h"

#include <cstdlib>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string ProfileDataUIVisualiser::FormatPower(int power) {
    const long long value = power;
    const std::string digits = std::to_string(std::llabs(value));
    std::string grouped;
    if (value < 0) grouped.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

void ProfileDataUIVisualiser::Init(const ActorManager::ProfileData& profileData) {
    ProfileData = profileData;
    _totalPower = profileData.Power();
    if (showsName)
        if (engine::Text* name = nameField.Get()) name->SetText(profileData.Name);
    if (showsProfileImage && !profileData.ProfileImage.empty())
        if (engine::Image* image = profileImage.Get()) image->SetSprite(profileData.ProfileImage);
    if (showsLeague)
        if (engine::Image* image = leagueImage.Get()) image->SetSprite(profileData.LeagueImage);
    if (showsArmoryCards) VisualiseArmoryCards(profileData);
    if (showsPower)
        if (engine::Text* power = powerField.Get()) power->SetText(FormatPower(_totalPower));
}

void ProfileDataUIVisualiser::VisualiseArmoryCards(const ActorManager::ProfileData& /*profileData*/) {}
