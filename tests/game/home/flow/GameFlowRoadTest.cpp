/*
 * Drives GameManager along the whole road of a battle: start, loading, end screen, interstitial
 * and the way home. The tests play the battle's part themselves, calling BattleSceneLoaded once
 * the scene is there and then BattleCompleted or BattleFailed. Results are read from three places:
 * the two notices, the screens' state and the recorded screen-change lines. Those lines pile up
 * until TakeLines empties them, so a test that looks for a line, or for its absence, first clears
 * what came before. The ad's behaviour has to be scripted before the battle ends, because the
 * interstitial may be requested right then.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/core/settings/AdRemoteSettings.h"
#include "tests/game/home/flow/FlowFixture.h"

using namespace flow_test;

namespace {

using GameFlowRoad = FlowTest;

// Counts the flow's two notices.
struct Notices {
    // The callbacks hold this object's address, so it has to stay where it was built. The counters
    // are declared before the subscriptions, so they are set to 0 before a callback can exist and
    // outlive the subscriptions on destruction.
    explicit Notices(GameManager& game)
        : finished(game.OnBattleFinished.Subscribe([this] { ++battleFinished; })),
          home(game.OnOpenHomeAfterBattle.Subscribe([this] { ++homeAfterBattle; })) {}
    int battleFinished = 0;
    int homeAfterBattle = 0;
    engine::Subscription finished;
    engine::Subscription home;
};

// What the SDK does with an interstitial request: plays it through, fails it, or has none ready.
enum class Ad { Shown, Failed, None };

const char* AdName(Ad ad) {
    switch (ad) {
    case Ad::Shown:
        return "ad shown";
    case Ad::Failed:
        return "ad failed";
    case Ad::None:
        return "no ad";
    }
    // Reached only by a value that is none of the enumerators; it gives the function a result on
    // that path too.
    return "";
}

// Both settings are written on each call, so nothing stays from an earlier script when one test
// runs several. For None the outcome is set to Completed, but readiness is what sets that case
// apart.
void Script(engine::HeadlessQuenkit& sdk, Ad ad) {
    sdk.SetInterstitialReady(ad != Ad::None);
    sdk.SetInterstitialOutcome(ad == Ad::Failed ? engine::AdOutcome::Failed : engine::AdOutcome::Completed);
}

} // namespace

TEST_F(GameFlowRoad, ADefenceBattleLoadsBehindTheLoadingScreenEndsAndComesHomeOnce) {
    BootAtLevel(3);
    // Drops the lines of the boot, so the full list compared at the end starts with this battle.
    TakeLines();
    Notices notices(Game());

    Game().StartBattle(GameplayType::Defence);
    EXPECT_TRUE(Game().IsBattling());
    EXPECT_EQ(Record().gameplayType, GameplayType::Defence);
    EXPECT_TRUE(IsLoaderOpen()); // at once, no versus screen
    EXPECT_FALSE(IsVersusOpen());

    // The bar follows the engine's progress up and never goes back.
    std::vector<float> bar{LoaderSliderValue()};
    // The limit of 600 samples ends the loop if the loading screen never closes; the check for a
    // loaded battle below then reports it.
    while (IsLoaderOpen() && bar.size() < 600) {
        Step(1);
        bar.push_back(LoaderSliderValue());
    }
    // Equal neighbours count as sorted, so the bar may pause but not fall. A bar stuck at 0 would
    // pass this too, which is why the last value must also exceed 0.5.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_FLOAT_EQ(bar.front(), 0.0f);
    EXPECT_GT(bar.back(), 0.5f);
    ASSERT_TRUE(IsBattleLoaded());
    EXPECT_NE(Game().BattleScene(), nullptr); // the scene's controller reported itself

    Game().BattleSceneLoaded();
    EXPECT_FALSE(IsMenuShown());
    EXPECT_FALSE(HomeCamera::Instance()->IsHomeCameraEnabled());

    Game().BattleCompleted(GameplayType::Defence);
    EXPECT_EQ(notices.battleFinished, 1);
    EXPECT_TRUE(IsEndScreenOpen());
    EXPECT_EQ(Data().GetLevelNumber(), 4);
    EXPECT_EQ(InterstitialRequests(), 0u); // the default order shows it on leaving, from level 5
    EXPECT_TRUE(Game().IsBattling());      // until the way home

    Step(60);
    TapContinue();
    // The flag drops with the tap itself, while the battle scene is still to be unloaded. With an
    // interstitial on the way out it stays up longer.
    EXPECT_FALSE(Game().IsBattling());
    // The win unlocks the card of mission 4: the player sees it before home is back.
    ASSERT_TRUE(StepUntil([&] {
        TapUnlockRevealContinue();
        return notices.homeAfterBattle == 1;
    }));
    EXPECT_FALSE(IsBattleSceneThere());
    EXPECT_EQ(Game().BattleScene(), nullptr);
    EXPECT_TRUE(IsMenuShown());
    EXPECT_FALSE(IsEndScreenOpen());
    EXPECT_TRUE(HomeCamera::Instance()->IsHomeCameraEnabled());
    EXPECT_EQ(UIManager::Instance()->GetMainCanvas()->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    // Two more seconds' worth of frames at 60 a second, to catch a notice or an ad request that
    // comes late or twice.
    Step(120);
    EXPECT_EQ(notices.battleFinished, 1);
    EXPECT_EQ(notices.homeAfterBattle, 1);
    EXPECT_EQ(InterstitialRequests(), 0u);

    // The whole list is compared, so an extra, missing or swapped line fails. The order shows what
    // the loading screen covers on the way back: the menu returns, the end screen closes and the
    // battle scene is unloaded between its shown and hidden lines.
    const std::vector<std::string> expected = {
        "view LoaderScreen shown", "scene BattleScene loaded", "view LoaderScreen hidden",
        "page MapPage opened", "view MenuScreen hidden", "view OldBattleEndView shown",
        "view LoaderScreen shown", "view MenuScreen shown", "view OldBattleEndView hidden",
        "page MapPage opened", "scene BattleScene unloaded", "view LoaderScreen hidden",
        // the card unlocked by the win, revealed on the armory page
        "page ArmoryPage opened", "view ArmoryCardUnlockedView shown", "view ArmoryCardUnlockedView hidden"};
    EXPECT_EQ(lines, expected);
}

TEST_F(GameFlowRoad, ALostDefenceBattleChangesNoCounterAndStillComesHome) {
    BootAtLevel(3);
    Notices notices(Game());
    PlayIntoBattle(GameplayType::Defence);
    // Read once the battle is running, so the comparison sees only what the lost battle's end
    // does.
    const int coins = Data().GetCoinsAmount();
    Game().BattleFailed(GameplayType::Defence);
    EXPECT_EQ(notices.battleFinished, 1);
    EXPECT_TRUE(IsEndScreenOpen());
    EXPECT_FALSE(OldBattleEndView::Instance()->IsWinScreen());
    EXPECT_EQ(Data().GetLevelNumber(), 3);
    EXPECT_EQ(Data().GetCoinsAmount(), coins);

    // Goes home by the call instead of the button. Nothing was won, so there is no card reveal to
    // tap through while waiting.
    Game().OpenHomeAfterBattle();
    ASSERT_TRUE(StepUntil([&] { return notices.homeAfterBattle == 1; }));
    EXPECT_FALSE(IsBattleSceneThere());
    EXPECT_EQ(notices.battleFinished, 1);
}

// The interstitial before the end screen: for every duel, and for other battles when the remote
// order puts it first and the saved total has reached the first interstitial level less one.
// Whatever the SDK does with it, the end screen follows its callback.
struct BeforeEndScreenCase {
    const char* name;
    GameplayType type;
    bool won;
    bool interstitialFirstOrder; // fSOrder FsWinscreen, else the default
    int totalLevel;              // with firstFSLevel 5
    bool interstitialFirst;
};

// With a first level of 5 the threshold is 4: a saved total of 3 gets no ad before the end screen,
// 4 does, won or lost. The two rows at 10 are far past it and still get none, because the default
// order puts the end screen first. The duel rows use 3 and the default order, so only the duel
// rule can bring their ad.
constexpr BeforeEndScreenCase BeforeEndScreenCases[] = {
    {"defence won below the level", GameplayType::Defence, true, true, 3, false},
    {"defence won at the level less one", GameplayType::Defence, true, true, 4, true},
    {"defence lost at the level less one", GameplayType::Defence, false, true, 4, true},
    {"defence won in the default order", GameplayType::Defence, true, false, 10, false},
    {"attack won in the default order", GameplayType::Attack, true, false, 10, false},
    {"attack lost at the level", GameplayType::Attack, false, true, 5, true},
    {"duel won", GameplayType::Duel, true, false, 3, true},
    {"duel lost", GameplayType::Duel, false, false, 3, true},
};

using BeforeEndScreenParam = std::tuple<BeforeEndScreenCase, Ad>;

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique. "duel won" with no ad becomes duel_won_no_ad, so a new row needs a name of its own, made
// of words and spaces.
std::string CaseName(const ::testing::TestParamInfo<BeforeEndScreenParam>& param) {
    std::string name = std::string(std::get<0>(param.param).name) + " " + AdName(std::get<1>(param.param));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

class InterstitialBeforeEndScreen : public FlowTest,
                                    public ::testing::WithParamInterface<BeforeEndScreenParam> {};

TEST_P(InterstitialBeforeEndScreen, FollowsTheAdOrderAndTheFirstLevelAndEveryDuel) {
    const auto& [c, ad] = GetParam();
    // The saved level and total are both set to this number. The remote settings are loaded before
    // the boot, so the game comes up with them.
    BootAtLevel(c.totalLevel,
                engine::Str(R"({"AdRemoteSettings": {"firstFSLevel": 5, "fSOrder": ")",
                            c.interstitialFirstOrder ? "FsWinscreen" : "WinscreenContinuegameFS", R"("}})"));
    Script(sdk, ad);
    Notices notices(Game());
    PlayIntoBattle(c.type);
    if (c.won)
        Game().BattleCompleted(c.type);
    else
        Game().BattleFailed(c.type);

    EXPECT_EQ(notices.battleFinished, 1); // before the end screen when an interstitial comes first
    // A request is counted even when no ad is ready, so the expected number does not depend on the
    // scripted outcome.
    EXPECT_EQ(InterstitialRequests(), c.interstitialFirst ? 1u : 0u);
    EXPECT_EQ(IsEndScreenOpen(), !c.interstitialFirst);
    Step(1); // the SDK answers on its next tick, shown or not
    EXPECT_TRUE(IsEndScreenOpen());
    EXPECT_EQ(OldBattleEndView::Instance()->IsWinScreen(), c.won);
    EXPECT_EQ(OldBattleEndView::Instance()->ShownGameplayType(), c.type);
    EXPECT_EQ(notices.battleFinished, 1);
}

// Eight rows with three ad outcomes each make 24 tests.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialBeforeEndScreen,
                         ::testing::Combine(::testing::ValuesIn(BeforeEndScreenCases),
                                            ::testing::Values(Ad::Shown, Ad::Failed, Ad::None)),
                         &CaseName);

TEST_F(GameFlowRoad, InTheDefaultOrderTheInterstitialComesWhenLeavingTheEndScreenFromTheFirstLevel) {
    for (Ad ad : {Ad::Shown, Ad::Failed, Ad::None}) {
        SCOPED_TRACE(AdName(ad));
        // Only the first round boots; the later ones go on in the same game, from the home screen
        // that the round before came back to.
        if (GameManager::Instance() == nullptr) BootAtLevel(5);
        Script(sdk, ad);
        Notices notices(Game());
        // The SDK's list of requests grows through the rounds, so each round compares with its own
        // starting count. The notices, in contrast, are made new and start at 0.
        const std::size_t before = InterstitialRequests();
        PlayIntoBattle(GameplayType::Defence);
        Game().BattleCompleted(GameplayType::Defence);
        EXPECT_EQ(InterstitialRequests(), before); // not before the end screen
        Step(60);
        TapContinue();
        EXPECT_EQ(InterstitialRequests(), before + 1);
        EXPECT_TRUE(Game().IsBattling()); // home waits for the ad
        ASSERT_TRUE(StepUntil([&] {
            TapUnlockRevealContinue();
            return notices.homeAfterBattle == 1;
        }));
        EXPECT_FALSE(IsBattleSceneThere());
        EXPECT_EQ(notices.battleFinished, 1);
    }
}

TEST_F(GameFlowRoad, AttackAndDuelShowTheVersusScreenAndLoadTwoSecondsAfterItIsReadyWithoutTheLoadingScreen) {
    BootAtLevel(10);
    for (GameplayType type : {GameplayType::Duel, GameplayType::Attack}) {
        SCOPED_TRACE(GameplayTypeName(type));
        // Without this the second round would find the first one's "ready" line at once and
        // measure its delay from the wrong moment.
        TakeLines();
        Notices notices(Game());
        const auto previous = ::SceneManager::Instance()->SceneAsyncOperation(); // the last unload
        Game().StartBattle(type);
        EXPECT_TRUE(IsVersusOpen()); // at once
        EXPECT_TRUE(StartScreenUI::Instance()->IsBlockingInput());
        ASSERT_TRUE(StepUntil([&] { return HasLine("view StartScreenUI ready"); }));
        const float ready = frameLoop.TimeSinceStart();

        // The engine's load starts 2 s after ready (and the loader's 0.1 s lead), not earlier.
        auto loadStarted = [&previous] {
            // The operation of an earlier round can still be set here, and an unload of the battle
            // scene may carry the same scene name. Only an operation that is both new and named
            // after the battle scene counts as the load.
            auto op = ::SceneManager::Instance()->SceneAsyncOperation();
            return op != nullptr && op != previous && op->SceneName() == BattleSceneName;
        };
        ASSERT_TRUE(StepUntil(loadStarted, 400));
        const float started = frameLoop.TimeSinceStart() - ready;
        EXPECT_GE(started, GameManager::VersusLoadDelaySeconds);
        // The upper bound is 2 s, the 0.1 s lead and three frames of slack at 60 a second (0.05
        // s), so 2.15 s after ready.
        EXPECT_LE(started, GameManager::VersusLoadDelaySeconds + 0.1f + 3.0f / 60);
        ASSERT_TRUE(StepUntil([this] { return IsBattleLoaded(); }));
        EXPECT_TRUE(IsVersusOpen()); // the scene loads behind it

        Game().BattleSceneLoaded();
        EXPECT_TRUE(IsVersusOpen()); // the cards slide out first
        ASSERT_TRUE(StepUntil([this] { return !IsVersusOpen(); }, 120));
        EXPECT_FALSE(HomeCamera::Instance()->IsHomeCameraEnabled());
        // Checked before going home, since the way back can bring up the loading screen itself, as
        // it does after a defence battle.
        EXPECT_FALSE(HasLine("view LoaderScreen shown"));

        Game().BattleCompleted(type);
        Game().OpenHomeAfterBattle();
        ASSERT_TRUE(StepUntil([&] { return notices.homeAfterBattle == 1; }));
    }
}

TEST_F(GameFlowRoad, ANewPlayerGoesStraightIntoTheOnboardingBattleBehindTheLoadingScreen) {
    // Boots without BootAtLevel, which would write a saved game first.
    Boot(); // no saved game yet
    ASSERT_GT(StepUntilMainScene(), 0);
    Step(1);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(Game().isOnboardingLevel);
    EXPECT_TRUE(Game().IsBattling());
    EXPECT_TRUE(IsLoaderOpen());
    EXPECT_FALSE(IsVersusOpen());
    ASSERT_TRUE(StepUntil([this] { return IsBattleLoaded(); }));
    EXPECT_FALSE(HasLine("view StartScreenUI ready"));
}

TEST_F(GameFlowRoad, TheOnboardingBattleLoadsAtOnceWhateverItsType) {
    BootAtLevel(3);
    // Set after the boot, because a game saved at level 0 would go into an onboarding battle by
    // itself before the loop could choose the type.
    Data().SetLevelNum(0);
    for (GameplayType type : {GameplayType::Attack, GameplayType::Duel}) {
        SCOPED_TRACE(GameplayTypeName(type));
        TakeLines();
        Notices notices(Game());
        Game().StartBattle(type);
        EXPECT_TRUE(Game().isOnboardingLevel);
        EXPECT_TRUE(IsLoaderOpen());
        EXPECT_FALSE(IsVersusOpen());
        ASSERT_TRUE(StepUntil([this] { return IsBattleLoaded(); }));
        Game().BattleSceneLoaded();
        EXPECT_FALSE(HomeCamera::Instance()->IsHomeCameraEnabled()); // no slide-out to wait for
        EXPECT_FALSE(HasLine("view StartScreenUI ready"));

        // A loss leaves the mission number at 0, so the second round is an onboarding battle as
        // well.
        Game().BattleFailed(type);
        Game().OpenHomeAfterBattle();
        ASSERT_TRUE(StepUntil([&] { return notices.homeAfterBattle == 1; }));
    }
}
