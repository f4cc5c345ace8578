/*
 * Chooses targets and fires rockets at them. Start runs a routine that records the targets in
 * view, reports to MissileSystemManager and then fires at them one after another; a packed rocket
 * later comes back through SpawnInsideRockets for its second stage. Both paths build their rockets
 * in LaunchRocket. The target queries refill shared member lists and return references to them, so
 * a result holds only until the next query and is copied into handles before firing.
 */
#include "game/weapons/missiles/SelfGuidedRocketLauncher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/armory/ArmoryManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/combat/ITargetable.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/missiles/SelfGuidedRocketController.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/IPlayerTurretState.h"
#include "game/weapons/services/WeaponServices.h"

using Modules::Common::Scripts::ITargetable;

namespace {

void PlayLaunchSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayRocketShootSound();
}

std::vector<CardConfig::FeatureValues> EquippedMissileValues() {
    const ArmoryManager* armory = ArmoryManager::Instance();
    // An empty result makes SetUpgradeValues keep the template's own speed and damage, apart from
    // the skill factors.
    if (armory == nullptr || !armory->isMissleEquipped()) return {};
    return armory->GetEquippedMissileUpgrade();
}

engine::SceneObject* MissileSystemObject() {
    MissileSystemManager* missiles = MissileSystemManager::Instance();
    return missiles != nullptr ? &missiles->Owner() : nullptr;
}

} // namespace

void SelfGuidedRocketLauncher::Start() {
    StartRocketLaunch();
}

void SelfGuidedRocketLauncher::StartRocketLaunch() {
    // Two routines at once would draw from the same launchTargets list.
    StopRocketLaunch();
    _launchRocketRoutineC = StartRoutine(LaunchRocketRoutine());
}

void SelfGuidedRocketLauncher::StopRocketLaunch() {
    if (_launchRocketRoutineC) StopRoutine(_launchRocketRoutineC);
}

engine::Routine SelfGuidedRocketLauncher::LaunchRocketRoutine() {
    // Handles are stored because the volley stretches over several waits, during which a target
    // may be destroyed.
    launchTargets.clear();
    for (engine::Transform* target : GetViewportAvailableTargets())
        launchTargets.emplace_back(target);
    // Set before any report and for both outcomes, since IsLaunchPending reads it.
    lookedForTargets = true;
    MissileSystemManager* missiles = MissileSystemManager::Instance();
    if (launchTargets.empty()) {
        if (missiles != nullptr) missiles->LauncherReported(*this);
        co_return;
    }
    // Reported once for the whole volley, however many rockets follow. The return above spends
    // nothing when no target was found.
    if (missiles != nullptr) {
        missiles->RocketLaunched();
        missiles->LauncherReported(*this);
    }
    // Each entry gets at most one rocket: 6 rockets against 4 targets fire 4. A target that has
    // vanished does not use up a rocket, because i advances only after a launch.
    for (int i = 0; i < singleLaunchRocketsAmount; ++i) {
        // A target removed during the wait is passed over.
        while (!launchTargets.empty() && !launchTargets.front())
            launchTargets.erase(launchTargets.begin());
        if (launchTargets.empty()) break;
        LaunchRocket(rocketPrefab, GetTransform(), launchTargets.front().Get());
        PlayLaunchSound();
        launchTargets.erase(launchTargets.begin());
        if (launchTargets.empty()) break;
        co_await engine::WaitSeconds(intervalPerRockets);
    }
}

SelfGuidedRocketController* SelfGuidedRocketLauncher::LaunchRocket(const std::string& templateName,
                                                                   const engine::Transform& origin,
                                                                   engine::Transform* target) {
    engine::SceneObject& object = engine::SceneManager::Current().Instantiate(
        templateName, origin.Position(), origin.Rotation(), MissileSystemObject());
    auto* rocket = object.GetComponent<SelfGuidedRocketController>();
    if (rocket == nullptr) {
        engine::Log::Error(engine::Str("SelfGuidedRocketLauncher ", Name(), ": template ", templateName,
                                       " has no SelfGuidedRocketController"));
        object.Destroy();
        return nullptr;
    }
    engine::Log::Warning(
        "<color=blue>Self guided rocket WarriorBelonged is set to player. Will cause logical "
        "errors if anyone besides player uses rockets</color>");
    rocket->SetWarriorBelonged(WeaponServices::PlayerTurret().Warrior());
    rocket->SetUpgradeValues(EquippedMissileValues());
    // A packed rocket needs its launcher in order to split, and SetTarget works from the position
    // given at Instantiate.
    rocket->SetLauncher(*this);
    rocket->SetTarget(target);
    // Created with the first rocket that needs it, then shared by the trails of this launcher's
    // later rockets.
    if (!trailMaterialInstance && !trailMaterial.empty())
        trailMaterialInstance = engine::Material::Create(trailMaterial);
    rocket->SetTrailMaterial(trailMaterialInstance);
    ++rocketsFired;
    return rocket;
}

// Gives each target one rocket in list order, then spreads the surplus at random: a count of 8
// with 3 targets sends 1 to each and 5 at random. With fewer rockets than targets, say 2 for 5,
// the first 2 of the list are used.
void SelfGuidedRocketLauncher::SpawnInsideRockets(SelfGuidedRocketController& parentRocket, int count) {
    const std::vector<engine::Transform*>& ordered =
        GetTargetsOrderedByDistance(parentRocket.GetTransform().Position());
    if (ordered.empty()) {
        parentRocket.SpawnExplosionParticle();
        return;
    }
    // Copied: firing may change what the lists hold.
    std::vector<engine::Handle<engine::Transform>> picked;
    picked.reserve(ordered.size());
    for (engine::Transform* target : ordered)
        picked.emplace_back(target);
    const int known = static_cast<int>(picked.size());
    const engine::Transform& origin = parentRocket.GetTransform();
    for (int i = 0; i < std::min(count, known); ++i) {
        LaunchRocket(defaultRocket, origin, picked[static_cast<std::size_t>(i)].Get());
        PlayLaunchSound();
    }
    // known is at least 1 after the early return, so the random index has an entry to pick.
    for (int i = known; i < count; ++i) {
        LaunchRocket(defaultRocket, origin,
                     picked[static_cast<std::size_t>(engine::Random::Range(0, known))].Get());
        PlayLaunchSound();
    }
}

// Targets

const std::vector<engine::Transform*>& SelfGuidedRocketLauncher::GetAliveTargets() {
    // Both sources write into one list, which is emptied only here. Entries that are null or have
    // no component are left out, so the sorting and filtering below can dereference each
    // transform.
    targetables.clear();
    IBattleTargetSource& source = WeaponServices::TargetSource();
    source.GetAliveAircrafts(targetables);
    source.GetTargetables(targetables);
    targets.clear();
    for (ITargetable* target : targetables)
        if (engine::Component* mono = target != nullptr ? target->Mono() : nullptr)
            targets.push_back(&mono->GetTransform());
    return targets;
}

float SelfGuidedRocketLauncher::GetViewAngleWithTarget(const engine::Transform& target) const {
    // Vector3::Angle answers 0 when either vector has zero length.
    return engine::Vector3::Angle(target.Position() - GetTransform().Position(),
                                  WeaponServices::PlayerTurret().GetLookDirection());
}

const std::vector<engine::Transform*>& SelfGuidedRocketLauncher::GetViewportAvailableTargets() {
    GetAliveTargets();
    std::erase_if(targets, [this](const engine::Transform* target) {
        const float angle = GetViewAngleWithTarget(*target);
        // The limit itself is outside: a target at exactly ViewAngle is dropped.
        if (angle >= ViewAngle) return true;
        engine::Log::Info(engine::Str("Self guided rocket target angle ", angle));
        return false;
    });
    // Smallest angle first, so the volley begins with what the turret faces most directly; equal
    // angles keep the source order.
    std::stable_sort(targets.begin(), targets.end(),
                     [this](const engine::Transform* a, const engine::Transform* b) {
                         return GetViewAngleWithTarget(*a) < GetViewAngleWithTarget(*b);
                     });
    return targets;
}

const std::vector<engine::Transform*>&
SelfGuidedRocketLauncher::GetTargetsOrderedByDistance(engine::Vector3 originPosition) {
    // Starts from all alive targets with no view limit, so inner rockets can also go for targets
    // the volley would pass over.
    GetAliveTargets();
    // The comparison puts the farthest target first: distances 20, 90 and 50 are returned as 90,
    // 50, 20.
    std::stable_sort(targets.begin(), targets.end(),
                     [originPosition](const engine::Transform* a, const engine::Transform* b) {
                         return engine::Vector3::Distance(a->Position(), originPosition) >
                                engine::Vector3::Distance(b->Position(), originPosition);
                     });
    return targets;
}
