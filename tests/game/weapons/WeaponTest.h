#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/combat/IWarrior.h"
#include "game/core/pools/Pooler.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/IEnemyUnit.h"
#include "game/weapons/services/IPlayerTurretState.h"
#include "game/weapons/services/WeaponServices.h"
#include "tests/game/support/GameTest.h"

using Info = Modules::Common::Scripts::WarriorInfo;

// A gun owner in the scene: the turret, an NPC gun. Faces along +z unless told otherwise.
class FakeWarrior final : public engine::Component, public Modules::Common::Scripts::IWarrior {
public:
    Info info{Info::WarriorType::Player, "Turret"};
    engine::Vector3 facing{0.0f, 0.0f, 1.0f};
    std::vector<Modules::Common::Scripts::IDamageable*> kills;

    const Info& WarriorInfo() const override { return info; }
    engine::Signal<IWarrior*, Modules::Common::Scripts::IDamageable*>& OnKilledDamageable() override {
        return killed;
    }
    engine::Vector3 GetFacingDirection() const override { return facing; }
    std::vector<Modules::Common::Scripts::IWarriorItem*>& WarriorItems() override { return items; }

private:
    engine::Signal<IWarrior*, Modules::Common::Scripts::IDamageable*> killed;
    std::vector<Modules::Common::Scripts::IWarriorItem*> items;
};

// An enemy unit as the battle's unit would answer the weapons: health, damage by dealer, the
// visual effects asked for, its destroyed event and cut requests.
class FakeUnit final : public engine::Component, public IEnemyUnit {
public:
    float health = 100.0f;
    bool alive = true;
    std::vector<float> damageTaken;
    std::vector<Modules::Common::Scripts::IDamageDealer*> dealers;
    std::vector<std::string> visualEffects;
    int cutRequests = 0;
    engine::Signal<> destroyedSignal;

    // Health is not clamped, and hits after death leave no record. With 100 health, two hits of 60
    // leave -20, alive false and a total of 120; a third hit changes nothing. Death does not fire
    // destroyedSignal, so a test that needs the event has to fire it.
    void DoDamage(float damage, Modules::Common::Scripts::IDamageDealer* dealer) override {
        if (!alive) return;
        damageTaken.push_back(damage);
        dealers.push_back(dealer);
        health -= damage;
        if (health <= 0.0f) alive = false;
    }
    bool IsAlive() const override { return alive; }
    float CurrentHealth() const override { return health; }
    engine::Component* Mono() override { return this; }
    // The name is copied into a string because a string_view does not own its text. The position
    // is dropped.
    void AddHitVisualEffect(std::string_view hitEffectTemplate, engine::Vector3) override {
        visualEffects.emplace_back(hitEffectTemplate);
    }
    engine::Subscription SubscribeAircraftDestroyed(std::function<void()> handler) override {
        return destroyedSignal.Subscribe(std::move(handler));
    }
    void ExternallyBroadcastAboutHardCollision(float, float, float) override { ++cutRequests; }
    EnemyTypes GetEnemyType() const override { return enemyType; }
    EnemyTypes enemyType = EnemyTypes::FighterJet;
    float TotalDamage() const {
        float sum = 0.0f;
        for (float d : damageTaken)
            sum += d;
        return sum;
    }
};

// The current wave and the extra targets, as lists the test fills.
class FakeTargetSource final : public IBattleTargetSource {
public:
    std::vector<Modules::Common::Scripts::ITargetable*> wave;
    std::vector<Modules::Common::Scripts::ITargetable*> extra;

    // Appends to the caller's list without clearing it, and does not filter: a dead unit is handed
    // out for as long as the test keeps it in wave.
    void GetAliveAircrafts(std::vector<Modules::Common::Scripts::ITargetable*>& out) override {
        out.insert(out.end(), wave.begin(), wave.end());
    }
    void GetTargetables(std::vector<Modules::Common::Scripts::ITargetable*>& out) override {
        out.insert(out.end(), extra.begin(), extra.end());
    }
};

// Whether the turret is expected and alive can be switched by a test; its look direction is fixed
// along +z.
class FakeTurret final : public IPlayerTurretState {
public:
    bool expected = true;
    bool alive = true;
    bool IsPlayerTurretExpected() const override { return expected; }
    bool IsAlive() const override { return alive; }
    engine::Vector3 GetLookDirection() const override { return {0.0f, 0.0f, 1.0f}; }
};

// GameTest with a pooler, a registered target source and player's turret (alive), the armory's
// show-up type at its default, and a warrior at the origin.
class WeaponTest : public GameTest {
protected:
    static constexpr float Dt = 1.0f / 32; // exact in binary: frame sums hit interval ends exactly

    WeaponTest() {
        // Starts from empty services, whatever ran before, and then registers pointers to this
        // fixture's own members.
        WeaponServices::Reset();
        WeaponServices::SetTargetSource(&targets);
        WeaponServices::SetPlayerTurret(&turret);
        Brevanta::Armory::ArmoryRemoteSettings::config = Brevanta::Armory::ArmoryRemoteSettings{};
        pooler = &TestScene().Spawn<Pooler>("Pooler");
        warrior = &TestScene().Spawn<FakeWarrior>("Warrior");
    }
    ~WeaponTest() override {
        // The services hold pointers to targets and turret, which are destroyed right after this
        // body and before the GameTest base, so they are cleared here. The armory settings are
        // static too and go back to their defaults.
        WeaponServices::Reset();
        Brevanta::Armory::ArmoryRemoteSettings::config = Brevanta::Armory::ArmoryRemoteSettings{};
    }

    // Only spawns and places the unit. Weapons find it once the test also adds it to targets.wave
    // or targets.extra.
    FakeUnit& Unit(const std::string& name, engine::Vector3 position) {
        auto& unit = TestScene().Spawn<FakeUnit>(name);
        unit.GetTransform().SetPosition(position);
        return unit;
    }

    // Steps of 1/32 s: 8 frames are exactly 0.25 s and 32 frames one second.
    void Frames(int count) { Step(count, Dt); }

    FakeTargetSource targets;
    FakeTurret turret;
    Pooler* pooler = nullptr;
    FakeWarrior* warrior = nullptr;
};
