/*
 * Exercises the contracts between warriors, their items, damage dealers and damageable targets,
 * with a small fake for each role. Damage enters through the target's DoDamage; the killing blow
 * looks up the dealer's owner, notes whether the kill counts for the player, and reports it, which
 * raises that owner's signal. Item lookup by type is tested on the same two warriors. The fakes
 * hold plain pointers and references to one another, so whatever is referred to must be declared
 * first and outlive its user.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/combat/IDamageDealer.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/combat/IWarrior.h"
#include "game/core/combat/KillAttribution.h"
#include "tests/game/support/GameTest.h"

using namespace Modules::Common::Scripts;
// Inside an owner, WarriorInfo names the accessor; the type needs its full name.
using Info = Modules::Common::Scripts::WarriorInfo;

namespace {

// Holds the state that IWarrior's own functions work on: GetWarriorItemOfType searches the item
// list and KilledDamageable raises the signal. Both accessors return references, so a test can
// fill the list and subscribe directly.
class FakeWarrior final : public IWarrior {
public:
    explicit FakeWarrior(Info value) : info(std::move(value)) {}

    const Info& WarriorInfo() const override { return info; }
    engine::Signal<IWarrior*, IDamageable*>& OnKilledDamageable() override { return killed; }
    engine::Vector3 GetFacingDirection() const override { return {0.0f, 0.0f, 1.0f}; }
    std::vector<IWarriorItem*>& WarriorItems() override { return items; }

private:
    Info info;
    engine::Signal<IWarrior*, IDamageable*> killed;
    std::vector<IWarriorItem*> items;
};

// Not final, as Checker and Sight derive from it; a lookup for Item can then match either of them.
class Item : public IWarriorItem {
public:
    explicit Item(IWarrior* itemOwner) : owner(itemOwner) {}
    IWarrior* WarriorBelonged() const override { return owner; }

private:
    IWarrior* owner;
};
class Checker final : public Item {
public:
    using Item::Item;
};
class Sight final : public Item {
public:
    using Item::Item;
};

class Dealer final : public IDamageDealer {
public:
    explicit Dealer(IWarrior* dealerOwner) : owner(dealerOwner) {}
    IWarrior* WarriorBelonged() const override { return owner; }

private:
    IWarrior* owner;
};

// Damage over time left by another dealer: the kill belongs to whoever owns that dealer.
class LingeringEffect final : public IDamageDealer {
public:
    explicit LingeringEffect(const IDamageDealer& causedBy) : cause(causedBy) {}
    // Asked of the cause each time instead of being stored, so the effect always names the same
    // owner as the dealer behind it.
    IWarrior* WarriorBelonged() const override { return cause.WarriorBelonged(); }

private:
    // A reference, not a copy: the dealer that caused the effect must outlive it.
    const IDamageDealer& cause;
};

class Target final : public IDamageable {
public:
    void DoDamage(float damage, IDamageDealer* dealer) override {
        // Without this guard a further hit on a dead target would report the same kill again.
        if (!IsAlive()) return;
        health -= damage;
        // Exactly zero is dead: from 10, a hit of 4 leaves 6 and the target lives, then a hit of 6
        // leaves 0 and goes on to report the kill.
        if (health > 0.0f) return;
        // A unit counts the kill for the player or not, then tells the dealer's owner.
        countedForPlayer = KillAttribution::CountsForPlayer(KillAttribution::OwnerOf(dealer));
        // Health has already been lowered, so a subscriber that asks IsAlive during the report
        // gets false.
        KillAttribution::ReportKill(dealer, *this);
    }
    bool IsAlive() const override { return health > 0.0f; }
    float CurrentHealth() const override { return health; }

    float health = 10.0f;
    bool countedForPlayer = false;
};

class CombatContracts : public GameTest {
protected:
    // The key name is more than a label: the message for a failed item lookup quotes it.
    FakeWarrior turret{WarriorInfo(WarriorInfo::WarriorType::Player, "Turret")};
    FakeWarrior opponent{WarriorInfo(WarriorInfo::WarriorType::NPC, "DuelGun")};
};

} // namespace

TEST_F(CombatContracts, WarriorSidesKeepTheirValues) {
    // Pins the numbers themselves, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(WarriorInfo::WarriorType::Player), 0);
    EXPECT_EQ(static_cast<int>(WarriorInfo::WarriorType::NPC), 1);
    EXPECT_TRUE(turret.WarriorInfo().IsPlayer());
    EXPECT_FALSE(turret.WarriorInfo().IsNPC());
    EXPECT_TRUE(opponent.WarriorInfo().IsNPC());
    EXPECT_EQ(opponent.WarriorInfo().KeyName, "DuelGun");
}

TEST_F(CombatContracts, ItemLookupAnswersTheFirstRegisteredOfItsType) {
    Sight sight(&turret);
    Checker first(&turret);
    Checker second(&turret);
    // The sight is registered ahead of both checkers, so the lookup has to skip an item of another
    // type, then stop at the first checker.
    turret.WarriorItems() = {&sight, &first, &second};
    EXPECT_EQ(turret.GetWarriorItemOfType<Checker>(), &first);
    EXPECT_EQ(turret.GetWarriorItemOfType<Sight>(), &sight);
    // Derived items match their base type, so asking for Item gives the first entry of the list.
    EXPECT_EQ(turret.GetWarriorItemOfType<Item>(), &sight);
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Error), 0);
}

TEST_F(CombatContracts, ItemLookupWithoutAMatchLogsAndAnswersNone) {
    // An empty list and a list without a match are treated alike: null is returned and an error is
    // logged each time. The message ends in a literal T, not the name of the type asked for.
    EXPECT_EQ(turret.GetWarriorItemOfType<Checker>(), nullptr);
    Sight sight(&turret);
    turret.WarriorItems().push_back(&sight);
    EXPECT_EQ(turret.GetWarriorItemOfType<Checker>(), nullptr);
    EXPECT_EQ(logCapture.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Warrior Turret does not have WarriorItem of type T",
                                        "Warrior Turret does not have WarriorItem of type T"}));
}

TEST_F(CombatContracts, KillsAreAttributedToTheDealersOwner) {
    Dealer playerShot(&turret);
    Dealer npcShot(&opponent);
    Dealer ownerless(nullptr);
    LingeringEffect burn(playerShot);
    struct Case {
        const char* name;
        IDamageDealer* dealer;
        bool countsForPlayer;
        int turretKills;
        int opponentKills;
    };
    // With no owner to find, because the dealer has none or is itself null, the kill counts for
    // the player but no warrior's signal is raised. The lingering effect must give the same result
    // as the shot that caused it.
    const Case cases[] = {
        {"player shot", &playerShot, true, 1, 0},     {"npc shot", &npcShot, false, 0, 1},
        {"ownerless dealer", &ownerless, true, 0, 0}, {"no dealer", nullptr, true, 0, 0},
        {"lingering effect", &burn, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int turretKills = 0;
        int opponentKills = 0;
        Target victim;
        IDamageable* reported = nullptr;
        // Both subscriptions end with the iteration, before the counters they capture by
        // reference, so no handler is left to write to dead locals in the next case.
        engine::Subscription a = turret.OnKilledDamageable().Subscribe([&](IWarrior* killer, IDamageable* v) {
            EXPECT_EQ(killer, &turret);
            reported = v;
            ++turretKills;
        });
        engine::Subscription b =
            opponent.OnKilledDamageable().Subscribe([&](IWarrior*, IDamageable*) { ++opponentKills; });

        victim.DoDamage(4.0f, c.dealer);
        // 6 of 10 health is left, so neither warrior may have heard of a kill yet.
        EXPECT_EQ(turretKills + opponentKills, 0);
        victim.DoDamage(6.0f, c.dealer);
        victim.DoDamage(6.0f, c.dealer); // dead: no second kill
        EXPECT_FALSE(victim.IsAlive());
        EXPECT_EQ(victim.countedForPlayer, c.countsForPlayer);
        EXPECT_EQ(turretKills, c.turretKills);
        EXPECT_EQ(opponentKills, c.opponentKills);
        // Only the turret's handler stores the victim, so there is nothing to compare in the other
        // cases.
        if (c.turretKills > 0) {
            EXPECT_EQ(reported, &victim);
        }
    }
}

TEST_F(CombatContracts, AKillWithNobodySubscribedRaisesNothing) {
    Target victim;
    // Raising the signal with no subscribers must simply do nothing.
    turret.KilledDamageable(&victim);
    int calls = 0;
    {
        engine::Subscription s =
            turret.OnKilledDamageable().Subscribe([&](IWarrior*, IDamageable*) { ++calls; });
        // A second, separate handler on the same signal: the one kill inside this block adds 1
        // through each, giving 2. Both subscriptions end with the block, so the kill after it adds
        // nothing.
        engine::Subscription twice =
            turret.OnKilledDamageable().Subscribe([&](IWarrior*, IDamageable*) { ++calls; });
        turret.KilledDamageable(&victim);
    }
    turret.KilledDamageable(&victim);
    EXPECT_EQ(calls, 2);
}
