#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "game/core/base/MonoManager.h"

// One equipment card shown on a profile: which card at which level.
// FIXME: becomes the armory's card description (configuration, upgrade level, skin) when the
// armory lands; until then it carries the numbers a profile card shows.
struct ProfileCardInfo {
    std::string cardId; // "" when no card
    int upgradeLevel = 0;
    int initialPower = 0;
    int powerPerUpgrade = 0;

    bool HasCard() const { return !cardId.empty(); }
    // 0 without a card, else initial power + level × power per upgrade.
    int Power() const { return HasCard() ? initialPower + upgradeLevel * powerPerUpgrade : 0; }
};

// Every person the player meets, the player included: name, avatar, league badge and two cards.
class ActorManager : public MonoManager<ActorManager> {
public:
    // A player's or opponent's card value, handed whole to the versus screen and profile cards.
    struct ProfileData {
        std::string ProfileImage; // sprite name of the avatar
        std::string LeagueImage;  // sprite name of the league badge
        std::string Name;
        ProfileCardInfo SystemCardInfo;  // the gun card
        ProfileCardInfo MissileCardInfo; // the missile card

        int Power() const { return SystemCardInfo.Power() + MissileCardInfo.Power(); }
        int TotalUpgrades() const { return SystemCardInfo.upgradeLevel + MissileCardInfo.upgradeLevel; }
    };

    std::vector<std::string> usernames;              // authored pool of generated names
    std::vector<std::string> defaultProfilePictures; // authored pool of avatar sprites
    static constexpr auto Fields() {
        return engine::JsonFields<ActorManager>(
            "ActorManager", engine::Field("usernames", &ActorManager::usernames),
            engine::Field("defaultProfilePictures", &ActorManager::defaultProfilePictures));
    }

    engine::Signal<int> OnPlayerProfilePicUpdated;
    engine::Signal<const std::string&> OnPlayerUsernameUpdated;
    engine::Signal<> OnPlayerProfileUpdated;

    // The player; each update changes the saved game in place and saves it.
    std::string GetPlayerUsername() const;
    void UpdatePlayerUsername(const std::string& newName);
    int GetPlayerProfilePicIndex() const;
    void UpdatePlayerProfilePic(int newIndex);
    // "" when the saved index lies beyond the pool.
    std::string GetPlayerProfilePic() const;
    const std::vector<std::string>& GetDefaultProfilePics() const { return defaultProfilePictures; }
    // FIXME: the league badge and the equipped gun and missile cards come with the leaderboard
    // and the armory; until then they are empty.
    ProfileData GetPlayerData() const;

    // Generated users, drawn with the engine's random generator.
    int GetRandomUsernameIndex() const;
    std::string GetUsernameByIndex(int index) const; // "" beyond the pool
    int GetRandomProfilePicIndex() const;
    std::string GetProfilePicByIndex(int index) const; // "" beyond the pool
};
