/*
 * Checks how a battle's record chooses its opponent and what the end of a battle then pays and
 * counts. The first test asks a manager spawned on its own; the others boot the game and go
 * through GameManager, reading the result from the record and the saved data. Order matters there:
 * boot, PlayIntoBattle, then BattleCompleted or BattleFailed, since the tally works on the record
 * made when the battle started. The boss rule hangs on two settings outside the record, the remote
 * bossLevelsAvailable switch and the manager's bossLevelInterval.
 */
#include "game/battle/BattleGameDataManager.h"

#include <gtest/gtest.h>

#include "game/armory/skills/SkillManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/records/GameData.h"
#include "tests/game/home/flow/FlowFixture.h"

using namespace flow_test;

namespace {

using Brevanta::BattleGameplay::LevelRemoteSettings;

using BattleGameDataManagerTest = FlowTest;

constexpr const char* BossLevelsOn = R"({"LevelRemoteSettings": {"bossLevelsAvailable": true}})";

} // namespace

// Level numbers count from 0, so the mission being played is levelNum + 1, and that is the number
// the interval has to divide.
TEST_F(BattleGameDataManagerTest, TheMissionNumberRuleGivesBossEveryIntervalThMissionWhenBossLevelsAreOn) {
    BattleGameDataManager& manager = TestScene().Spawn<BattleGameDataManager>("BattleGameDataManager");
    struct Case {
        bool bossLevels;
        int interval;
        int levelNum;
        BattleOpponentType expected;
    };
    // With interval 5, level 4 is mission 5 and level 9 is mission 10, both bosses, while level 5
    // is mission 6 and gets a bot. Interval 0 must give a bot without a remainder being taken, as
    // a remainder by 0 is undefined in C++. Interval -1 divides every mission, so level 3 gives a
    // boss.
    const Case cases[] = {
        {false, 5, 4, BattleOpponentType::Bot}, {true, 5, 4, BattleOpponentType::Boss},
        {true, 5, 5, BattleOpponentType::Bot},  {true, 5, 9, BattleOpponentType::Boss},
        {true, 5, 0, BattleOpponentType::Bot},  {true, 0, 4, BattleOpponentType::Bot},
        {true, 1, 0, BattleOpponentType::Boss}, {true, -1, 3, BattleOpponentType::Boss},
        {false, 1, 0, BattleOpponentType::Bot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.bossLevels ? "boss levels, " : "no boss levels, ", "interval ", c.interval,
                                 ", level ", c.levelNum));
        // The switch is static and the manager is shared by the rows, so both settings are written
        // for each row; otherwise a row would inherit the previous one's.
        LevelRemoteSettings::config.bossLevelsAvailable = c.bossLevels;
        manager.bossLevelInterval = c.interval;
        EXPECT_EQ(manager.GetOpponentTypeFromLevelNum(c.levelNum), c.expected);
    }
}

TEST_F(BattleGameDataManagerTest, TheRecordIsMadeNewWhenHomeOpensAndWhenABattleStarts) {
    BootAtLevel(4, BossLevelsOn); // the authored interval is 5: the fifth mission is a boss mission
    EXPECT_EQ(Record().gameplayType, GameplayType::Defence);
    EXPECT_EQ(Record().opponentType, BattleOpponentType::Boss);
    ASSERT_TRUE(GameServices::Has<IBattleRecord>());
    EXPECT_EQ(GameServices::Get<IBattleRecord>().RunningBattleOpponentType(), BattleOpponentType::Boss);

    // A planted value: a record that was carried over instead of made new would still show 3 after
    // the attack battle starts.
    Record().collectedRewardsAmount = 3;
    Game().StartAttackBattle(true);
    EXPECT_EQ(Record().gameplayType, GameplayType::Attack);
    EXPECT_EQ(Record().opponentType, BattleOpponentType::Bot); // always for an attack battle
    EXPECT_TRUE(Record().isRevenge);
    EXPECT_EQ(Record().collectedRewardsAmount, 0);
    EXPECT_EQ(GameServices::Get<IBattleRecord>().RunningBattleOpponentType(), BattleOpponentType::Bot);

    // The level is still 4, so the new record finds the boss again, and the revenge flag of the
    // attack battle must not leak into it.
    Game().OpenHome();
    EXPECT_EQ(Record().gameplayType, GameplayType::Defence);
    EXPECT_EQ(Record().opponentType, BattleOpponentType::Boss);
    EXPECT_FALSE(Record().isRevenge);
}

TEST_F(BattleGameDataManagerTest, AWonBossMissionPaysTheBossBonusAndCountsABossLevel) {
    BootAtLevel(4, BossLevelsOn);
    const int coins = Data().GetCoinsAmount();
    PlayIntoBattle(GameplayType::Defence);
    ASSERT_EQ(Record().opponentType, BattleOpponentType::Boss);
    Game().BattleCompleted(GameplayType::Defence);
    // No unit is destroyed in this battle, so the bonus is the whole payment.
    EXPECT_EQ(Data().GetCoinsAmount(), coins + BattleGameDataManager::BossBonusCoins);
    EXPECT_EQ(Data().GetBossLevelNumber(), 1);
    EXPECT_EQ(Data().GetLevelNumber(), 4); // a boss mission counts on the boss counter
    EXPECT_EQ(Data().GetTotalLevelNumber(), 5);
    EXPECT_EQ(Record().collectedGoldsAmount, 0); // gold bars are not in play
}

TEST_F(BattleGameDataManagerTest, ABoughtIncomeSkillMultipliesTheCoinsOfABattle) {
    BootAtLevel(4, R"({"LevelRemoteSettings": {"bossLevelsAvailable": true},
                       "SkillsRemoteSettings": {"skillsAvailable": true}})");
    SkillManager* skills = SkillManager::Instance();
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->skills.front().skillConfig.skillType, SkillType::income); // +0.1, bundled
    // Grants the skill's exact price, so the purchase below can be paid.
    Data().UpdateDiamondsAmount(skills->skills.front().skillPrice);
    ASSERT_TRUE(skills->PurchaseSkill(0));
    // Read after the purchase, so the difference at the end holds the battle's payment alone.
    const int coins = Data().GetCoinsAmount();
    PlayIntoBattle(GameplayType::Defence);
    Game().BattleCompleted(GameplayType::Defence);
    // The product is taken in float and cut, not rounded: a bonus of 105 would give 115.5 and pay
    // 115.
    EXPECT_EQ(Data().GetCoinsAmount(),
              coins + static_cast<int>(static_cast<float>(BattleGameDataManager::BossBonusCoins) * 1.1f));
}

TEST_F(BattleGameDataManagerTest, OnlyALostDuelIsTalliedAndAWonDuelOrAttackLeavesTheCountersAlone) {
    BootAtLevel(3, BossLevelsOn);
    BattleGameDataManager::Instance()->bossLevelInterval = 1; // every defence and duel opponent is a boss
    struct Case {
        GameplayType type;
        bool won;
        int paid;
    };
    // A won defence battle is left out because it would move the counters that the loop expects to
    // stay at 3, 3 and 0. The attack rows pay nothing even at interval 1, since an attack opponent
    // is a bot.
    const Case cases[] = {
        {GameplayType::Defence, false, 0},
        {GameplayType::Attack, false, 0},
        {GameplayType::Duel, false, BattleGameDataManager::BossBonusCoins},
        {GameplayType::Duel, true, BattleGameDataManager::BossBonusCoins},
        {GameplayType::Attack, true, 0},
    };
    int homes = 0;
    const engine::Subscription home = Game().OnOpenHomeAfterBattle.Subscribe([&] { ++homes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(GameplayTypeName(c.type), c.won ? " won" : " lost"));
        const int coins = Data().GetCoinsAmount();
        const int rankPoints = Data().GameData().rankPoints;
        PlayIntoBattle(c.type);
        if (c.won)
            Game().BattleCompleted(c.type);
        else
            Game().BattleFailed(c.type);
        EXPECT_EQ(Data().GetCoinsAmount(), coins + c.paid);
        EXPECT_EQ(Data().GetLevelNumber(), 3);
        EXPECT_EQ(Data().GetTotalLevelNumber(), 3);
        EXPECT_EQ(Data().GetBossLevelNumber(), 0);
        EXPECT_EQ(Data().GameData().rankPoints, rankPoints);
        // One subscription counts over the whole loop, so each row waits for one more notice than
        // it began with. The next battle starts only once home is back.
        const int before = homes;
        Game().OpenHomeAfterBattle();
        ASSERT_TRUE(StepUntil([&] { return homes == before + 1; }));
    }
}
