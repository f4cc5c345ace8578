// The second gun's unlock progress and the destroyed-enemy lines of the defence win.
#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/progression/endscreen/DestroyedEnemyMessage.h"
#include "game/progression/endscreen/GunUnlockProgress.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

// Builds the progress widget by hand, without the home scene. Tests set the total level, call
// Initialize for the battle start, then raise the level and call Animate for the win.
class GunUnlockProgressTest : public ProgressionServiceTest {
protected:
    GunUnlockProgressTest() {
        SceneObject& root = TestScene().CreateObjectWith<RectTransform>("GunUnlockProgress", nullptr);
        // Has to come before the parts below, since Child hangs each new object under this
        // component's owner.
        progress = &root.AddComponent<GunUnlockProgress>();
        progress->slider = Child("Bar").AddComponent<Slider>();
        progress->progressPercent = Child("Percent").AddComponent<Text>();
        progress->progressPercent->SetText("0");
        progress->gunTitle = Child("Title").AddComponent<Text>();
        progress->gunIcon = Child("Icon").AddComponent<Image>();
        progress->iconNormalBg = Child("Normal");
        progress->iconUnlockedBg = Child("Unlocked");
    }
    // One test turns the static base chain setting on, and the widget would stay hidden in the
    // tests after it.
    ~GunUnlockProgressTest() override { Brevanta::Base::BaseRemoteSettings::config = {}; }

    SceneObject& Child(const char* name) {
        return TestScene().CreateObjectWith<RectTransform>(name, &progress->Owner());
    }
    std::string Percent() const { return progress->progressPercent->GetText(); }
    bool NormalShown() const { return progress->iconNormalBg->ActiveSelf(); }
    bool UnlockedShown() const { return progress->iconUnlockedBg->ActiveSelf(); }
    void SetTotalLevel(int level) { data->GameData().totalLevelNumber = level; }

    ProgressionFakes fakes;
    GunUnlockProgress* progress = nullptr;
};

} // namespace

TEST_F(GunUnlockProgressTest, TheBattleStartShowsTheLevelBeforeAndTheWinCountsUpOneLevelsShare) {
    // The gun unlocks at level 10, so level 7 is 7 / 10, shown as 70 and a bar of 0.7.
    SetTotalLevel(7);
    progress->Initialize();
    EXPECT_TRUE(progress->isGunUnlockProgressActive);
    EXPECT_TRUE(progress->Owner().ActiveSelf());
    EXPECT_EQ(progress->gunIcon->Sprite(), "gun_2");
    EXPECT_EQ(progress->gunTitle->GetText(), "Twin Cannon");
    EXPECT_EQ(Percent(), "70");
    EXPECT_FLOAT_EQ(progress->slider->Value(), 0.7f);
    EXPECT_TRUE(NormalShown());
    EXPECT_FALSE(UnlockedShown());

    // The level rises between Initialize and Animate, as a win raises it. The animation therefore
    // starts from the 70 on screen and ends at 8 / 10.
    SetTotalLevel(8);
    progress->Animate();
    // 15 frames fall inside the count-up, so the text must lie strictly between both ends. The 30
    // frames that follow are enough to finish it.
    Step(15);
    const int midway = std::stoi(Percent());
    EXPECT_GT(midway, 70);
    EXPECT_LT(midway, 80);
    Step(30);
    EXPECT_EQ(Percent(), "80");
    EXPECT_FLOAT_EQ(progress->slider->Value(), 0.8f);
    EXPECT_FALSE(UnlockedShown());
}

TEST_F(GunUnlockProgressTest, ReachingTheLevelSwitchesToTheUnlockedLookOnlyAtExactlyAHundred) {
    SetTotalLevel(9);
    progress->Initialize();
    SetTotalLevel(10);
    progress->Animate();
    // The level is reached already, but the look changes only when the count arrives at 100.
    EXPECT_FALSE(UnlockedShown());
    Step(45);
    EXPECT_EQ(Percent(), "100");
    EXPECT_TRUE(UnlockedShown());
    EXPECT_FALSE(NormalShown());

    // Past the level with the gun still locked: the animated path keeps the normal look,
    // the forced one shows the unlocked one.
    SetTotalLevel(12);
    progress->Animate();
    Step(45);
    // 12 / 10 gives 120: the text is not capped at 100. Since the count never ends on exactly 100,
    // the animated path does not switch the look.
    EXPECT_EQ(Percent(), "120");
    EXPECT_TRUE(NormalShown());
    EXPECT_FALSE(UnlockedShown());
    progress->ShowData(true);
    EXPECT_TRUE(UnlockedShown());
    EXPECT_FALSE(NormalShown());
}

TEST_F(GunUnlockProgressTest, AnUnlockLevelOfZeroCountsAsReached) {
    // Zero cannot be divided by, so the gun counts as reached whatever the level, even at level 0.
    fakes.secondGun.gun->unlockLevel = 0;
    for (const int level : {0, 5}) {
        SCOPED_TRACE(level);
        SetTotalLevel(level);
        progress->Initialize();
        EXPECT_EQ(Percent(), "100");
        EXPECT_FLOAT_EQ(progress->slider->Value(), 1.0f);
        EXPECT_TRUE(UnlockedShown());
    }
    // A negative unlock level is treated like zero and gives a full bar instead of a negative
    // share.
    EXPECT_FLOAT_EQ(GunUnlockProgress::Fraction(3, -4), 1.0f);
    // 0.7 has no exact float value and lies slightly below it, yet the percentage has to come out
    // as 70 and not 69.
    EXPECT_EQ(GunUnlockProgress::Percent(GunUnlockProgress::Fraction(7, 10)), 70);
    // A hundred times this value is far beyond an int, so the result is held at the largest one.
    EXPECT_EQ(GunUnlockProgress::Percent(1.0e12f), INT_MAX);
}

TEST_F(GunUnlockProgressTest, WithTheBaseChainOnOrTheGunUnlockedOrNoArmoryItHidesAndNeverAnimates) {
    struct Case {
        const char* name;
        bool baseChain;
        bool unlocked;
        bool noGun;
    };
    for (const Case& c : {Case{"base chain", true, false, false}, Case{"unlocked", false, true, false},
                          Case{"no second gun", false, false, true}}) {
        SCOPED_TRACE(c.name);
        Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable = c.baseChain;
        // Filled in anew for each case, because the one before may have left the gun unlocked or
        // removed.
        fakes.secondGun.gun = SecondGunInfo{"gun_2", "Twin Cannon", c.unlocked, 10};
        if (c.noGun) fakes.secondGun.gun.reset();
        // Gives the text a known value. With an active widget, going from level 4 to 5 would count
        // it up to 50, so a remaining "0" proves that Animate did nothing.
        progress->progressPercent->SetText("0");
        SetTotalLevel(4);
        progress->Initialize();
        EXPECT_FALSE(progress->isGunUnlockProgressActive);
        EXPECT_FALSE(progress->Owner().ActiveSelf());
        SetTotalLevel(5);
        progress->Animate();
        Step(45);
        EXPECT_EQ(Percent(), "0");
    }
    EXPECT_EQ(GunUnlockProgress::Instance(), progress); // still found while hidden
}

TEST_F(GunUnlockProgressTest, ADestroyedEnemyLineShowsItsNameAtOnceAndItsCountWhenItPopsIn) {
    SceneObject& root = TestScene().CreateObjectWith<RectTransform>("Line", nullptr);
    DestroyedEnemyMessage& line = root.AddComponent<DestroyedEnemyMessage>();
    // The container comes first, because the name and the amount are created as its children and
    // are hidden along with it.
    line.container = TestScene().CreateObjectWith<RectTransform>("Container", &root);
    line.nameText =
        TestScene().CreateObjectWith<RectTransform>("Name", line.container.Get()).AddComponent<Text>();
    line.amountText =
        TestScene().CreateObjectWith<RectTransform>("Amount", line.container.Get()).AddComponent<Text>();
    line.Initialize("HELICOPTERS", 5);
    EXPECT_EQ(line.nameText->GetText(), "HELICOPTERS -");
    EXPECT_EQ(line.amountText->GetText(), "");
    // The name is set already, but nothing can be seen until Animate switches the container on.
    EXPECT_FALSE(line.container->ActiveSelf());
    line.Animate();
    EXPECT_TRUE(line.container->ActiveSelf());
    // The count appears with the call itself and does not wait for the pulse to end.
    EXPECT_EQ(line.amountText->GetText(), "5");
    Step(30);
    EXPECT_EQ(line.container->GetTransform().LocalScale(), Vector3::One()); // the pulse ends where it began
}
