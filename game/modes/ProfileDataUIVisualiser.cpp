#include "game/modes/ProfileDataUIVisualiser.h"

#include <cstdlib>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string ProfileDataUIVisualiser::FormatPower(int power) {
    const long long value = power;
    std::string digits = std::to_string(std::llabs(value));
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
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
