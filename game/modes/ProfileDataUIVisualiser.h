#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/progression/ActorManager.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

// The profile card: name, avatar, league badge, power and, where wanted, copies of the two
// armory cards.
class ProfileDataUIVisualiser : public engine::Component {
public:
    bool showsName = true;
    engine::Handle<engine::Text> nameField;
    bool showsPower = true;
    engine::Handle<engine::Text> powerField;
    bool showsProfileImage = true;
    engine::Handle<engine::Image> profileImage;
    bool showsLeague = true;
    engine::Handle<engine::Image> leagueImage;
    bool showsArmoryCards = false;
    bool areArmoryCardsClickable = false;
    float cardScaleToFit = 0.5f;
    engine::Handle<engine::Transform> systemCardPlaceholder;
    engine::Handle<engine::Transform> missileCardPlaceholder;

    ActorManager::ProfileData ProfileData; // the profile last shown

    // Keeps the profile, works out its power and shows what the card's flags allow; an empty
    // avatar leaves the old picture. The power is written "#,##0".
    virtual void Init(const ActorManager::ProfileData& profileData);
    // FIXME: copies of the armory cards come with the armory.
    virtual void VisualiseArmoryCards(const ActorManager::ProfileData& profileData);

    int TotalPower() const { return _totalPower; }

    // "#,##0": thousands separated by commas, no decimals.
    static std::string FormatPower(int power);

private:
    int _totalPower = 0;
};
