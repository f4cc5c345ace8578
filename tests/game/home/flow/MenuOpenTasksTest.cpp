/*
 * Checks the chain of tasks that runs when the player returns to the menu: which tasks are listed,
 * in what order they run, and what happens when one throws. One test feeds hand-made entries to
 * the runner and follows a shared log. The others boot the home scene, let Build pick the tasks
 * from remote switches and manager flags, or send a finished battle home through
 * OpenHomeAfterBattle. The way-home notice marks the end of that chain, so the tests step frames
 * until it arrives and then look at what the tasks left behind.
 */
#include "game/home/flow/MenuOpenTasks.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/modes/BaseAttackedPopup.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/LeaderboardManager.h"
#include "game/records/LeaderboardCache.h"
#include "tests/game/home/flow/FlowFixture.h"

using namespace flow_test;

namespace {

// These switches bring in five of the seven tasks. BaseAttackedPopup and DailyRewards also need a
// flag on their own manager.
constexpr const char* EverythingOn = R"({
    "BaseRemoteSettings": {"baseSystemAvailable": true},
    "LevelRemoteSettings": {"duelBattlesAvailable": true, "pvpModeAvailable": true},
    "CardSystemRemoteSettings": {"cardSystemAvailable": true},
    "ShopRemoteSettings": {"dailyRewardsAvailable": true}})";

// A task that notes its start, takes `frames` frames and notes its end; -1 frames throws instead.
engine::Task<void> Noted(std::vector<std::string>* log, std::string name, int frames) {
    // The name is taken by value so that the coroutine keeps its own copy across the wait. The log
    // is only pointed to and must outlive the task.
    log->push_back("start " + name);
    if (frames < 0) throw std::runtime_error(name + " broke");
    co_await engine::DelayFrames(frames);
    log->push_back("end " + name);
}

// Needs no booted home scene, since the entries are made in the test.
class MenuOpenTasksRun : public GameTest {};

using MenuOpenTasksFlow = FlowTest;

// Counts the way-home notices.
struct HomeNotices {
    // The callback holds this object's address, so an instance must stay where it was made. The
    // count is declared before the subscription, so it is already zero when the callback is
    // registered.
    explicit HomeNotices(GameManager& game)
        : home(game.OnOpenHomeAfterBattle.Subscribe([this] { ++count; })) {}
    int count = 0;
    engine::Subscription home;
};

} // namespace

TEST_F(MenuOpenTasksRun, EachTaskIsAwaitedBeforeTheNextStartsAndABrokenOneDoesNotStopTheRest) {
    std::vector<std::string> log;
    std::vector<MenuOpenTasks::Entry> tasks = {
        {"First", [&log] { return Noted(&log, "First", 3); }},
        {"Broken", [&log] { return Noted(&log, "Broken", -1); }},
        {"Second", [&log] { return Noted(&log, "Second", 1); }},
        {"Third", [&log] { return Noted(&log, "Third", 2); }},
    };
    const auto outcome = engine::ObserveTask(MenuOpenTasks::Run(std::move(tasks)), "menu-open tasks");
    // First has started before any frame was stepped, so Run begins its work at once and stops at
    // the first wait.
    EXPECT_EQ(log, std::vector<std::string>{"start First"});
    Step(3);
    // After three frames First has used up its wait, but Second still needs one frame and Third
    // two, so the chain cannot be done.
    EXPECT_FALSE(outcome->done);
    Step(10);
    ASSERT_TRUE(outcome->done);
    // The exception from Broken is reported inside the chain and does not reach whoever awaits it.
    EXPECT_FALSE(outcome->error);
    // Broken has a start and no end, and Second starts straight after it. Each other end stands
    // before the next start, which is what shows the tasks do not overlap.
    const std::vector<std::string> expected = {"start First", "end First",   "start Broken", "start Second",
                                               "end Second",  "start Third", "end Third"};
    EXPECT_EQ(log, expected);
    ExpectReportedExceptions(1); // the broken task, with its name
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "menu-open task Broken"));
}

TEST_F(MenuOpenTasksFlow, TheListFollowsTheSwitchesInTheFixedOrder) {
    BootAtLevel(3);
    // Without a remote text, only these two tasks are due at level 3.
    EXPECT_EQ(MenuOpenTasks::Names(MenuOpenTasks::Build()),
              (std::vector<std::string>{"CardUnlock", "ShopOffer"}));
}

TEST_F(MenuOpenTasksFlow, WithEverySwitchOnEveryTaskIsDueInTheFixedOrder) {
    BootAtLevel(3, EverythingOn);
    // The managers come with the home scene, so the flags can only be set after the boot. Build
    // reads them on each call, which is why clearing them below shortens the next list from seven
    // names to five.
    BaseAttackedPopup::Instance()->planedForShowing = true;
    DailyRewardsManager::Instance()->IsPendingForInitialization = true;
    const std::vector<std::string> expected = {"BaseBuilding", "Leaderboard", "CardUnlock",
                                               "CardCollect",  "ShopOffer",   "BaseAttackedPopup",
                                               "DailyRewards"};
    EXPECT_EQ(MenuOpenTasks::Names(MenuOpenTasks::Build()), expected);

    // The popup and the daily rewards come only when planned and pending.
    BaseAttackedPopup::Instance()->planedForShowing = false;
    DailyRewardsManager::Instance()->IsPendingForInitialization = false;
    EXPECT_EQ(
        MenuOpenTasks::Names(MenuOpenTasks::Build()),
        (std::vector<std::string>{"BaseBuilding", "Leaderboard", "CardUnlock", "CardCollect", "ShopOffer"}));
}

TEST_F(MenuOpenTasksFlow, WithTheBaseBuildingChainOnTheWayHomeRunsEveryLaterTaskAndRaisesItsNotice) {
    BootAtLevel(3, EverythingOn);
    HomeNotices notices(Game());
    PlayIntoBattle(GameplayType::Defence);
    Game().BattleCompleted(GameplayType::Defence);
    // The leaderboard task hands these stars to the cache and clears them here: 7 becomes 0, and
    // the cache shows 7.0.
    LeaderboardManager::Instance()->prevLevelCollectedStarsAmount = 7;
    DailyRewardsManager::Instance()->IsPendingForInitialization = true;
    BaseAttackedPopup::Instance()->planedForShowing = true;
    bool dailyInitialisedBeforeNotice = false;
    // The flag is sampled at the moment of the notice. Reading it after the wait could not tell
    // whether the daily rewards were initialised before the notice or just after it.
    const engine::Subscription check = Game().OnOpenHomeAfterBattle.Subscribe(
        [&] { dailyInitialisedBeforeNotice = !DailyRewardsManager::Instance()->IsPendingForInitialization; });

    Game().OpenHomeAfterBattle();
    ASSERT_TRUE(StepUntil([&] { return notices.count == 1; }));
    // Base building comes first in the list and only warns, so the effects checked below prove
    // that the chain went on past it.
    EXPECT_TRUE(
        logCapture.Contains(engine::LogLevel::Warning, MenuOpenTasks::BaseBuildingNotImplementedMessage));
    EXPECT_EQ(LeaderboardManager::Instance()->prevLevelCollectedStarsAmount, 0);
    ASSERT_NE(Data().GetLeaderboardCache(), nullptr);
    EXPECT_FLOAT_EQ(Data().GetLeaderboardCache()->playerStarsAmount, 7.0f);
    EXPECT_FALSE(BaseAttackedPopup::Instance()->planedForShowing);
    EXPECT_TRUE(BaseAttackedPopup::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(dailyInitialisedBeforeNotice);
    // One more second of frames, to catch a notice raised twice.
    Step(60);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(MenuOpenTasksFlow, ASecondWayHomeWhileOneRunsIsIgnoredAndALaterOneRunsAgain) {
    // The duel switch brings in the leaderboard task, which the star check further down relies on.
    BootAtLevel(3, R"({"LevelRemoteSettings": {"duelBattlesAvailable": true}})");
    HomeNotices notices(Game());
    PlayIntoBattle(GameplayType::Defence);
    Game().BattleCompleted(GameplayType::Defence);
    LeaderboardManager::Instance()->prevLevelCollectedStarsAmount = 4;
    TakeLines();

    Game().OpenHomeAfterBattle();
    EXPECT_TRUE(Game().IsReturningHome());
    // Two frames leave the first chain under way, so the next call meets it in the middle.
    Step(2);
    Game().OpenHomeAfterBattle(); // a second tap on the way home
    ASSERT_TRUE(StepUntil([&] {
        TapUnlockRevealContinue();
        // The wait taps on each try because a card reveal holds the chain until the player
        // continues. It ends at one or more, so that a double notice fails the exact count below
        // instead of hanging the wait.
        return notices.count >= 1;
    }));
    Step(120);
    EXPECT_EQ(notices.count, 1);
    EXPECT_FALSE(Game().IsReturningHome());
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "already returning home"));
    // Two chains would each try to unload the battle scene; a single line shows that just one ran.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "scene BattleScene unloaded"), 1);
    EXPECT_FLOAT_EQ(Data().GetLeaderboardCache()->playerStarsAmount, 4.0f);

    // The returning flag must have been cleared by the first trip, or this one would be ignored
    // too and the count would stay at 1. A lost battle goes home the same way.
    PlayIntoBattle(GameplayType::Defence);
    Game().BattleFailed(GameplayType::Defence);
    Game().OpenHomeAfterBattle();
    ASSERT_TRUE(StepUntil([&] { return notices.count == 2; }));
}
