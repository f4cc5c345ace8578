/*
 * Chooses the environment for a battle, builds it from its JSON asset and puts it in place of the
 * previous one. InitEnvironment drives the path: ChooseEnvironment picks a name by gameplay type,
 * EnsureEnvironmentTemplate reads and checks the asset and registers a template, and the instance
 * made from it is started. Asset errors are found before registration, so building an instance
 * does not look for them again. A remote setting switches between two environment sets for duel
 * and defence, while attack battles draw on their own unlock list.
 */
#include "game/battle/environment/BattleEnvironmentManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/enemies/crash/CrashPhysics.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/utilities/Utilities.h"
#include "game/records/GameData.h"

namespace {

using Json = engine::Resources::Json;

bool NewEnvironmentsOn() {
    return Brevanta::BattleGameplay::LevelRemoteSettings::config.newEnvironmentsAvailable;
}

// Optional [x, y, z] marker of the environment template.
bool ReadMarker(const Json& json, const char* key, engine::Vector3& out) {
    // A missing or null marker returns false and leaves `out` as it was, whereas a malformed one
    // throws, which EnsureEnvironmentTemplate turns into a failed status.
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return false;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        throw std::invalid_argument(engine::Str(key, ": expected [x, y, z]"));
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

// Checked contents of one environment asset. Markers without a value keep the Vector3 default and
// are still created; only the helper marker records whether it was given, because its absence has
// a meaning of its own.
struct EnvironmentTemplate {
    Json controller = Json::object();
    engine::Vector3 attackModPos;
    engine::Vector3 oceanLevelPos;
    engine::Vector3 groundPos;
    engine::Vector3 helperPos;
    bool hasHelperPos = false;
    bool hasPlayerProps = true;
};

void BuildEnvironment(engine::SceneObject& root, const EnvironmentTemplate& data) {
    BattleEnvironmentController& environment = root.AddComponent<BattleEnvironmentController>();
    (void)engine::ApplyJson(data.controller, environment); // checked when the template was read
    engine::Scene& scene = root.GetScene();
    // Positions are local to the environment root, so the markers follow wherever the instance is
    // placed.
    const auto marker = [&](const char* name, engine::Vector3 position) -> engine::Transform& {
        engine::SceneObject& object = scene.CreateObject(name, &root);
        object.GetTransform().SetLocalPosition(position);
        return object.GetTransform();
    };
    environment.attackModPos = marker("AttackModePos", data.attackModPos);
    environment.oceanLevelPos = marker("OceanLevelPos", data.oceanLevelPos);
    environment.groundPos = marker("GroundPos", data.groundPos);
    // When left out, the handle stays null and the environment's own position serves as the helper
    // position.
    if (data.hasHelperPos) environment.HelperPosContainer = marker("HelperPosContainer", data.helperPos);
    if (data.hasPlayerProps) environment.playerProps = scene.CreateObject("PlayerProps", &root);
    CrashPhysics::BuildSurfaces(root, environment);
}

} // namespace

// The limit is inclusive: with unlockBattlesAmount 3, a session total of 2 is refused and 3 is
// accepted. Without a DataManager nothing is accessible, not even a pair with limit 0.
bool BattleEnvironmentManager::EnvironmentUnlockBattleAmountPair::IsAccessible() const {
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->GameData().totalNumberOfAttackGameModeSessions >= unlockBattlesAmount;
}

// Templates

std::string BattleEnvironmentManager::TemplateName(std::string_view name) {
    return engine::Str("Environment/", name);
}

// A name already registered succeeds without reading the asset again. A failure registers nothing,
// so a later call tries the asset afresh.
engine::Status BattleEnvironmentManager::EnsureEnvironmentTemplate(std::string_view name) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    const std::string templateName = TemplateName(name);
    if (scenes.HasTemplate(templateName)) return engine::Status::Success();
    const std::string asset = engine::Str(Folder, name);
    if (name.empty()) return engine::Status::Fail(engine::Str(Folder, ": an empty environment name"));
    engine::Result<Json> json = engine::Resources::LoadJson(asset);
    if (!json) return engine::Status::Fail(engine::Str(asset, ": ", json.ErrorMessage()));
    EnvironmentTemplate data;
    try {
        if (!json.Value().is_object()) throw std::invalid_argument("expected an object");
        if (auto it = json.Value().find("BattleEnvironmentController"); it != json.Value().end()) {
            if (!it->is_object())
                throw std::invalid_argument("BattleEnvironmentController: expected an object");
            data.controller = *it;
        }
        // A throwaway component takes the fields first, so a wrong one is reported here by name;
        // BuildEnvironment later applies the same JSON and discards the result.
        BattleEnvironmentController probe;
        if (const auto problems = engine::ApplyJson(data.controller, probe); !problems.empty())
            throw std::invalid_argument(
                engine::Str("BattleEnvironmentController.", engine::Describe(problems.front())));
        ReadMarker(json.Value(), "attackModPos", data.attackModPos);
        ReadMarker(json.Value(), "oceanLevelPos", data.oceanLevelPos);
        ReadMarker(json.Value(), "groundPos", data.groundPos);
        data.hasHelperPos = ReadMarker(json.Value(), "helperPos", data.helperPos);
        if (auto it = json.Value().find("playerProps"); it != json.Value().end()) {
            if (!it->is_boolean()) throw std::invalid_argument("playerProps: expected true or false");
            data.hasPlayerProps = it->get<bool>();
        }
    } catch (const std::exception& error) {
        return engine::Status::Fail(engine::Str(asset, ": ", error.what()));
    }
    // The lambda owns a copy of the data, since it runs at instantiation, after this local is
    // gone.
    scenes.RegisterTemplate(templateName,
                            [data](engine::SceneObject& root) { BuildEnvironment(root, data); });
    return engine::Status::Success();
}

// Choice

const std::vector<std::string>& BattleEnvironmentManager::SetInUse() const {
    return NewEnvironmentsOn() ? newEnvironments : environments;
}

// Maps a mission to an index into the set in use. ChooseEnvironment rules out an empty set before
// calling; an index returned for an empty set must not be used.
int BattleEnvironmentManager::DefenceEnvironmentIndex(int levelNumber, bool bossOpponent) const {
    const std::vector<std::string>& set = SetInUse();
    const int size = static_cast<int>(set.size());
    const char* setName = NewEnvironmentsOn() ? "newEnvironments" : "environments";
    int index = 0;
    if (NewEnvironmentsOn()) {
        // Missions 0-1 and 2-3 each have an environment, then every environment covers 4.
        const int shift = levelNumber <= 1 ? 0 : levelNumber <= 3 ? 2 : 4;
        // The shift pads the two short groups to four values: missions 0-1 give k 0-1, 2-3 give
        // 4-5 and 4-7 give 8-11. A boss takes one off, so a boss on mission 4 gets k = 7 and falls
        // in the group before.
        const int k = levelNumber + shift - (bossOpponent ? 1 : 0);
        // fmod keeps the sign of k, so a boss on mission 0 (k = -1) can carry a negative
        // remainder; the range check below handles a negative index.
        index = static_cast<int>(std::fmod(static_cast<float>(k), static_cast<float>(NewSetCycle)) *
                                 NewSetIndexPerMission);
    } else if (environmentInterval == 0) {
        // Each environment would cover no mission: the quotient has no meaning.
        engine::Log::Error(engine::Str("BattleEnvironmentManager: environmentInterval is 0; using ",
                                       size > 0 ? set.front() : std::string("no environment"), " of ",
                                       setName));
        return 0;
    } else {
        // Missions repeat after interval times size: with interval 3 and 4 environments the span
        // is 12, so mission 19 leaves 7, and 7 / 3 truncates to index 2. An empty set makes the
        // span 0, which must not reach the modulo.
        const int span = environmentInterval * size;
        const int remainder = span != 0 ? levelNumber % span : 0;
        index = static_cast<int>(static_cast<float>(remainder) / static_cast<float>(environmentInterval));
    }
    if (size > 0 && (index < 0 || index >= size)) {
        // Adding size before the second modulo brings negatives into range: of 5 environments,
        // index 7 becomes 2 and -1 becomes 4.
        const int valid = ((index % size) + size) % size;
        engine::Log::Error(engine::Str("BattleEnvironmentManager: environment ", index, " of ", setName,
                                       " is past the end of its ", size, " environments; using ",
                                       set[static_cast<std::size_t>(valid)]));
        index = valid;
    }
    return index;
}

std::string BattleEnvironmentManager::ChooseEnvironment(GameplayType gameplayType) const {
    const std::vector<std::string>& set = SetInUse();
    switch (gameplayType) {
    case GameplayType::Duel:
        // Breaking out leads to the exception after the switch, so an empty set is not indexed.
        if (set.empty()) break;
        return set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))];
    case GameplayType::Attack: {
        std::vector<std::string> accessible;
        for (const EnvironmentUnlockBattleAmountPair& pair : attackEnvironmentUnlockBattleAmountPairs)
            if (pair.IsAccessible()) accessible.push_back(pair.battleEnvironmentController);
        if (accessible.empty()) {
            DataManager* data = DataManager::Instance();
            throw GameLogicException(
                engine::Str("No environment is accessible for attack mode on session ",
                            data != nullptr ? data->GameData().totalNumberOfAttackGameModeSessions : 0));
        }
        return Utilities::ChooseRandomObject(accessible);
    }
    case GameplayType::Defence: {
        if (set.empty()) break;
        DataManager* data = DataManager::Instance();
        const BattleGameDataManager* battleData = BattleGameDataManager::Instance();
        // Missing managers are tolerated: no battle data counts as no boss, and no DataManager as
        // level 0.
        const bool boss = battleData != nullptr &&
                          battleData->currentBattleGameData.opponentType == BattleOpponentType::Boss;
        return set[static_cast<std::size_t>(
            DefenceEnvironmentIndex(data != nullptr ? data->GetLevelNumber() : 0, boss))];
    }
    default:
        throw std::out_of_range("gameplayType");
    }
    throw InspectorInitializationException(
        engine::Str("BattleEnvironmentManager: the environment set ",
                    NewEnvironmentsOn() ? "newEnvironments" : "environments", " is empty"));
}

void BattleEnvironmentManager::InitEnvironment() {
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    // Choosing and preparing come before the old environment is destroyed, so an exception from
    // either leaves it in place.
    const std::string chosen = ChooseEnvironment(gameplayType);
    if (engine::Status made = EnsureEnvironmentTemplate(chosen); !made)
        throw InspectorInitializationException(made.ErrorMessage());
    if (BattleEnvironmentController* previous = currentBattleEnvironmentController.Get())
        previous->Owner().Destroy();
    ChosenEnvironmentReference = chosen;
    engine::SceneObject& made = engine::SceneManager::Current().Instantiate(
        TemplateName(chosen), GetTransform().Position(), GetTransform().Rotation(), &Owner());
    BattleEnvironmentController* environment = made.GetComponent<BattleEnvironmentController>();
    currentBattleEnvironmentController = environment;
    environment->StartEnvironment(0);
    // Needs the placed instance, because the marker's world position depends on where that was
    // created.
    if (gameplayType == GameplayType::Attack)
        if (engine::Transform* attackPosition = environment->AttackModePos())
            GameServices::Get<IBattleModes>().MatchAttackTargetWithGround(attackPosition->Position());
}

// Null without a manager or while no environment is current, so callers must check.
BattleEnvironmentController* BattleEnvironmentManager::CurrentEnvironment() {
    const BattleEnvironmentManager* manager = Instance();
    return manager != nullptr ? manager->currentBattleEnvironmentController.Get() : nullptr;
}
