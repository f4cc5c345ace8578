#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/combat/IWarrior.h"
#include "game/core/combat/WarriorInfo.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/services/IPlayerTurretState.h"

namespace engine {
class AudioSource;
class SceneObject;
class Transform;
} // namespace engine

class ArmoryCardController;
class BattleGunSystemMovement;
class CardConfig;
struct CardData;
class WeaponXYRotationWrapper;

// The player's turret in defence and duel battles: builds the gun model of the equipped gun card,
// owns the turret's health and death (the battle is lost 2 s after it), forwards the fire button
// to its weapons and answers as the player's warrior to every weapon it carries.
class BattleGunSystemManager : public engine::Component,
                               public Modules::Common::Scripts::IWarrior,
                               public IPlayerTurretState,
                               public IEquippedAmmoSource {
public:
    using IDamageable = Modules::Common::Scripts::IDamageable;
    using IWarriorItem = Modules::Common::Scripts::IWarriorItem;

    static constexpr float RocketHitDamage = 25.0f;
    static constexpr float LevelFailedDelay = 2.0f; // seconds from the turret's death
    static constexpr float ShortLookDirection = 1e-5f;
    static constexpr int PassBySoundEvery = 3; // one pass-by in three is heard
    static constexpr const char* StarterGunCardId = "ciws";

    // Set when the turret's object is created, not a scene lookup.
    static BattleGunSystemManager* Instance() { return instance.Get(); }

    // Authored
    int maxHealth = 100;
    Modules::Common::Scripts::WarriorInfo warriorInfo{
        Modules::Common::Scripts::WarriorInfo::WarriorType::Player, "PlayerTurret"};

    static constexpr auto Fields() {
        return engine::JsonFields<BattleGunSystemManager>(
            "BattleGunSystemManager", engine::Field("maxHealth", &BattleGunSystemManager::maxHealth));
    }

    // Authored scene references
    engine::Handle<BattleGunSystemMovement> battleGunSystemMovement;
    engine::Handle<engine::SceneObject> destroyedEffects;
    engine::Handle<engine::AudioSource> bulletPassBySound;
    engine::Handle<engine::Transform> selfGuidedLaunchPos;
    engine::Handle<engine::SceneObject> cameraContainer;

    // Battle
    // Builds the turret for a defence or duel battle from the equipped gun card.
    void InitPlayer();
    void StartPlayerMovement();
    void StopPlayer();

    // Fire button
    void PropagateShootCommand();
    void PropagateStopShootingCommand();

    // Enemy fire
    void BulletHit(float damage);
    void RocketHit() { BulletHit(RocketHitDamage); }
    void BulletPassedBy();
    float CurrentHealth() const { return _currentHealth; }
    int PassByAmount() const { return _passByAmount; }

    // Aim
    engine::Vector3 GetLookDirection() const override;
    engine::Vector3 GetGunPosition() const override;
    WeaponXYRotationWrapper* SystemWeaponWrapper() const;

    // IWarrior
    const Modules::Common::Scripts::WarriorInfo& WarriorInfo() const override { return warriorInfo; }
    engine::Signal<IWarrior*, IDamageable*>& OnKilledDamageable() override { return onKilledDamageable; }
    engine::Vector3 GetFacingDirection() const override { return GetLookDirection(); }
    std::vector<IWarriorItem*>& WarriorItems() override { return warriorItems; }

    // IPlayerTurretState
    bool IsPlayerTurretExpected() const override;
    bool IsAlive() const override { return isAlive; }
    Modules::Common::Scripts::IWarrior* Warrior() override { return this; }

    // IEquippedAmmoSource: the AmmoConfig of the armory's equipped ammunition card, from a copy
    // of the card's template kept (inactive) under the turret; nullptr without such a card.
    const AmmoConfig* GetEquippedAmmoConfig() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The gun card the turret mounts: the armory's equipped gun card, else (no home scene) the
    // starter gun card from its asset and saved record.
    struct EquippedGun {
        std::shared_ptr<const CardConfig> config;
        CardData* record = nullptr;           // the saved record; nullptr without a loaded saved game
        ArmoryCardController* card = nullptr; // the armory's card; nullptr for the starter gun without one
        int level = 0;
    };
    static EquippedGun FindEquippedGun();

    void UpdatePlayerHealth(float health);
    void Die();
    engine::Routine FailLevelLater();

    static inline engine::Handle<BattleGunSystemManager> instance;
    engine::Signal<IWarrior*, IDamageable*> onKilledDamageable;
    std::vector<IWarriorItem*> warriorItems;
    bool isAlive = true;
    int _passByAmount = 0;
    float _currentHealth = 100.0f;
    engine::Handle<WeaponXYRotationWrapper> _systemWeaponWrapper;
    mutable engine::Handle<AmmoConfig> ammoCopy; // cache of the equipped ammunition's template copy
    mutable std::string ammoCopyTemplate;
};
