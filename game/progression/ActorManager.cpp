#include "game/progression/ActorManager.h"

#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "game/core/save/DataManager.h"
#include "game/records/GameData.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "ActorManager: no DataManager holds the saved game");
    return *data;
}

std::string AtIndex(const std::vector<std::string>& pool, int index) {
    if (index < 0 || index >= static_cast<int>(pool.size())) return {};
    return pool[static_cast<std::size_t>(index)];
}

} // namespace

std::string ActorManager::GetPlayerUsername() const {
    return Data().GameData().username;
}

void ActorManager::UpdatePlayerUsername(const std::string& newName) {
    DataManager& data = Data();
    data.GameData().username = newName;
    data.SaveGameData();
    OnPlayerUsernameUpdated.Emit(newName);
    OnPlayerProfileUpdated.Emit();
}

int ActorManager::GetPlayerProfilePicIndex() const {
    return Data().GameData().playerProfilePicIndex;
}

void ActorManager::UpdatePlayerProfilePic(int newIndex) {
    DataManager& data = Data();
    data.GameData().playerProfilePicIndex = newIndex;
    data.SaveGameData();
    OnPlayerProfilePicUpdated.Emit(newIndex);
    OnPlayerProfileUpdated.Emit();
}

std::string ActorManager::GetPlayerProfilePic() const {
    return AtIndex(defaultProfilePictures, GetPlayerProfilePicIndex());
}

ActorManager::ProfileData ActorManager::GetPlayerData() const {
    ProfileData profile;
    profile.Name = GetPlayerUsername();
    profile.ProfileImage = GetPlayerProfilePic();
    return profile;
}

int ActorManager::GetRandomUsernameIndex() const {
    return engine::Random::Range(0, static_cast<int>(usernames.size()));
}

std::string ActorManager::GetUsernameByIndex(int index) const {
    return AtIndex(usernames, index);
}

int ActorManager::GetRandomProfilePicIndex() const {
    return engine::Random::Range(0, static_cast<int>(defaultProfilePictures.size()));
}

std::string ActorManager::GetProfilePicByIndex(int index) const {
    return AtIndex(defaultProfilePictures, index);
}
